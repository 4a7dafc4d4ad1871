#pragma once
// The calculation engines of the build run in the test's own process, in the order of a check:
// each engine program is a few lines over the same `run`, so that many checks take little time.
// Link the engines' libraries.
#include <filesystem>
#include <functional>
#include <string>

#include "engines/ferrad/ferrad.h"
#include "engines/lumbra/lumbra.h"
#include "engines/morgat/morgat.h"
#include "engines/pirvex/pirvex.h"
#include "engines/quorat/quorat.h"
#include "engines/sendal/sendal.h"
#include "engines/tessin/tessin.h"
#include "engines/varnok/varnok.h"
#include "engines/zelmor/zelmor.h"

namespace kastrel_test {

struct InProcessEngine {
    const char* name;
    std::function<void(const std::filesystem::path&)> run;
    // "LUMBRA.EXE": as the engine names itself in its texts.
    std::string exe() const {
        std::string text(name);
        for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return text + ".EXE";
    }
};

inline const InProcessEngine kFerradRun{"Ferrad", engines::ferrad::run};
inline const InProcessEngine kLumbraRun{"Lumbra", engines::lumbra::run};
inline const InProcessEngine kQuoratRun{"Quorat", engines::quorat::run};
inline const InProcessEngine kMorgatRun{"Morgat", engines::morgat::run};
inline const InProcessEngine kVarnokRun{"Varnok", engines::varnok::run};
inline const InProcessEngine kPirvexRun{"Pirvex", engines::pirvex::run};
inline const InProcessEngine kSendalRun{"Sendal", engines::sendal::run};
inline const InProcessEngine kZelmorRun{"Zelmor", engines::zelmor::run};
inline const InProcessEngine kTessinRun{"Tessin", engines::tessin::run};

}  // namespace kastrel_test
