// Memory that the font configuration library keeps until the process ends (Qt never asks it to
// free its configuration). Read only by the leak checker of sanitizer builds; inert otherwise.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
