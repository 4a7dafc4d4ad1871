/*
 * Sets up a temporary program folder for the chain tests. The constructor copies every catalogue
 * file from the source tree into the folder, links in each engine from the build's program folder,
 * and records the working directory so the destructor can return to it. `engine` runs one engine
 * and then reads its status. The file readers resolve names through `support::resolve` and give
 * empty results when a file is absent.
 */
#include "app/core/tests_chain/app_chain.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "support/file_names.h"
#include "support/text_lines.h"

namespace chain_test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kEngines[] = {"Ferrad", "Bolvan", "Tessin", "Quorat", "Lumbra",
                                    "Varnok", "Zelmor", "Pirvex", "Sendal", "Morgat"};

}  // namespace

// `folder_` and `services` are declared before `ctx`, so both already exist when `ctx` is built
// from them here.
AppChain::AppChain(support::Locale locale) : ctx{folder_.path(), services, locale} {
    std::error_code ec;
    // If this fails, `previous_directory_` stays empty, and the destructor falls back to the
    // temporary directory.
    previous_directory_ = fs::current_path(ec);
    for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_ROOT) / "data" / "catalogues"))
        fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
    for (const char* engine : kEngines)
        fs::create_symlink(fs::path(PROGRAM_DIR) / engine, folder_.path() / engine);
}

AppChain::~AppChain() {
    // The engines ran with the program folder as the working directory; leave it before it goes.
    std::error_code ec;
    fs::current_path(previous_directory_.empty() ? fs::temp_directory_path() : previous_directory_, ec);
}

bool AppChain::engine(const std::string& name) {
    if (!core::Uruchom_silnik(name, ctx)) return false;
    // `Czytaj_kom` is only reached when the engine started, and only a result of 0 counts as
    // success.
    return core::Czytaj_kom(ctx) == 0;
}

std::string AppChain::bytes(std::string_view name) const {
    std::ifstream in(support::resolve(folder_.path(), name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> AppChain::lines(const std::string& name) const {
    std::ifstream in(support::resolve(folder_.path(), name), std::ios::binary);
    // A file that cannot be opened gives no lines instead of an error.
    if (!in) return {};
    return support::read_lines(in);
}

std::string AppChain::line(const std::string& name, int n) const {
    const auto all = lines(name);
    // Any `n` outside 1..size, including 0 or a negative number, gives an empty string, as does a
    // missing file.
    return n >= 1 && n <= static_cast<int>(all.size()) ? all[static_cast<std::size_t>(n - 1)] : std::string();
}

bool AppChain::exists(const std::string& name) const {
    return fs::exists(support::resolve(folder_.path(), name));
}

void AppChain::remove(const std::string& name) const {
    std::error_code ec;
    fs::remove(support::resolve(folder_.path(), name), ec);
}

}  // namespace chain_test
