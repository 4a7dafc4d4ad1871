#include "app/core/page_header.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/core/config_file.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace core {

std::string dashed_line() {
    std::string half;
    for (int i = 0; i < 44; ++i) half += i == 0 ? "-" : " -";
    return half + " " + half;
}

std::string task_name_prompt(const QV11& qv, Context& ctx, const std::string& biezaca) {
    // Centred over the window and stopped at the 22 characters kept, so the user sees the cut.
    const auto answer = ctx.services.input_box("Podaj nazwę zadania", qv.Tytul_programu, biezaca, -1, -1,
                                               kDlugoscNazwyZadania);
    return answer ? std::string(support::first_characters(*answer, kDlugoscNazwyZadania)) : std::string();
}

void Podaj_nazwe_zadania(QV11& qv, Context& ctx) {
    qv.Nazwa_zadania = task_name_prompt(qv, ctx, qv.Nazwa_zadania);
    qv.Naglowek[7] = qv.Nazwa_zadania;
}

std::string header_program_line(const QV11& qv) { return qv.Teksty[68] + qv.Teksty[69]; }

namespace {

std::string two_digits(int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", v % 100);
    return buffer;
}

}  // namespace

std::string data_dnia(const Context& ctx, const std::tm& now) {
    const std::string& d = ctx.separators.date;
    return two_digits(now.tm_mday) + d + two_digits(now.tm_mon + 1) + d + two_digits(now.tm_year + 1900);
}

std::string godzina(const Context& ctx, const std::tm& now) {
    return two_digits(now.tm_hour) + ctx.separators.time + two_digits(now.tm_min);
}

std::string data_i_godzina(const Context& ctx, const std::tm& now) {
    return data_dnia(ctx, now) + std::string(5, ' ') + godzina(ctx, now);
}

void Naglowek_strony(QV11& qv, const Context& ctx, const std::tm& now) {
    qv.Naglowek[1] = header_program_line(qv);
    qv.Naglowek[4] = dashed_line();
    qv.Naglowek[5] = qv.Tytul_projektu;
    qv.Naglowek[6] = linia_strony(qv, ctx, qv.Numer_strony, now);
    // A 16-bit page counter cannot go past 32767: the header stops there, as a run-time failure
    // would stop it, and line 8 keeps its former text.
    if (qv.Numer_strony == std::numeric_limits<Integer>::max()) return;
    qv.Numer_strony = static_cast<Integer>(qv.Numer_strony + 1);
    qv.Naglowek[8] = qv.Naglowek[4];
}

void Naglowek_strony(QV11& qv, const Context& ctx) { Naglowek_strony(qv, ctx, czas_lokalny()); }

std::string linia_strony(const QV11& qv, const Context& ctx, Integer strona, const std::tm& czas) {
    return data_i_godzina(ctx, czas) + std::string(120, ' ') + qv.Teksty[54] +
           support::format_mask(strona, "####", ctx.locale);
}

Integer first_page_number(Integer Numer_strony) { return std::max<Integer>(Numer_strony, 1); }

Integer next_page_number(Integer pierwsza, int strony) {
    const long nastepna = static_cast<long>(pierwsza) + std::max(strony, 0);
    return nastepna > kNumerStronyMax ? Integer{1} : static_cast<Integer>(nastepna);
}

NumeracjaStron::NumeracjaStron(Integer& Numer_strony)
    : numer_(Numer_strony), dawny_(Numer_strony), pierwsza_(first_page_number(Numer_strony)) {
    numer_ = pierwsza_;
}

NumeracjaStron::~NumeracjaStron() {
    if (!wydrukowany_) numer_ = dawny_;
}

void NumeracjaStron::printed(int strony) {
    numer_ = next_page_number(pierwsza_, strony);
    wydrukowany_ = true;
}

std::tm czas_lokalny() {
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    return now;
}

void Odstep_wydruku(ui::Canvas& printer) { printer.set_current_y(printer.current_y() + 2); }

}  // namespace core
