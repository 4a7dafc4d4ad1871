#include "app/report/report_screen.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/core/section_types.h"
#include "support/number_format.h"

namespace report {

ui::Font czcionka_raportu() { return {"Liberation Sans", kTekstPt}; }

std::optional<LiniaIlorazu> linia_ilorazu(std::string_view etykieta, Single r, const core::QV11& qv,
                                          const support::Locale& locale) {
    if (!std::isfinite(r) || nie_obliczone(r) || r < 0.001f) return std::nullopt;
    // Rounded as shown: two decimals, read back.
    const Single q =
        std::strtof(support::format_mask(r, "####.00", support::Locale::point()).c_str(), nullptr);
    const std::string wartosc = support::format_mask(r, "#0.00", locale);
    if (q > 10) return LiniaIlorazu{qv.Teksty[49], true};
    if (q > 1) return LiniaIlorazu{std::string(etykieta) + wartosc + "   " + qv.Teksty[50], true};
    return LiniaIlorazu{std::string(etykieta) + wartosc, false};
}

EkranRaportu::EkranRaportu(ui::Canvas& canvas, ModelRaportu& model, const core::QV11& qv,
                           const support::Locale& locale)
    : canvas_(canvas), model_(model), qv_(qv), locale_(locale) {}

const std::string& tekst_raportu(const core::QV11& qv, int n) {
    static const std::string kBrak;
    if (n < 1 || n >= static_cast<int>(qv.Teksty.size())) return kBrak;
    return qv.Teksty[static_cast<std::size_t>(n)];
}

const std::string& EkranRaportu::Tekst(int n) const { return tekst_raportu(qv_, n); }

std::string EkranRaportu::format(Single value, std::string_view mask) const {
    return support::format_mask(value, mask, locale_);
}

void EkranRaportu::print_line_at(double x, std::string_view text) {
    canvas_.set_current_x(x);
    canvas_.print_line(text);
}

int EkranRaportu::store_next(std::string text) {
    const int n = ++model_.granice.Biezacy_wiersz;
    model_.ustaw(n, std::move(text));
    return n;
}

int EkranRaportu::store_result(std::string text) {
    const int n = ++model_.granice.Wyniki_do;
    model_.ustaw(n, std::move(text));
    return n;
}

void EkranRaportu::result_line(double x, std::string text) {
    print_line_at(x, model_.wiersz(store_result(std::move(text))));
}

void EkranRaportu::NaglowekE(int n, double x) {
    canvas_.set_current_x(x);
    canvas_.set_font_size(kNaglowekPt);
    canvas_.set_font_underline(true);
    store_result(Tekst(n));
    canvas_.print_line(Tekst(n));
    canvas_.set_font_underline(false);
    canvas_.set_font_size(kTekstPt);
}

void EkranRaportu::IndeksE(std::string_view rodzaj, std::string_view tekst) {
    const double y = canvas_.current_y();
    canvas_.set_current_y(std::round(y) + 4);
    if (rodzaj == "L")
        canvas_.print(tekst);
    else if (rodzaj == "G")
        GreckiE(tekst);
    canvas_.set_current_y(y);
}

void EkranRaportu::GreckiE(std::string_view tekst) {
    const std::string czcionka = canvas_.font_name();
    canvas_.set_font_name(std::string(kCzcionkaGrecka));
    canvas_.print(tekst);
    canvas_.set_font_name(czcionka);
}

bool EkranRaportu::OstE(double x, std::string_view etykieta, Single r) {
    canvas_.set_current_x(x);
    const std::optional<LiniaIlorazu> linia = linia_ilorazu(etykieta, r, qv_, locale_);
    if (!linia) return false;
    store_result(linia->tekst);
    canvas_.set_fore_color(linia->czerwona ? ui::qb_color(kKolorPrzekroczenia) : ui::kBlack);
    canvas_.print_line(linia->tekst);
    canvas_.set_fore_color(ui::kBlack);
    return true;
}

void EkranRaportu::MxtotalE(double x) {
    // The channels' total moment is about the section's y axis, the engines' x axis.
    const std::string os = core::ceownik_osie_zamienione(qv_.Typ_przekroju) ? "y" : "x";
    if (model_.M_calkowity_jest) {
        const std::string wartosc = format(model_.M_calkowity, "### ##0.0");
        canvas_.set_current_x(x + 15);
        canvas_.print("M");
        IndeksE("L", os + Tekst(114));
        canvas_.print(" = M");
        IndeksE("L", os);
        canvas_.print(" + N * e");
        IndeksE("L", os);
        canvas_.print_line(" = " + wartosc + " kNm");
        OdstepE();
        model_.ustaw(model_.granice.Sily_do,
                     "   M" + os + Tekst(114) + " = M" + os + " + N * e" + os + " = " + wartosc + " kNm");
        ++model_.granice.Sily_do;
    }
    canvas_.set_current_x(x);
}

void EkranRaportu::OdstepE() { canvas_.set_current_y(canvas_.current_y() + 1); }

}  // namespace report
