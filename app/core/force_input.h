#pragma once
// The forces of a check run: `QV1.Akceptacja_sil` reads the force boxes of the main window,
// classifies the forces, takes the check kind, opens the dialogs of the point force (QV7, in a
// member's and a section's check, asked anew in each), the eccentricity of Vy (GL5), the holes
// (GW3) and the eccentric connection (GW2), and writes
// qvsys.pos and qvsys.siw; `QV1.Wynik_skrecania` ends a run whose only force is the torsional
// moment and shows the results.
#include <optional>
#include <string>

#include "app/core/check_run.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/locale.h"

namespace core {

// A force box whose text the run cannot take as the user's value: a text that is no number
// ("1,2,3--5") or a number beyond the range of the forces. `pole` is the box: 0 N, 1 Mx, 2 My,
// 3 Vx, 4 Vy as force_text numbers them, 5 the torsional moment; `komunikat` names it by its label
// and says why ("... nie jest liczbą."), without the advice kPoprawSile.
struct NieczytelnaSila {
    int pole = 0;
    std::string komunikat;
};

// Looks at the boxes the run reads (the shown force boxes and the torsional moment) before
// anything is computed or any dialog opens: an empty box, or one blank, is no force; anything
// else must be a number within the forces' range (exchange::kForce_kN, kMoment_kNm), the refusal
// naming the box and the range. Nothing is taken as zero that the user did not type as zero.
std::optional<NieczytelnaSila> unreadable_force(const KontrolkiQV1& okno, const support::Locale& locale);
// Added to the refusal where the user can correct the box (run modes 0 and 1); the automatic
// mode goes on with the next set, as after a later set's refusal, and says nothing of it.
inline constexpr const char* kPoprawSile =
    "\r\nPopraw ją (puste pole oznacza brak siły); nic nie zostało policzone.";

// A force of the shared state (Sily 0 to 4 and Ms, as handed over) beyond its box's range, named by
// the box: the rule unreadable_force applies to a box, for a set of the automatic mode that runs
// without the window (and the forces of the boxes the window hides).
std::optional<std::string> force_beyond_range(const QV11& qv, const support::Locale& locale);
// The same for one force: `pole` 0 N, 1 Mx, 2 My, 3 Vx, 4 Vy, 5 Ms, as unreadable_force numbers them.
std::optional<std::string> force_beyond_range(int pole, Single sila, const support::Locale& locale);

// Whether the set holds some force the engines count (N, Mx, My, Vx, Vy or Ms above the force
// threshold as written for them): without one the resistance engine stops with "101 BRAK SIL
// WEWNETRZNYCH", and the run says kBrakSil.
bool any_force_given(const QV11& qv);
inline constexpr const char* kBrakSil = "Musisz zadeklarować jakieś siły";

// How the force input ended.
enum class WynikSil {
    Przyjete,     // forces taken, files written, both buttons enabled
    BrakSil,      // "Musisz zadeklarować jakieś siły"
    TylkoOsiowe,  // an eccentric connection under more than an axial force: message, nothing written
    Anulowane,    // a dialog was cancelled (its Cancel or its close box), nothing written: after the
                  // point-force dialog "&Dalej..." disabled and the box unticked, after the others
                  // both buttons enabled; the default pointer
    Blad,         // a file could not be written: the message shown ("Siły: ..."), the run ends
};

// Whether the main window offers the point force on the web for the section ("Środnik obciążony
// siłą  skupioną" enabled for its shape group); any other section has one only as handed over.
bool point_force_offered(const QV11& qv);

// `QV1.Akceptacja_sil`. The torsional moment is the one the run read (QV11::Ms). A hidden force box
// is no force, except for a member handed over by the frame program (run modes 1 and 2), where every
// force of the handed-over set stays as handed over, the point force on the web of a section whose
// window does not offer it too: the engines check the set, or refuse it, as they do every later set
// of the batch. A point force counts as the engines read it (exchange::point_force_given), the one
// typed into QV7 too.
WynikSil Akceptacja_sil(QV11& qv, Context& ctx, KontrolkiQV1& okno);

// `QV1.Wynik_skrecania`: Tylko_skrecanie -1, both buttons, "Skręcanie" in purple, the section
// properties read again, the main window hidden and the results shown (GZ42 in run mode 2, else
// GZ4). Fails when the properties cannot be read (nothing hidden then).
struct WynikSkrecania {
    StepResult blad;
    KoniecSprawdzenia koniec = KoniecSprawdzenia::Przerwany;
};
WynikSkrecania Wynik_skrecania(QV11& qv, Context& ctx, KontrolkiQV1& okno);

// The end of every run: the main window hidden and the results window of the run mode shown
// (modeless); when it is not there (its stand-in message shown) the main window shows again with
// both buttons enabled. Beeps.
KoniecSprawdzenia show_results(QV11& qv, Context& ctx, KontrolkiQV1& okno);

}  // namespace core
