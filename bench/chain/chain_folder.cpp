// Lays out the chain benchmark's program folder at the path given and leaves it there: the build's
// programs (the engines' names as links) and the inputs of the benchmarked member check. For
// looking at the engines' runs by hand or under a tool (scripts/order-engine-code).
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "bench/chain/chain_inputs.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <new folder>\n", argv[0]);
        return 2;
    }
    kastrel_test::ProgramFolder folder;
    folder.copy_from(PROGRAM_DIR);
    write_chain_inputs(folder);
    folder.write("qvsys.KOM", "0\r\n\r\n");
    std::error_code ec;
    fs::copy(folder.path(), argv[1], fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    return 0;
}
