# The two commands: `make run` builds and starts the game, `make test` builds and passes the tests.
.PHONY: run test deps build-release build-debug bench format clean

JOBS ?= $(shell nproc)
ARGS ?=

deps:
	@./scripts/install-deps.sh

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

run: build-release
	./build/release/app/quellar $(ARGS)

# The rendered checks need a display: without one the tests run under a virtual X server.
XVFB := $(if $(DISPLAY),,$(shell command -v xvfb-run >/dev/null 2>&1 && echo xvfb-run -a))

test: build-debug
	cd build/debug && $(XVFB) ctest --output-on-failure -j $(JOBS)
	@./scripts/run-benchmarks.sh build/debug

bench: build-release
	./scripts/run-benchmarks.sh build/release --full

format:
	find engine framework game app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
