/*
 * Draws the report on the results canvas and stores each line in the report model as it goes, so
 * printing and the exports can rebuild what the screen shows. Stored lines are numbered by running
 * bounds: store_next advances Biezacy_wiersz, store_result and the headings advance Wyniki_do, and
 * MxtotalE writes at Sily_do. Every utilisation line passes through linia_wytezenia, which
 * compares the value as its mask shows it with 1. result_line then paints a failing line light red
 * and records it in Przekroczone.
 */
#include "app/report/report_screen.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/core/section_types.h"
#include "support/item_reader.h"
#include "support/number_format.h"

namespace report {

ui::Font czcionka_raportu() { return {"Liberation Sans", kTekstPt}; }

namespace {

template <class T>
double shown_value(T r, std::string_view maska) {
    // The value is formatted with a point separator whatever the user's locale and its leading
    // number is read back, so the test against 1 uses the rounded figure. Example: "####.00" turns
    // 1.004 into 1.00, which passes, and 1.006 into 1.01, which fails.
    const double q = support::leading_number(support::format_mask(r, maska, support::Locale::point()));
    const bool procent = !maska.empty() && maska.back() == '%';
    // A mask ending in "%" shows a hundredfold value, so the number read back is divided by 100
    // again: 1.2 under "###0.0%" shows 120.0% and returns 1.2.
    return procent ? q / 100 : q;
}

// A utilisation as it fails: three blanks and report text 50 after it.
LiniaIlorazu przekroczenie(std::string tekst, const core::QV11& qv) {
    return {std::move(tekst) + "   " + qv.Teksty[50], true};
}

}  // namespace

std::string etykieta(std::string_view tekst) {
    // find_last_not_of gives npos for an empty or all-blank text, and npos + 1 wraps to 0, so such
    // a text yields ": " alone; "Ratio   " becomes "Ratio: ".
    return std::string(tekst.substr(0, tekst.find_last_not_of(' ') + 1)) + ": ";
}

double jak_pokazany(double r, std::string_view maska) { return shown_value(r, maska); }
double jak_pokazany(Single r, std::string_view maska) { return shown_value(r, maska); }

std::optional<LiniaIlorazu> linia_ilorazu(std::string_view etykieta, Single r, const core::QV11& qv,
                                          const support::Locale& locale) {
    // A NaN fails both comparisons after isfinite and would otherwise get a line; ratios below
    // 0.001 get none.
    if (!std::isfinite(r) || nie_obliczone(r) || r < 0.001f) return std::nullopt;
    // Rounded as shown: two decimals, read back, in the single precision the ratio is kept in.
    const auto q = static_cast<Single>(jak_pokazany(r, "####.00"));
    // The engines' largest ratio stands for any larger one: no number of its own to show.
    const std::string wartosc = r >= kNajwiekszyIloraz ? "> 10" : support::format_mask(r, "#0.00", locale);
    // The rounded q, not r, decides the failing mark. A ratio of 99999992 shows "> 10" and is
    // still marked as failing.
    return linia_wytezenia(std::string(etykieta) + wartosc, q, "####.00", qv);
}

LiniaIlorazu linia_wytezenia(std::string tekst, double r, std::string_view maska, const core::QV11& qv) {
    // The test is strict, so a value that shows exactly 1.00 is not marked.
    if (jak_pokazany(r, maska) > 1) return przekroczenie(std::move(tekst), qv);
    return {std::move(tekst), false};
}

LiniaIlorazu linia_oslabienia(double r, const core::QV11& qv, const support::Locale& locale) {
    // As the engine's file carries it, with three decimals (two where the third is 0): 0.742 by hand
    // shows 0.742, and 1.004 shows above 1, marked as failing.
    const std::string maska = support::mask_as_stored("#0.00");
    return linia_wytezenia(etykieta(tekst_raportu(qv, 105)) + support::format_shown(r, maska, locale), r,
                           maska, qv);
}

LiniaIlorazu linia_skrecania(double r, const core::QV11& qv, const support::Locale& locale) {
    constexpr std::string_view kMaska = "###0.0%";
    return linia_wytezenia(etykieta(tekst_raportu(qv, 124)) + support::format_shown(r, kMaska, locale), r,
                           kMaska, qv);
}

EkranRaportu::EkranRaportu(ui::Canvas& canvas, ModelRaportu& model, const core::QV11& qv,
                           const support::Locale& locale)
    : canvas_(canvas), model_(model), qv_(qv), locale_(locale) {}

const std::string& tekst_raportu(const core::QV11& qv, int n) {
    // A function-local static gives a lasting empty string to return by reference for a number
    // outside the list; slot 0 counts as outside.
    static const std::string kBrak;
    if (n < 1 || n >= static_cast<int>(qv.Teksty.size())) return kBrak;
    return qv.Teksty[static_cast<std::size_t>(n)];
}

const std::string& EkranRaportu::Tekst(int n) const { return tekst_raportu(qv_, n); }

std::string EkranRaportu::format(Single value, std::string_view mask) const {
    return support::format_shown(value, mask, locale_);
}

std::string EkranRaportu::as_stored(Single value, std::string_view mask) const {
    return support::format_as_stored(value, mask, locale_);
}

void EkranRaportu::print_line_at(double x, std::string_view text) {
    canvas_.set_current_x(x);
    canvas_.print_line(text);
}

int EkranRaportu::store_next(const WierszRaportu& w) {
    // Pre-increment: the bound holds the last stored line, so a store after a bound of k lands at
    // k + 1.
    const int n = ++model_.granice.Biezacy_wiersz;
    model_.ustaw(n, w);
    return n;
}

int EkranRaportu::store_result(const WierszRaportu& w) {
    const int n = ++model_.granice.Wyniki_do;
    model_.ustaw(n, w);
    return n;
}

void EkranRaportu::result_line(double x, const WierszRaportu& w) {
    // The screen prints the stored plain text, so parts marked as subscripts in w print inline,
    // not lowered.
    print_line_at(x, model_.wiersz(store_result(w)));
}

void EkranRaportu::result_line(double x, const LiniaIlorazu& linia) {
    const int n = store_result(linia.tekst);
    if (linia.czerwona) model_.oznacz_przekroczenie(n);
    canvas_.set_fore_color(linia.czerwona ? ui::qb_color(kKolorPrzekroczenia) : ui::kBlack);
    print_line_at(x, linia.tekst);
    canvas_.set_fore_color(ui::kBlack);
}

void EkranRaportu::NaglowekE(int n, double x) {
    canvas_.set_current_x(x);
    canvas_.set_font_size(kNaglowekPt);
    canvas_.set_font_underline(true);
    store_result(WierszRaportu().naglowek(Tekst(n)));
    canvas_.print_line(Tekst(n));
    canvas_.set_font_underline(false);
    canvas_.set_font_size(kTekstPt);
}

void EkranRaportu::IndeksE(std::string_view rodzaj, std::string_view tekst) {
    const double y = canvas_.current_y();
    // The subscript sits 4 px below the rounded baseline; the unrounded y restored afterwards lets
    // the next print continue on the same line.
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
    result_line(x, *linia);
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
        // The line goes to slot Sily_do and the bound then moves one on. Its stored form indents
        // with three blanks that stand for the indent column, where the screen moves X by 15 px.
        model_.ustaw(model_.granice.Sily_do, WierszRaportu()
                                                 .kolumna(Kolumna::Wciecie, "   ")
                                                 .dalej("M")
                                                 .indeks(os + Tekst(114))
                                                 .dalej(" = M")
                                                 .indeks(os)
                                                 .dalej(" + N * e")
                                                 .indeks(os)
                                                 .dalej(" = " + wartosc + " kNm"));
        ++model_.granice.Sily_do;
    }
    canvas_.set_current_x(x);
}

void EkranRaportu::OdstepE() { canvas_.set_current_y(canvas_.current_y() + 1); }

}  // namespace report
