// Sanitizer settings of every test binary (ignored by builds without sanitizers).

// The runtime of this toolchain (GCC 12's) guesses, for each block of dynamic thread-local storage
// it sees handed out, whether the block starts with a header that only glibc before 2.25 wrote: it
// takes a block that begins 16 bytes into a page for one and reads the two words before it as the
// block's range. On newer glibc an ordinary block lands there by chance now and then, and the leak
// checker, scanning that made-up range at exit, crashes ("Tracer caught signal 11") after a passing
// test. The dynamic storage belongs to the libraries loaded at run time (the GL driver above all);
// our own code's thread-locals are static storage and are still scanned, as are stacks, globals and
// the heap, so leak checking of our code is unchanged.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Leaks inside system libraries that SDL and the GL driver load; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
