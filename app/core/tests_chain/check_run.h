#pragma once
// The check run behind "&Dalej..." as far as it concerns the files: the section written and its
// properties computed, the steel fixed, the forces written, and the engines of the check kind
// run one after another with the files that the dialogs of the run write between them.
//
// The dialogs themselves are not here: a case sets in the shared state what the user answers
// (buckling lengths, lateral-torsional buckling data, the side of a point force) and registers
// the end-moment dialog GL4 and the plastic-reserve dialog GM0a with the scripted services where
// it needs them. The run writes the files exactly where the check run writes them.
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/tests_chain/app_chain.h"

namespace chain_test {

struct Answers {
    // The point-force side dialog GN0: 1 the tensioned side ("rozciąganej"), 2 the compressed
    // side ("ściskanej"); 0 leaves the dialog unanswered.
    core::Integer strona_sily = 0;
    // The stability-state dialog QV2: 1 critical, 2 limited post-critical.
    core::Integer stan_scianek = 1;
};

struct RunResult {
    std::vector<std::string> engines;  // the engines that ran, in order
    bool finished = false;             // every engine of the check kind left a status "0"
    std::string failure;               // the text shown when the run stopped
};

// Runs the check of the section and forces in `c.qv` for its check kind `Rodzaj_sprawdzenia`:
// kinds 0 and 1 Lumbra, Quorat, Morgat, Varnok, Pirvex (and for 0 Sendal and Zelmor), kinds 2
// and 3 Tessin, each after Ferrad and the steel step.
RunResult check_run(AppChain& c, const Answers& answers = {});

}  // namespace chain_test
