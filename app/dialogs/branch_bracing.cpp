#include "app/dialogs/branch_bracing.h"

#include "app/core/section_types.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {

namespace {

using core::Single;

const core::TypPrzekroju* type(const core::QV11& qv) { return core::find_section_type(qv.Typ_przekroju); }

bool four_branches(const core::QV11& qv) { return type(qv) && core::lacing_in_two_planes(*type(qv)); }

// The members whose W lacing may be axially symmetric: the four-branch ones and the three tubes.
bool symmetric_lacing(const core::QV11& qv) {
    return four_branches(qv) || (type(qv) && type(qv)->stezenia == core::DomyslneStezenia::TrzyRury);
}

// The lacing patterns as Stezenia_galezi_ost keeps them (0 N, 1 W, 2 X), and the lacing code of
// the W with axially symmetric bracing.
constexpr int kW = 1;
constexpr int kKodW = 2, kKodWSymetryczne = 5;

// The symmetric-bracing box of a member whose W may be symmetric: shown, and open while the
// pattern is W (the tick stays as it is).
PoleSymetrii symmetry_box(bool w_chosen) {
    PoleSymetrii s;
    s.shown = true;
    s.enabled = w_chosen;
    return s;
}

// The cross of two angles has battens of its own.
bool angle_cross(const core::QV11& qv) {
    return type(qv) && type(qv)->stezenia == core::DomyslneStezenia::KrzyzKatownikow;
}

std::string_view lattice_picture(int i) {
    constexpr std::array<std::string_view, 3> kObrazy{"Gsk0.bmp", "GW0_Picture1_1.bmp", "GW0_Picture1_2.bmp"};
    return kObrazy[static_cast<std::size_t>(i)];
}

// The ranges of the bracing: spacings as the engines take member lengths; the area of a lacing
// bar above 0 and up to 1 m2, far above the area of any rolled profile a lacing is made of (the
// engines would take up to the area of a whole section, 10 000 000 000 cm2, which no bar has).
constexpr double kRozstawMin_mm = exchange::kLength_mm.low, kRozstawMax_mm = exchange::kLength_mm.high;
constexpr double kPoleStezeniaMin_cm2 = exchange::kArea_cm2.low, kPoleStezeniaMax_cm2 = 1.0e4;
static_assert(kPoleStezeniaMax_cm2 <= exchange::kArea_cm2.high);

constexpr const char* kBladGW0 = "Błąd...";

// A box of the dialog: its range, named as its caption on screen, and its name in the form a
// message about its text takes ("W polu rozstawu wpisano ...").
struct PoleGW0 {
    ZakresPola zakres;
    std::string_view w_polu;
};
const PoleGW0 kGW0WSwietle{{"Rozstaw w świetle l1\"", 0, kRozstawMax_mm, "mm", kBladGW0},
                           "rozstawu w świetle l1\""};
const PoleGW0 kGW0Osiowy{{"Rozstaw osiowy l1'", kRozstawMin_mm, kRozstawMax_mm, "mm", kBladGW0},
                         "rozstawu osiowego l1'"};
const PoleGW0 kGW0Rozstaw{{"Rozstaw", kRozstawMin_mm, kRozstawMax_mm, "mm", kBladGW0}, "rozstawu"};
const PoleGW0 kGW0Pole{
    {"Pole przekroju stężenia", kPoleStezeniaMin_cm2, kPoleStezeniaMax_cm2, "cm2", kBladGW0},
    "pola przekroju stężenia"};
const PoleGW0 kGW0PoleX{
    {"Pole przekroju stężenia w pł. X", kPoleStezeniaMin_cm2, kPoleStezeniaMax_cm2, "cm2", kBladGW0},
    "pola przekroju stężenia w pł. X"};
const PoleGW0 kGW0PoleY{
    {"Pole przekroju stężenia w pł. Y", kPoleStezeniaMin_cm2, kPoleStezeniaMax_cm2, "cm2", kBladGW0},
    "pola przekroju stężenia w pł. Y"};

// The box's number: a text that is no number names the box, a number beyond single precision is
// refused by its range.
support::Result<Single, Message> read_GW0_box(const PolaGW0& pola, std::size_t i, const PoleGW0& pole,
                                              const core::QV11& qv, const support::Locale& locale) {
    return ranged_box_number(pola.Text1[i], pole.w_polu, pole.zakres, locale, qv.Blad_liczby);
}

Refusal outside_box_range(const PoleGW0& pole, Single v, const support::Locale& locale) {
    return outside_range(pole.zakres, v, locale);
}

}  // namespace

Single proposed_axial_spacing(const core::StezeniaGaleziOstatnie& ost) {
    // The remembered axial spacing while it lies above the clear one; else the clear spacing and
    // 100 mm, the most l1 = min(l1', l1" + 100) can come to for that clear spacing: never less
    // safe than the battens the user has, whose narrower plates he types in.
    if (ost.m2 > ost.m1) return ost.m2;
    return ost.m1 > 0 ? ost.m1 + 100.0f : 0.0f;
}

WidokGW0 load_GW0(const core::QV11& qv, const support::Locale& locale) {
    WidokGW0 w;
    const auto& ost = qv.Stezenia_galezi_ost;
    // Each box as it was typed, its decimals kept: the boxes' masks alone ("## ###", "####")
    // proposed an area of 3.08 cm2 as 3, which an OK as it stands then checked. Nothing
    // remembered leaves the box empty, as the masks did.
    const auto format = [&](Single v, std::string_view whole_mask) {
        return v == 0 ? std::string() : support::format_as_stored(v, whole_mask, locale);
    };
    w.Text1[0] = format(ost.m1, "## ###");
    if (qv.Rodzaj_stezen == kPrzewiazki) {
        w.obrazy[0] = angle_cross(qv) ? "Gsk5.bmp" : "Gsk4.bmp";
        w.Label1 = "Rozstaw w świetle l1\"";
        w.Label2 = "Rozstaw osiowy l1'";
        w.Label4 = "mm";
        w.Text1[1] = format(proposed_axial_spacing(ost), "## ###");
        return w;
    }
    w.przewiazki = false;
    for (int i = 0; i < 3; ++i) w.obrazy[static_cast<std::size_t>(i)] = lattice_picture(i);
    w.marked = ost.m5 >= 0 && ost.m5 <= 2 ? ost.m5 : -1;
    w.Label1 = "Rozstaw ";
    w.Label2 = "Pole przekroju stężenia";
    w.Label4 = "cm2";
    w.Text1[1] = format(ost.m3, "####");
    if (four_branches(qv)) {
        w.Label2 += " w pł. X";
        w.plaszczyzna_Y = true;
        w.Text1[2] = format(ost.m4, "####");
    }
    if (symmetric_lacing(qv)) {
        // Shown wherever OK reads it, open for the pattern W alone, and ticked only for a member
        // whose lacing is the symmetric W already: a hidden or designed tick made the W of a member
        // that had none yet symmetric (λ1 three quarters of the W's) without the user seeing it.
        w.symetria = symmetry_box(w.marked == kW);
        w.symetria.ticked = qv.Przekroj[11].value() == kKodWSymetryczne;
    }
    return w;
}

PoleSymetrii choose_GW0(core::QV11& qv, int i) {
    qv.Przekroj[11] = core::Slot::integer(i + 1);
    qv.Stezenia_galezi_ost.m5 = i;
    return symmetric_lacing(qv) ? symmetry_box(i == kW) : PoleSymetrii{};
}

Refusal ok_GW0(core::QV11& qv, const PolaGW0& pola, const support::Locale& locale) {
    qv.Anulowano = 0;
    auto& ost = qv.Stezenia_galezi_ost;
    if (qv.Rodzaj_stezen == kPrzewiazki) {
        const auto bis = read_GW0_box(pola, 0, kGW0WSwietle, qv, locale);
        if (!bis) return bis.failure();
        const auto prim = read_GW0_box(pola, 1, kGW0Osiowy, qv, locale);
        if (!prim) return prim.failure();
        qv.Rozstaw_l1bis = *bis;
        qv.Rozstaw_l1prim = *prim;
        if (Refusal r = outside_box_range(kGW0WSwietle, *bis, locale)) return r;
        if (Refusal r = outside_box_range(kGW0Osiowy, *prim, locale)) return r;
        if (*prim <= *bis) return Message{"Popraw wymiary!!", ui::vbExclamation, "Błąd..."};
        const Single l1 = *bis + 100.0f < *prim ? *bis + 100.0f : *prim;
        qv.Przekroj[11] = core::Slot::integer(4);
        qv.Przekroj[12] = core::Slot::real(l1);
        ost.m1 = *bis;
        ost.m2 = *prim;
        return std::nullopt;
    }
    // Each box named as its caption names it: a plane-Y area left empty said only that a text was
    // no number.
    const PoleGW0& pole_x = pola.plaszczyzna_Y ? kGW0PoleX : kGW0Pole;
    const auto rozstaw = read_GW0_box(pola, 0, kGW0Rozstaw, qv, locale);
    if (!rozstaw) return rozstaw.failure();
    const auto pole = read_GW0_box(pola, 1, pole_x, qv, locale);
    if (!pole) return pole.failure();
    std::optional<Single> pole_y;
    if (pola.plaszczyzna_Y) {
        const auto y = read_GW0_box(pola, 2, kGW0PoleY, qv, locale);
        if (!y) return y.failure();
        pole_y = *y;
    }
    if (Refusal r = outside_box_range(kGW0Rozstaw, *rozstaw, locale)) return r;
    if (Refusal r = outside_box_range(pole_x, *pole, locale)) return r;
    if (pole_y)
        if (Refusal r = outside_box_range(kGW0PoleY, *pole_y, locale)) return r;
    qv.Przekroj[11] = core::Slot::integer(ost.m5 + 1);
    qv.Przekroj[12] = core::Slot::real(*rozstaw);
    qv.Przekroj[13] = core::Slot::real(*pole);
    ost.m1 = *rozstaw;
    ost.m3 = *pole;
    qv.Przekroj[14] = core::Slot::real(pole_y.value_or(0));
    if (pole_y) ost.m4 = *pole_y;
    if (symmetric_lacing(qv) && qv.Przekroj[11].value() == kKodW && pola.symetria)
        qv.Przekroj[11] = core::Slot::integer(kKodWSymetryczne);
    return std::nullopt;
}

void cancel_GW0(core::QV11& qv) { qv.Anulowano = core::kTak; }

}  // namespace dialogs
