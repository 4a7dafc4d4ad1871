#pragma once
// The page header of printouts and the task name that stands in it.
#include <ctime>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "ui/canvas.h"

namespace core {

// The dashed rule of lines 4 and 8: 44 hyphens with a blank between neighbours (87 characters),
// written twice in a row with a blank between the two, so that no two hyphens meet.
std::string dashed_line();

// The characters of the task name the page header keeps.
inline constexpr int kDlugoscNazwyZadania = 22;

// Asks for the task name (input box "Podaj nazwę zadania", title Tytul_programu, centred over the
// window the user works in, its box taking no more than the 22 characters kept, opening with the
// current task name, which OK keeps). The answer, cut to 22 characters, becomes Nazwa_zadania and
// header line 7; Cancel gives an empty name.
void Podaj_nazwe_zadania(QV11& qv, Context& ctx);
// The same prompt for a task name kept elsewhere (each beam calculator keeps its own), the box
// opening with `biezaca`: the answer cut to 22 characters, empty on Cancel.
std::string task_name_prompt(const QV11& qv, Context& ctx, const std::string& biezaca = {});

// Header line 1: the program's and the standard's line (report texts 68 and 69).
std::string header_program_line(const QV11& qv);

// The date "dd/mm/yy" and the time "hh:mm" of `now`, in the system's separators.
std::string data_dnia(const Context& ctx, const std::tm& now);
std::string godzina(const Context& ctx, const std::tm& now);

// The date, five blanks and the time: how a printed page says when it was printed.
std::string data_i_godzina(const Context& ctx, const std::tm& now);

// Builds header lines 1, 4, 5, 6 and 8 for a page printed at `now`, numbered Numer_strony, and
// advances Numer_strony; line 7 (the task name) is left as it is, and so are lines 2 and 3, which
// the program leaves empty: line 1 names the program and the standard once.
void Naglowek_strony(QV11& qv, const Context& ctx, const std::tm& now);
void Naglowek_strony(QV11& qv, const Context& ctx);  // at the current local time

// Header line 6 of page `strona` of a printout or document made at `czas`: the date, the time,
// 120 blanks, report text 54 and the page formatted "####". A printout or document takes its time
// once, when it is made, and passes it to every page, so all its pages carry the same time
// whenever the header lines were last built.
std::string linia_strony(const QV11& qv, const Context& ctx, Integer strona, const std::tm& czas);

// The page numbers of printouts. Numer_strony is the number the next printed page takes: the
// configuration's "Zacznij numerację drukowanych stron od" (qvsys.cfg line 6). A printout or a
// document numbers its first page so and its pages after it on; once it is made, Numer_strony is
// the number the next one starts with (the exit and the configuration window's OK keep it in
// qvsys.cfg). One that is not made (cancelled, failed) leaves the number as it was, and so does
// everything that prints no page (a text file, the results window).
//
// The number the first page of a printout takes: Numer_strony, 1 for a number below 1.
Integer first_page_number(Integer Numer_strony);
// The number after a printout of `strony` pages whose first was `pierwsza`; past the 998 the
// configuration window takes, the numbering starts at 1 again.
Integer next_page_number(Integer pierwsza, int strony);

// The page numbers of one printout or document while it is made: `Numer_strony` holds its first
// page's number (first_page_number) from the start; printed(n) leaves it the number after the n
// pages made; one that was never printed puts it back as it was when it ends.
class NumeracjaStron {
public:
    explicit NumeracjaStron(Integer& Numer_strony);
    ~NumeracjaStron();
    NumeracjaStron(const NumeracjaStron&) = delete;
    NumeracjaStron& operator=(const NumeracjaStron&) = delete;

    Integer first() const { return pierwsza_; }
    void printed(int strony);

private:
    Integer& numer_;
    Integer dawny_, pierwsza_;
    bool wydrukowany_ = false;
};

// The current local time.
std::tm czas_lokalny();

// Moves the printer's current vertical position down by 2 units of the printout's scale
// (millimetres in the report).
void Odstep_wydruku(ui::Canvas& printer);

}  // namespace core
