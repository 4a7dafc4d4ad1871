/*
 * Picks one of ten engines by the name the program was started under and runs it. engine_for keeps
 * what follows the last slash and compares it, ignoring case, with each name in the table; run_as
 * runs the match in the working folder and returns 0, or lists every known name on stderr and
 * returns 2 without running anything.
 */
#include "engines/program/engine_program.h"

#include <array>
#include <cstdio>
#include <string>

#include "engines/bolvan/bolvan.h"
#include "engines/ferrad/ferrad.h"
#include "engines/lumbra/lumbra.h"
#include "engines/morgat/morgat.h"
#include "engines/pirvex/pirvex.h"
#include "engines/quorat/quorat.h"
#include "engines/sendal/sendal.h"
#include "engines/tessin/tessin.h"
#include "engines/varnok/varnok.h"
#include "engines/zelmor/zelmor.h"
#include "support/file_names.h"

namespace engines::program {

namespace {

// Table order is also the order in which the error message lists the names.
constexpr std::array<NamedEngine, 10> kEngines{{
    {"Ferrad", ferrad::run},
    {"Bolvan", bolvan::run},
    {"Tessin", tessin::run},
    {"Quorat", quorat::run},
    {"Lumbra", lumbra::run},
    {"Varnok", varnok::run},
    {"Zelmor", zelmor::run},
    {"Pirvex", pirvex::run},
    {"Sendal", sendal::run},
    {"Morgat", morgat::run},
}};

}  // namespace

std::span<const NamedEngine> named_engines() { return kEngines; }

const NamedEngine* engine_for(std::string_view invoked) {
    const size_t slash = invoked.find_last_of('/');
    // "/opt/x/Zelmor" gives "Zelmor"; a trailing slash leaves an empty name, which matches no
    // engine.
    const std::string_view name = slash == std::string_view::npos ? invoked : invoked.substr(slash + 1);
    for (const NamedEngine& engine : kEngines)
        if (support::iequals(engine.name, name)) return &engine;
    return nullptr;
}

int run_as(std::string_view invoked) {
    const NamedEngine* engine = engine_for(invoked);
    if (!engine) {
        std::string names;
        // The separator goes only before the second and later names: "Ferrad, Bolvan, ...".
        for (const NamedEngine& e : kEngines) names.append(names.empty() ? "" : ", ").append(e.name);
        // The precision argument bounds the output, since a string_view need not end with a null
        // character.
        std::fprintf(
            stderr, "Program silników uruchomiono jako \"%.*s\", a to nie jest nazwa żadnego silnika (%s).\n",
            static_cast<int>(invoked.size()), invoked.data(), names.c_str());
        return 2;
    }
    // Each file by its name alone: the application starts the engines in the program folder.
    engine->run(".");
    // The exit status never carries the engine's outcome; run returns nothing.
    return 0;
}

}  // namespace engines::program
