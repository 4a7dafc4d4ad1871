#include "app/report/print_helpers.h"

#include <algorithm>
#include <cmath>

#include "app/core/page_header.h"
#include "app/core/section_types.h"
#include "app/report/report_screen.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace report {

Kolumny kolumny(Integer margines) {
    const int m = margines < 0 ? 0 : margines > kMarginesMaks ? kMarginesMaks : margines;
    return {m + 25, m + 30, m + 80, m + 110, m + 150, m + 165};
}

Druk::Druk(core::QV11& qv, const core::Context& ctx, const ModelRaportu& model, StronyWydruku& strony,
           const std::tm& teraz)
    : qv_(qv),
      ctx_(ctx),
      model_(model),
      strony_(strony),
      c_(strony.canvas()),
      teraz_(teraz),
      k_(kolumny(qv.Margines)) {}

const std::string& Druk::Tekst(int n) const { return tekst_raportu(qv_, n); }

std::string Druk::format(Single value, std::string_view mask) const {
    return support::format_mask(value, mask, ctx_.locale);
}

void Druk::blad(BladDruku b) {
    if (!blad_) blad_ = std::move(b);
}

// A line whose bottom (a subscript's included) would pass the sheet's bottom starts a new page,
// where it keeps its column.
void Druk::zmiesc() {
    if (blad_) return;
    const double y = c_.current_y();
    const double dol = std::max(y, std::round(y)) + kObnizenieIndeksu + c_.text_height();
    if (dol <= kDolKartki) return;
    const double x = c_.current_x();
    nowa_strona();
    c_.set_current_x(x);
}

void Druk::tekst(std::string_view s) {
    zmiesc();
    if (!blad_) c_.print(s);
}

void Druk::linia(std::string_view s) {
    zmiesc();
    if (!blad_) c_.print_line(s);
}

void Druk::linia_at(double x, std::string_view s) {
    c_.set_current_x(x);
    linia(s);
}

void Druk::tekst_at(double x, std::string_view s) {
    c_.set_current_x(x);
    tekst(s);
}

void Druk::obraz(const ui::Picture& p, double x, double y) {
    if (!blad_) c_.paint_picture(p, x, y);
}

// A header line held to the sheet's width: its longest run of blanks (the gap before the page
// number) shrinks first, then its face down to 6 pt (the multi-branch note of line 1), then the
// line is cut (the dashed rules are longer than the sheet is wide).
std::string Druk::na_szerokosc(std::string linia) {
    const auto miesci = [&](const std::string& l) { return k_.L + c_.text_width(l) <= kSzerokoscA4 - 5; };
    while (!linia.empty() && !miesci(linia)) {
        std::size_t najdluzszy = 0, gdzie = 0;
        for (std::size_t i = 0; i < linia.size(); ++i) {
            if (linia[i] != ' ') continue;
            std::size_t j = i;
            while (j < linia.size() && linia[j] == ' ') ++j;
            if (j - i > najdluzszy) najdluzszy = j - i, gdzie = i;
            i = j;
        }
        if (najdluzszy > 5) {
            linia.erase(gdzie, 1);
            continue;
        }
        if (c_.font_size() > kNajmniejszyPt && linia.find("- - -") == std::string::npos) {
            c_.set_font_size(c_.font_size() - 0.5);
            continue;
        }
        support::drop_last_character(linia);
    }
    return linia;
}

// The header in a smaller face, each line held to the sheet's width.
void Druk::naglowek() {
    const double rozmiar = c_.font_size();
    c_.set_current_y(kGoraStrony);
    for (int n = 1; n <= 8; ++n) {
        c_.set_font_size(kNaglowekStronyPt);
        c_.set_current_x(k_.L);
        c_.print_line(na_szerokosc(qv_.Naglowek[static_cast<std::size_t>(n)]));
    }
    c_.set_font_size(rozmiar);
}

void Druk::nowa_strona() {
    if (blad_) return;
    if (auto b = strony_.new_page()) {
        blad(std::move(*b));
        return;
    }
    core::Naglowek_strony(qv_, ctx_, teraz_);
    naglowek();
}

void Druk::Koniec_strony() {
    if (std::lround(c_.current_y()) < kKoniecStrony) return;
    nowa_strona();
}

void Druk::NaglowekD(int n, double x) {
    c_.set_current_x(x);
    c_.set_font_size(kNaglowekDrukuPt);
    c_.set_font_underline(true);
    zmiesc();
    y_naglowka_ = c_.current_y();
    linia(Tekst(n));
    c_.set_font_underline(false);
    c_.set_font_size(kTekstDrukuPt);
}

void Druk::GreckiD(std::string_view s) {
    const std::string czcionka = c_.font_name();
    c_.set_font_name(std::string(kCzcionkaGrecka));
    tekst(s);
    c_.set_font_name(czcionka);
}

void Druk::IndeksD(std::string_view rodzaj, std::string_view s) {
    zmiesc();
    const double y = std::round(c_.current_y());
    c_.set_current_y(y + kObnizenieIndeksu);
    if (rodzaj == "L")
        tekst(s);
    else if (rodzaj == "G")
        GreckiD(s);
    c_.set_current_y(y);
}

bool Druk::OstD(double x, std::string_view etykieta, Single r) {
    const std::optional<LiniaIlorazu> l = linia_ilorazu(etykieta, r, qv_, ctx_.locale);
    if (!l) return false;
    c_.set_current_x(x);
    if (l->czerwona) {
        if (qv_.Druk_kolorowy != core::kNie)
            c_.set_fore_color(ui::qb_color(kKolorPrzekroczenia));
        else
            c_.set_font_bold(true);
    }
    linia(l->tekst);
    c_.set_font_bold(false);
    c_.set_fore_color(ui::kBlack);
    return true;
}

void Druk::MxtotalD(double x) {
    // The channels' total moment is about the section's y axis, the engines' x axis.
    const std::string os = core::ceownik_osie_zamienione(qv_.Typ_przekroju) ? "y" : "x";
    if (model_.M_calkowity_jest) {
        c_.set_current_x(x + 10);
        tekst("M");
        IndeksD("L", os + Tekst(114));
        tekst(" = M");
        IndeksD("L", os);
        tekst(" + N * e");
        IndeksD("L", os);
        linia(" = " + format(model_.M_calkowity, "### ##0.0") + " kNm");
        Odstep();
    }
    c_.set_current_x(x);
}

void Druk::Odstep() { core::Odstep_wydruku(c_); }

}  // namespace report
