// Sanitizer settings of the benchmark programs in the test build (ignored by builds without sanitizers).

// Benchmarks measure; the test binaries check our code for leaks. A benchmark that opens a GL window
// would otherwise fail its run on what the driver and the desktop's libraries keep until exit.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
