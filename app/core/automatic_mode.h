#pragma once
// The automatic mode (run mode 2): every member of the batch Kastrel.MS2 checked with every one of
// its force sets, one line per set in a results file, and the largest ratios with the member that
// gave each. The check run has checked member 1, set 1 (or refused it, Zestaw_odrzucony); the batch
// writes that set's line and runs the shorter engine chain (Ferrad, Lumbra, Quorat, Morgat, Varnok,
// Pirvex) for every further set. A set an engine refuses reads "Dane nieakceptowalne", the first
// one too, and the batch goes on.
//
// The results file is appended to set by set, so an interrupted batch keeps every line written.
// The batch never stops silently: a cancelled file choice, a file that cannot be written, a
// member record that cannot be read or a missing engine result is reported with the number of
// set lines written, and the summary shows what was found until then.
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "app/core/basic_types.h"
#include "app/core/check_run.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "exchange/classes_file.h"
#include "exchange/resistance_file.h"
#include "support/locale.h"

namespace core {

inline constexpr Integer kWynikiSformatowane = 1;  // Typ_pliku_wynikow of the formatted file

// How a message of the automatic mode names the set it is about, on a line of its own before the
// message: "Element nr 2 (S-2), zestaw sił 3:\r\n"; nothing outside run mode 2.
std::string batch_set_label(const QV11& qv);

// The values of one set's line: `Warunki` 1 section class, 2 web condition x, 3 web condition y
// (-1 not checked, 1 met, 0 not met); `Wskazniki` 1 condition (55), 2 and 3 condition (56) about
// x and y, 4 torsion: -1 not checked (no such force), nullopt checked but not computed by the
// engines, kPonadZapisane where the engine wrote the largest value it writes for any larger one
// (the check fails by more than that), else the ratio. Element 0 of each is not used.
struct WynikZestawu {
    std::array<Integer, 4> Warunki{-1, -1, -1, -1};
    std::array<std::optional<Single>, 5> Wskazniki{-1, -1, -1, -1, -1};
};

// A ratio past what the engines write: (55) at their largest ratio, (56) about the engines' x axis
// above 10. Shown as ">10", as the results window shows such a ratio, and larger than any other.
inline constexpr Single kPonadZapisane = std::numeric_limits<Single>::infinity();

// The line values of the current set from the engines' class and resistance files; without them
// (the torsion-only first set) only the torsion ratio is formed.
WynikZestawu results_of_set(const QV11& qv, const exchange::ClassesFile* kla,
                            const exchange::ResistanceFile* npr);

// The texts of a line: "---" or the class, "Nie_sprawdz."/"Spełniony"/"Nie_spełn.", a ratio: "---"
// not computed, "Nie_sprawdz." not checked, ">10" past what the engines write, else its value.
std::string class_text(Integer klasa, const support::Locale& locale);
std::string condition_text(Integer warunek);
std::string ratio_text(const std::optional<Single>& wskaznik, const support::Locale& locale);

// The header lines of the results file, each ended by CR LF.
std::string results_header(Integer typ_pliku);
// One set's line, ended by CR LF; `odrzucony` gives the line of a set whose engines failed.
std::string results_line(Integer typ_pliku, const std::string& nazwa, Integer nr_zestawu,
                         const WynikZestawu* wynik, const support::Locale& locale);
// The line between two members (formatted file only).
std::string separator_line();

// The greatest ratio of each column so far and the " (Element name)" that gave it; a tie keeps the
// earlier member.
struct MaksimaPartii {
    std::array<Single, 5> wskazniki{-1, -1, -1, -1, -1};
    std::array<std::string, 5> element{};
    void update(const WynikZestawu& wynik, const std::string& nazwa_elementu);
};

// The captions of the summary labels 1 to 4; nullopt where the label stays hidden (no maximum
// above 0). Element 0 is not used.
std::array<std::optional<std::string>, 5> summary_labels(const QV11& qv, const MaksimaPartii& maksima,
                                                         const support::Locale& locale);

struct WynikPartii {
    MaksimaPartii maksima;
    int zapisane_wiersze = 0;  // set lines written to the results file
    bool ukonczona = false;    // every member and set was taken
};

// Called after each set, so a window can repaint between sets.
using PoZestawie = std::function<void()>;

// The batch after the check run of member 1, set 1: asks for the kind (GZ43) and the name of the
// results file, then writes and runs every set. The batch file stays open for the end of the
// program.
WynikPartii run_automatic_mode(QV11& qv, Context& ctx, const UruchomienieSilnika& uruchom_silnik,
                               const PoZestawie& po_zestawie = {});
WynikPartii run_automatic_mode(QV11& qv, Context& ctx, const PoZestawie& po_zestawie = {});

}  // namespace core
