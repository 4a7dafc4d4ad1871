#include "app/core/page_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/core/brace_step.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "ui/recording_canvas.h"
#include "ui/scripted_services.h"

namespace {

// Scripted services that also keep the title, default text and place of each input box.
class InputBoxServices : public ui::ScriptedServices {
public:
    struct Box {
        std::string title, default_text;
        int x_twips, y_twips, max_chars;
    };
    std::vector<Box> boxes;

protected:
    std::optional<std::string> ask_text(const std::string& prompt, const std::string& title,
                                        const std::string& default_text, int x_twips, int y_twips,
                                        int max_chars) override {
        boxes.push_back({title, default_text, x_twips, y_twips, max_chars});
        return ui::ScriptedServices::ask_text(prompt, title, default_text, x_twips, y_twips, max_chars);
    }
};

class NaglowekStrony : public ::testing::Test {
protected:
    core::QV11 qv_;
    InputBoxServices services_;
    core::Context ctx_{".", services_};
};

TEST_F(NaglowekStrony, BuildsLinesAndAdvancesPageNumber) {
    qv_.Teksty[68] = "Kastrel 2007 ";
    qv_.Teksty[69] = "- wyniki";
    qv_.Teksty[54] = "Strona ";
    qv_.Tytul_projektu = "Hala magazynowa";
    qv_.Naglowek[7] = "zadanie";
    qv_.Numer_strony = 7;
    ctx_.separators = {".", ":"};
    std::tm now{};
    now.tm_mday = 5;
    now.tm_mon = 2;     // March
    now.tm_year = 107;  // 2007
    now.tm_hour = 9;
    now.tm_min = 4;

    core::Naglowek_strony(qv_, ctx_, now);

    EXPECT_EQ(qv_.Naglowek[1], "Kastrel 2007 - wyniki");
    // The program and the standard are named once, in line 1.
    EXPECT_EQ(qv_.Naglowek[2], "");
    EXPECT_EQ(qv_.Naglowek[3], "");
    // The rule: 88 hyphens, a blank between every two of them (the two halves of 87 characters
    // joined by a blank, so that no "--" stands where they meet).
    const std::string& rule = qv_.Naglowek[4];
    ASSERT_EQ(rule.size(), 175u);
    EXPECT_EQ(rule.substr(0, 87), rule.substr(88));
    EXPECT_EQ(std::count(rule.begin(), rule.end(), '-'), 88);
    for (std::size_t i = 0; i < rule.size(); ++i) EXPECT_EQ(rule[i], i % 2 == 0 ? '-' : ' ') << i;
    EXPECT_EQ(qv_.Naglowek[5], "Hala magazynowa");
    EXPECT_EQ(qv_.Naglowek[6],
              "05.03.07" + std::string(5, ' ') + "09:04" + std::string(120, ' ') + "Strona 7");
    EXPECT_EQ(qv_.Naglowek[7], "zadanie");
    EXPECT_EQ(qv_.Naglowek[8], rule);
    EXPECT_EQ(qv_.Numer_strony, 8);

    core::Naglowek_strony(qv_, ctx_, now);
    EXPECT_EQ(qv_.Numer_strony, 9);
    EXPECT_TRUE(qv_.Naglowek[6].ends_with("Strona 8"));
}

// A printout or document numbers its own pages and dates them all with the time it was made,
// whatever the header lines built earlier hold.
TEST_F(NaglowekStrony, LineSixCarriesTheDocumentsOwnPageAndTime) {
    qv_.Teksty[54] = "Strona ";
    ctx_.separators = {"/", ":"};
    std::tm wczesniej{};
    wczesniej.tm_mday = 5, wczesniej.tm_mon = 2, wczesniej.tm_year = 107, wczesniej.tm_hour = 9,
    wczesniej.tm_min = 4;
    qv_.Numer_strony = 9999;
    core::Naglowek_strony(qv_, ctx_, wczesniej);
    std::tm teraz = wczesniej;
    teraz.tm_mday = 6, teraz.tm_hour = 17, teraz.tm_min = 45;
    const std::string odstep(120, ' ');
    for (core::Integer strona : {1, 2, 12})
        EXPECT_EQ(core::linia_strony(qv_, ctx_, strona, teraz),
                  "06/03/07     17:45" + odstep + "Strona " + std::to_string(strona));
    // The header's own line 6 is the same line for the page of the shared count it was built for.
    EXPECT_EQ(qv_.Naglowek[6], core::linia_strony(qv_, ctx_, 9999, wczesniej));
}

TEST_F(NaglowekStrony, TaskNameCutToTwentyTwoCharacters) {
    // 30 characters with Polish letters: cut by characters, not bytes.
    services_.input_answers.push_back("Żelbetowa ściana łącznika nr 3");
    qv_.Tytul_programu = "Kastrel 2007";
    core::Podaj_nazwe_zadania(qv_, ctx_);
    EXPECT_EQ(qv_.Nazwa_zadania, "Żelbetowa ściana łączn");
    EXPECT_EQ(qv_.Naglowek[7], qv_.Nazwa_zadania);
    ASSERT_EQ(services_.input_prompts.size(), 1u);
    EXPECT_EQ(services_.input_prompts[0], "Podaj nazwę zadania");
    // The program title as caption, the current name (none yet) proposed, centred over its window (no place
    // given), the box stopping at the 22 characters kept.
    ASSERT_EQ(services_.boxes.size(), 1u);
    EXPECT_EQ(services_.boxes[0].title, "Kastrel 2007");
    EXPECT_EQ(services_.boxes[0].default_text, "");
    EXPECT_LT(services_.boxes[0].x_twips, 0);
    EXPECT_LT(services_.boxes[0].y_twips, 0);
    EXPECT_EQ(services_.boxes[0].max_chars, 22);
}

TEST_F(NaglowekStrony, LastPageOfTheSixteenBitCounterStopsTheHeaderQuietly) {
    // 32767 + 1 does not fit the page counter: the header stops at that step, as at any run-time
    // failure; line 6 already shows the page, line 8 keeps its former text, the counter stays.
    qv_.Teksty[54] = "Strona ";
    qv_.Numer_strony = 32767;
    qv_.Naglowek[8] = "poprzednia";
    core::Naglowek_strony(qv_, ctx_, std::tm{});
    EXPECT_TRUE(qv_.Naglowek[6].ends_with("Strona 32767"));
    EXPECT_EQ(qv_.Naglowek[4], core::dashed_line());
    EXPECT_EQ(qv_.Naglowek[8], "poprzednia");
    EXPECT_EQ(qv_.Numer_strony, 32767);
}

// The box opens with the task name set, so "&Tytuł" shows it and OK keeps it.
TEST_F(NaglowekStrony, BoxOpensWithTheCurrentTaskName) {
    qv_.Nazwa_zadania = "Hala A";
    core::Podaj_nazwe_zadania(qv_, ctx_);
    ASSERT_EQ(services_.boxes.size(), 1u);
    EXPECT_EQ(services_.boxes[0].default_text, "Hala A");
    EXPECT_EQ(qv_.Nazwa_zadania, "Hala A");
    EXPECT_EQ(qv_.Naglowek[7], "Hala A");
}

TEST_F(NaglowekStrony, CancelGivesEmptyTaskName) {
    qv_.Nazwa_zadania = "stara nazwa";
    qv_.Naglowek[7] = "stara nazwa";
    services_.input_answers.push_back(std::nullopt);
    core::Podaj_nazwe_zadania(qv_, ctx_);
    EXPECT_EQ(qv_.Nazwa_zadania, "");
    EXPECT_EQ(qv_.Naglowek[7], "");
}

TEST(OdstepWydruku, MovesCurrentYDownByTwoUnitsOfTheScale) {
    ui::RecordingCanvas printer;
    printer.set_scale_mode(ui::ScaleMode::millimetres);
    printer.move_to(20, 37.5);
    core::Odstep_wydruku(printer);
    EXPECT_DOUBLE_EQ(printer.current_y(), 39.5);
    EXPECT_DOUBLE_EQ(printer.current_x(), 20);
}

TEST(PokazStezenie, ShowsTheDialogOncePerBraceLeft) {
    core::QV11 qv;
    ui::ScriptedServices services;
    core::Context ctx{".", services};
    std::string label1, label2;
    std::vector<int> left_when_shown;
    services.register_window("GL2A", [&] {
        // What the dialog's load shows in its two labels.
        label1 = qv.GL2A_etykiety[0], label2 = qv.GL2A_etykiety[1];
        left_when_shown.push_back(qv.Ile_stezen);
    });
    qv.Ile_stezen = 2;

    core::Pokaz_stezenie(qv, ctx);
    EXPECT_EQ(qv.Ile_stezen, 1);
    EXPECT_EQ(label1, "Koniec 1");
    EXPECT_EQ(label2, "Pierwsze stężenie");
    core::Pokaz_stezenie(qv, ctx);
    core::Pokaz_stezenie(qv, ctx);  // none left: nothing shown
    EXPECT_EQ(qv.Ile_stezen, 0);
    EXPECT_EQ(left_when_shown, (std::vector<int>{1, 0}));
    EXPECT_EQ(services.modal_windows.size(), 2u);
}

// The page numbers a printout takes: its first the next printed page's (a number below 1 stored by
// hand starts at 1), the next printout's after its last; past 998, the highest the configuration
// window takes, at 1 again.
TEST(NumeryStron, FirstPageAndTheNextPrintoutsFirst) {
    struct Case {
        core::Integer numer;
        int strony;
        core::Integer pierwsza, nastepna;
    };
    for (const Case& c : {Case{5, 2, 5, 7}, Case{0, 1, 1, 2}, Case{-3, 1, 1, 2}, Case{996, 2, 996, 998},
                          Case{997, 2, 997, 1}, Case{998, 1, 998, 1}, Case{12, 0, 12, 12}}) {
        SCOPED_TRACE(c.numer);
        const core::Integer pierwsza = core::first_page_number(c.numer);
        EXPECT_EQ(pierwsza, c.pierwsza);
        EXPECT_EQ(core::next_page_number(pierwsza, c.strony), c.nastepna);
    }
}

// While a printout is made the count holds its first page's number; made, the number after its
// pages; not made (cancelled, failed), the number as it was, a stored 0 included.
TEST(NumeryStron, APrintoutNotMadeLeavesTheCountAsItWas) {
    core::Integer numer = 0;
    {
        core::NumeracjaStron numeracja(numer);
        EXPECT_EQ(numeracja.first(), 1);
        EXPECT_EQ(numer, 1);
        numer = 4;  // its pages' headers move the count on as they are built
    }
    EXPECT_EQ(numer, 0);
    numer = 5;
    {
        core::NumeracjaStron numeracja(numer);
        numeracja.printed(3);
    }
    EXPECT_EQ(numer, 8);
}

}  // namespace
