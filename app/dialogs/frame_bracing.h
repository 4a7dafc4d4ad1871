#pragma once
// The frame-member dialogs without their widgets. GL1A asks how the member of a frame axis
// (Os_ramy) is restrained at its ends: schemes 0 to 2 lie within the design standard and ask the
// number of braces at end 1 (and for scheme 0 at end 2), each entered in GL2A; schemes 6 to 9 lie
// outside it and make the member a segment of a two-segment column (Slup2odc). GL2A takes one
// brace after another: its length, its second moment of area (typed, or of a girder the girder
// picker GL3 computed) and the support of its far end.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "exchange/physical_bounds.h"
#include "support/locale.h"

namespace dialogs {

// The frame axis the check run is on: 1 (y) when Os_ramy says so, else 0 (x).
int frame_axis(const core::QV11& qv);

// ---- GL1A ----

// The scheme pictures: 0, 1, 2 within the standard, 6 to 9 outside it.
bool frame_scheme(int schemat);
bool two_segment_scheme(int schemat);  // 6 to 9
// The scheme's picture, "GL1A_Picture2_" followed by the scheme and ".bmp".
std::string scheme_picture(int schemat);

// The dialog's state: the chosen scheme (-1 none), which of its frames show, and the options
// chosen at each end (-1 none, 0 "Jedno", 1 "Dwa").
struct StanGL1A {
    int schemat = -1;
    bool fraGorar = true;
    bool fraDolr = false;
    int koniec1 = -1;
    int koniec2 = -1;
    friend bool operator==(const StanGL1A&, const StanGL1A&) = default;
};

// The load: Rama_konce cleared; the remembered scheme (Schemat_wybrany; one that is no scheme
// chooses none) and the remembered options at both ends.
StanGL1A load_GL1A(core::QV11& qv);
// A click on scheme `schemat`: chosen and remembered; the frames of the ends it asks about show.
void choose_scheme(core::QV11& qv, StanGL1A& stan, int schemat);

// What GL1A's OK leads to.
enum class KrokGL1A {
    Slup2odc,  // the two-segment column for the member's segment
    Stezenia,  // the braces, one after another (core::Pokaz_stezenie)
};

// OK: a two-segment scheme goes to Slup2odc; a scheme within the standard needs its options,
// then sets Ile_stezen, Kod_stezen and the axis's frame record (Schemat_ramy, Stezenia_k1,
// Stezenia_k2, the end codes of Rama_konce 0) and remembers the options. A refusal has the caption
// "Element ramy" and the dialog stays open.
support::Result<KrokGL1A, Message> ok_GL1A(core::QV11& qv, const StanGL1A& stan);

// Label1 of GL1A: "Względem osi X" or "Y" for Os_ramy.
std::string frame_heading(const core::QV11& qv);

// ---- GL2A ----

// The brace slot of the axis's record: 0 first brace at end 1, 1 second at end 1, 2 first at
// end 2, 3 second at end 2; Label1 and Label2 of the dialog name it.
struct Stezenie {
    int slot = 0;
    std::string Label1() const;  // "Koniec 1" / "Koniec 2"
    std::string Label2() const;  // "Pierwsze stężenie" / "Drugie stężenie"
};
// The slot the labels a caller left (QV11::GL2A_etykiety) name; the first brace at end 1 for
// labels it does not know.
Stezenie brace_from_labels(const std::array<std::string, 2>& etykiety);
// The brace after `s` for the braces counted at the ends of the axis: the second at the same end
// when that end has two, otherwise the first at end 2.
Stezenie next_brace(const core::QV11& qv, Stezenie s);

inline constexpr int kPrzegub = 0;      // far end pinned: Option1 "Przegub"
inline constexpr int kZamocowanie = 1;  // far end fixed: Option2 "Zamocowanie"

struct WidokGL2A {
    std::string Text1_dl, Text1_J;
    int podparcie = -1;  // kPrzegub, kZamocowanie or -1 for none
};
// The load: the last brace entered (Stezenie_ost).
WidokGL2A load_GL2A(const core::QV11& qv, const support::Locale& locale);

// The girder's two second moments of area as the box shows them: J1 first, J2 after the turn by
// 90 degrees. For a channel girder (Kod_rygla) the engines' axes are exchanged: J1 is Iy.
struct MomentyRygla {
    core::Single J1 = 0, J2 = 0;
};
// After the girder picker: the girder's moments when qvsys.kom starts with "0" and both lines of
// qvsys.ryg read as numbers; otherwise the message that the girder was not computed.
support::Result<MomentyRygla, Message> girder_moments(const core::QV11& qv,
                                                      std::optional<std::string_view> kom,
                                                      std::optional<std::string_view> ryg);
std::string girder_text(core::Single J, const support::Locale& locale);  // "########0" and its decimals

// The boxes and option at OK.
struct PolaGL2A {
    std::string Text1_dl, Text1_J;
    int podparcie = -1;
};
// What GL2A's OK did: the dialog stays open for the next brace, or it was the last.
struct WynikGL2A {
    std::optional<Stezenie> nastepne;  // the next brace; none after the last
};
// The least length [mm] and second moment of area [cm4] a brace is taken with.
inline constexpr core::Single kDlugoscStezeniaMin_mm = 100;
inline constexpr core::Single kMomentStezeniaMin_cm4 = 10;

// OK: the support chosen, the length at least kDlugoscStezeniaMin_mm, the second moment at least
// kMomentStezeniaMin_cm4 (each refusal with the caption "Elementy ramy"; a box that is no number
// Blad_liczby), the length at most 1 km and the second moment at most kMomentStezeniaMax_cm4,
// each refused naming its box and its range (a number beyond single precision too); then the brace
// stored in its slot of the axis Os_ramy. With braces left Ile_stezen goes down and the next brace
// is named; after the last one the brace is remembered in Stezenie_ost (the window then writes
// qvsys.slu and closes both dialogs).
support::Result<WynikGL2A, Message> ok_GL2A(core::QV11& qv, const Stezenie& s, const PolaGL2A& pola,
                                            const support::Locale& locale);

// The largest second moment of area a brace is taken with, 100 000 000 cm4 (1 m4): six times the
// stiffest girder the girder picker computes (a welded box of 2000 x 2000 mm with walls of 30 mm,
// Ix 15 293 392 cm4) and sixty times the heaviest rolled profile (HL 1100x607, Ix 1 624 104 cm4).
// The engines would take one up to a section property's bound, 1e20 cm4, which no girder has.
inline constexpr double kMomentStezeniaMax_cm4 = 1.0e8;
static_assert(kMomentStezeniaMax_cm4 <= exchange::kSecondMoment_cm4.high);

inline constexpr std::string_view kElementRamy = "Element ramy";
inline constexpr std::string_view kElementyRamy = "Elementy ramy";
inline constexpr std::string_view kRygielNieobliczony =
    "Moment bezwładności rygla nie został obliczony; moment bezwładności stężenia pozostaje bez zmian.";

}  // namespace dialogs
