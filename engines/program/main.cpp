// The calculation engines' program: started under an engine's name, it runs that engine in the
// working folder and ends.
#include "engines/program/engine_program.h"

int main(int argc, char** argv) { return engines::program::run_as(argc > 0 && argv[0] ? argv[0] : ""); }
