/*
 * Passes the command line to drovix_main; its result is the process exit code.
 */
#include "renderer/drovix.h"

int main(int argc, char** argv) { return renderer::drovix_main(argc, argv); }
