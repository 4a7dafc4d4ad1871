#include "app/dialogs/buckling_lengths.h"

#include <cmath>

#include "app/core/section_types.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {
namespace {

core::Integer& remembered_case(core::QV11& qv, int axis) {
    return axis == 0 ? qv.Wyboczenie_ost.przycisk_x : qv.Wyboczenie_ost.przycisk_y;
}

bool valid_case(core::Integer c) { return c >= 0 && c < kPrzypadkiWyboczenia; }

std::string factor_text(core::Single mi, const support::Locale& locale) {
    return support::format_mask(mi, "0.000", locale);
}

core::Single case_factor(const core::QV11& qv, int c) { return qv.Tab_mi[static_cast<std::size_t>(c)]; }

// The factor an axis proposes: the one the last OK took (a factor typed over the case's own
// included), else its case's own.
OsQV8A shown_case(const core::QV11& qv, int axis, int c, const support::Locale& locale) {
    if (frame_case(c)) return {c, "rama"};
    const auto& kept = qv.Mi_ost;
    return {c, factor_text(kept ? (*kept)[static_cast<std::size_t>(axis)] : case_factor(qv, c), locale)};
}

// The kept factors, each axis's case's own where none was kept yet.
std::array<core::Single, 2>& kept_factors(core::QV11& qv) {
    auto& kept = qv.Mi_ost;
    if (!kept) {
        std::array<core::Single, 2> own{};
        for (int axis = 0; axis < 2; ++axis) {
            const core::Integer c = remembered_case(qv, axis);
            own[static_cast<std::size_t>(axis)] = case_factor(qv, valid_case(c) ? c : 1);
        }
        kept = own;
    }
    return *kept;
}

void clear_end_moments(core::QV11& qv, int axis) {
    const auto a = static_cast<std::size_t>(axis);
    qv.Interakcja_rodzaj[a] = 0;
    qv.Interakcja_M2[a] = {0, 0};
}

// What the case of an axis does to its frame record and end moments, at the load and at OK.
void apply_case(core::QV11& qv, int axis, int c) {
    const auto a = static_cast<std::size_t>(axis);
    if (c == kRamaPrzechylowa) {
        qv.Rodzaj_ramy[a] = 1;
    } else if (c == kRamaNieprzechylowa) {
        qv.Rodzaj_ramy[a] = 2;
    } else {
        if (c == kBezWyboczenia) clear_end_moments(qv, axis);
        clear_frame_record(qv, axis);
    }
}

Message no_length(std::string_view axis_name) {
    return {std::string(kOkreslDlugosc) + " " + std::string(axis_name), ui::vbOKOnly, std::string(kBlad)};
}

// The boxes as a message names them, by their rows: the lengths and the factors of X, Y and torsion.
constexpr std::array<std::string_view, 3> kDlugosci{
    "długości wyboczeniowej (X)", "długości wyboczeniowej (Y)", "długości wyboczenia skrętnego"};
constexpr std::array<std::string_view, 3> kWspolczynniki{"współczynnika μ (X)", "współczynnika μ (Y)",
                                                         "współczynnika μ skręcania"};

// The lengths and factors the engines take: a member of 0.1 mm to 1 km; a factor up to 10 000 (0,
// no buckling about the axis, is the dialog's own case).
ZakresPola length_range(std::string_view os) {
    return {"Długość wyboczeniowa " + std::string(os), exchange::kLength_mm.low, exchange::kLength_mm.high,
            "mm", std::string(kBlad)};
}
ZakresPola factor_range(std::string_view mi) {
    return {"Współczynnik długości wyboczeniowej " + std::string(mi), 0, exchange::kLengthFactor.high, "",
            std::string(kBlad)};
}

// A box's number, the box named; a number beyond single precision is refused by its range.
support::Result<core::Single, Message> box(const std::string& text, std::string_view pole,
                                           const ZakresPola& zakres, const core::QV11& qv,
                                           const support::Locale& locale) {
    return ranged_box_number(text, pole, zakres, locale, qv.Blad_liczby, std::string(kBlad));
}

}  // namespace

std::string_view case_caption(int przypadek) {
    static constexpr std::array<std::string_view, kPrzypadkiWyboczenia> kPodpisy{
        "m = 0.5", "m = 1",
        "m = 2",   "m = 1",
        "m = 0.7", "Przechyłowy element ramy",
        "m=0.0",   "Nieprzechyłowy element ramy"};
    return valid_case(przypadek) ? kPodpisy[static_cast<std::size_t>(przypadek)] : std::string_view();
}

bool symbol_caption(int przypadek) { return !frame_case(przypadek); }

bool frame_case(int przypadek) { return przypadek == kRamaPrzechylowa || przypadek == kRamaNieprzechylowa; }

std::string case_picture(int przypadek) { return "Gb2" + std::to_string(przypadek) + ".bmp"; }

void clear_frame_record(core::QV11& qv, int axis) {
    const auto a = static_cast<std::size_t>(axis);
    qv.Rodzaj_ramy[a] = 0;
    qv.Schemat_ramy[a] = 0;
    qv.Stezenia_k1[a] = 0;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        qv.Stezenie_dl[a + 2 * slot] = 0;
        qv.Stezenie_J[a + 2 * slot] = 0;
        qv.Stezenie_podparcie[a + 2 * slot] = 0;
    }
}

OsQV8A choose_case(core::QV11& qv, int axis, int przypadek, const support::Locale& locale) {
    kept_factors(qv)[static_cast<std::size_t>(axis)] = case_factor(qv, przypadek);
    remembered_case(qv, axis) = static_cast<core::Integer>(przypadek);
    return shown_case(qv, axis, przypadek, locale);
}

WidokQV8A load_QV8A(core::QV11& qv, const support::Locale& locale) {
    WidokQV8A w;
    w.caption = qv.Tytul_programu + " - Smukłość elementu";
    const core::WyboczenieOstatnie& o = qv.Wyboczenie_ost;
    // As kept: an OK that keeps the proposal keeps 3125.5 mm (not 3126).
    const auto length = [&](core::Single mm) { return support::format_as_stored(mm, "####0", locale); };
    w.Text1 = {length(o.Lx_mm), length(o.Ly_mm), length(o.Lw_mm)};
    w.Text2_skretne = factor_text(static_cast<core::Single>(o.mi_w_x1000) / 1000.0f, locale);
    for (int axis = 0; axis < 2; ++axis) {
        core::Integer& c = remembered_case(qv, axis);
        if (!valid_case(c)) c = 1;
        qv.Nr_mi[static_cast<std::size_t>(axis)] = c;
        apply_case(qv, axis, c);
        w.osie[static_cast<std::size_t>(axis)] = shown_case(qv, axis, c, locale);
    }
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    const std::string prim = typ && typ->osie == core::Osie::Katownika ? "'" : "";
    w.naglowki = {"Względem osi X" + prim, "Względem osi Y" + prim};
    w.wiersz_skretny = typ && typ->dlugosc_skretna;
    return w;
}

Refusal read_lengths(core::QV11& qv, const PolaQV8A& pola, const support::Locale& locale) {
    qv.Anulowano = 0;
    constexpr std::array<std::string_view, 3> kNazwy{"Lx", "Ly", "Lw"};
    // Nothing is kept until every box passed: a length refused, then Cancel, must not be proposed
    // by the next opening in place of the one the last check used.
    std::array<core::Single, 3> L{};
    const std::size_t boxes = pola.wiersz_skretny ? 3 : 2;
    for (std::size_t a = 0; a < boxes; ++a) {
        const ZakresPola zakres = length_range(kNazwy[a]);
        const auto v = box(pola.Text1[a], kDlugosci[a], zakres, qv, locale);
        if (!v) return v.failure();
        // A length not above zero would give the engines no slenderness (φ = 1): refused.
        if (!(*v > 0)) return no_length(kNazwy[a]);
        if (Refusal r = outside_range(zakres, *v, locale)) return r;
        L[a] = *v;
    }
    core::Single mi_w = 0;
    if (pola.wiersz_skretny) {
        const ZakresPola zakres = factor_range("μw");
        const auto v = box(pola.Text2[2], kWspolczynniki[2], zakres, qv, locale);
        if (!v) return v.failure();
        if (*v < 0) return Message{std::string(kUjemnyMi), ui::vbExclamation, std::string(kBlad)};
        if (Refusal r = outside_range(zakres, *v, locale)) return r;
        mi_w = *v;
    }
    core::WyboczenieOstatnie& o = qv.Wyboczenie_ost;
    qv.Dl_wybocz[0] = o.Lx_mm = L[0];
    qv.Dl_wybocz[1] = o.Ly_mm = L[1];
    if (!pola.wiersz_skretny) return std::nullopt;
    o.Lw_mm = L[2];
    // Remembered to the nearest thousandth, so that 0.7 is shown as 0.700 again.
    o.mi_w_x1000 = static_cast<core::Integer>(std::lround(static_cast<double>(mi_w) * 1000.0));
    return std::nullopt;
}

support::Result<bool, Message> store_axis(core::QV11& qv, int axis, const PolaQV8A& pola,
                                          const support::Locale& locale) {
    const auto a = static_cast<std::size_t>(axis);
    const int c = remembered_case(qv, axis);
    qv.Nr_mi[a] = static_cast<core::Integer>(c);
    apply_case(qv, axis, c);
    if (frame_case(c)) {
        qv.Mi[a] = 0;
        return true;
    }
    // The user may have typed a factor of his own.
    const ZakresPola zakres = factor_range(axis == 0 ? "μx" : "μy");
    const auto mi = box(pola.Text2[a], kWspolczynniki[a], zakres, qv, locale);
    if (!mi) return mi.failure();
    if (*mi < 0) return Message{std::string(kUjemnyMi), ui::vbExclamation, std::string(kBlad)};
    if (Refusal r = outside_range(zakres, *mi, locale)) return *r;
    qv.Mi[a] = *mi;
    qv.Mi_zmienione[a] = qv.Mi[a] != qv.Tab_mi[static_cast<std::size_t>(c)] ? core::kTak : core::kNie;
    return false;
}

Refusal store_torsion(core::QV11& qv, const PolaQV8A& pola, const support::Locale& locale) {
    if (!pola.wiersz_skretny) {
        qv.Dl_wybocz[2] = 0;
        qv.Mi[2] = 0;
        return std::nullopt;
    }
    const auto Lw = box(pola.Text1[2], kDlugosci[2], length_range("Lw"), qv, locale);
    if (!Lw) return Lw.failure();
    const auto mi_w = box(pola.Text2[2], kWspolczynniki[2], factor_range("μw"), qv, locale);
    if (!mi_w) return mi_w.failure();
    qv.Dl_wybocz[2] = *Lw;
    qv.Mi[2] = *mi_w;
    return std::nullopt;
}

void remember_factors(core::QV11& qv) {
    std::array<core::Single, 2>& kept = kept_factors(qv);
    for (std::size_t a = 0; a < 2; ++a) {
        const int c = qv.Nr_mi[a];
        kept[a] = frame_case(c) ? case_factor(qv, c) : qv.Mi[a];
    }
}

void cancel_QV8A(core::QV11& qv) { qv.Anulowano = core::kTak; }

}  // namespace dialogs
