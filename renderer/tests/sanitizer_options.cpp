// The address sanitizer's options for the renderer's tests. Its leak check follows the thread-local
// blocks the C library hands out to libraries loaded at run time (the toolkit's platform and print
// plugins) and, by a fault of its own, takes such a block whose address lies at one particular
// offset in its page for the layout of an older C library: it then reads a range that is no memory
// and stops the program after all its tests passed ("Tracer caught signal 11"). Where the block lands
// changes with every change of the program, so the check does not follow those blocks; what the
// plugins keep there is theirs, never the renderer's.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
