// Sanitizer settings of the executable's test build (ignored by builds without sanitizers).

// The OpenGL driver keeps a few allocations until after the leak checker runs at exit; the test binaries
// check our own code for leaks, so the executable does not fail its runs on the driver's.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
