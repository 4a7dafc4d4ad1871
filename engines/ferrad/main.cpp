// Ferrad: the section properties engine, run in the working directory.
#include "engines/ferrad/ferrad.h"

int main() {
    engines::ferrad::run(".");
    return 0;
}
