// Leaks inside system libraries that SDL and the GL driver load; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
