// Leaks the sanitizer build must not report: memory the font configuration library keeps until
// the process ends (Qt never asks it to free its configuration), and what the D-Bus library keeps
// of the session bus the toolkit looks for on a real X server (the windows-on-screen tests).
// Linked into every test program.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
