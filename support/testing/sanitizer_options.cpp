// The sanitizers' settings of every test program (linked into each).
//
// Leaks the sanitizer build must not report: memory the font configuration library keeps until
// the process ends (Qt never asks it to free its configuration), and what the D-Bus library keeps
// of the session bus the toolkit looks for on a real X server (the windows-on-screen tests).
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

// The leak check does not follow the thread-local blocks the C library hands to libraries loaded
// at run time (the toolkit's platform and print plugins): by a fault of the sanitizer's own, it
// takes a block lying at one offset in its page for an older C library's layout, reads a range
// that is no memory and stops a program after all its tests passed ("Tracer caught signal 11").
// Where the block lands moves with any change of the program, so any test program of windows could
// meet it; what the plugins keep there is theirs, never ours.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
