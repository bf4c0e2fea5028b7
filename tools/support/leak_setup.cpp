// Linked into every program of the sanitizer build, so that the leaks it reports are ours.

/// D-Bus, which SDL connects to, keeps its connections for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded: once it is gone, all that its globals point to looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}
