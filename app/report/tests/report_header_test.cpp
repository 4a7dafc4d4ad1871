#include "app/report/report_header.h"

#include <gtest/gtest.h>

#include "app/core/page_header.h"
#include "ui/scripted_services.h"

namespace {

class NaglowekRaportu : public ::testing::Test {
protected:
    NaglowekRaportu() {
        qv_.Teksty[68] = "Kastrel 2007 ";
        qv_.Teksty[69] = "- wyniki";
        qv_.Teksty[54] = "Strona ";
        qv_.Numer_strony = 4;
        now_.tm_mday = 5;
        now_.tm_mon = 2;
        now_.tm_year = 107;
        now_.tm_hour = 9;
        now_.tm_min = 4;
    }
    core::QV11 qv_;
    ui::ScriptedServices services_;
    core::Context ctx_{".", services_};
    std::tm now_{};
};

TEST_F(NaglowekRaportu, EmptyTaskNameAsksAndBuilds) {
    services_.input_answers.push_back("Hala A");
    report::przygotuj_naglowek(qv_, ctx_, now_);
    EXPECT_EQ(services_.input_prompts.size(), 1u);
    EXPECT_EQ(qv_.Naglowek[7], "Hala A");
    EXPECT_TRUE(qv_.Naglowek[6].ends_with("Strona 4"));  // the number before the advance
    EXPECT_EQ(qv_.Numer_strony, 5);
}

TEST_F(NaglowekRaportu, TaskNameAlreadySetKeepsTheLastHeader) {
    qv_.Nazwa_zadania = "Hala A";
    qv_.Naglowek[4] = core::dashed_line();
    qv_.Naglowek[6] = "earlier build, page 2";
    qv_.Naglowek[7] = "Hala A";
    report::przygotuj_naglowek(qv_, ctx_, now_);
    EXPECT_TRUE(services_.input_prompts.empty());
    EXPECT_EQ(qv_.Naglowek[6], "earlier build, page 2");
    EXPECT_EQ(qv_.Numer_strony, 4);
}

// A task name that came without a header (none built yet, or built for another name): the header
// is built for it now, without asking.
TEST_F(NaglowekRaportu, TaskNameWithoutItsHeaderGetsOne) {
    struct Case {
        const char* nazwa;
        std::string regula, linia7;
    };
    for (const Case& c :
         {Case{"NeverBuilt", "", ""}, Case{"BuiltForAnotherName", core::dashed_line(), "Hala B"}}) {
        SCOPED_TRACE(c.nazwa);
        qv_.Nazwa_zadania = "Hala A";
        qv_.Naglowek[4] = c.regula;
        qv_.Naglowek[7] = c.linia7;
        qv_.Numer_strony = 4;
        report::przygotuj_naglowek(qv_, ctx_, now_);
        EXPECT_TRUE(services_.input_prompts.empty());
        EXPECT_EQ(qv_.Naglowek[4], core::dashed_line());
        EXPECT_EQ(qv_.Naglowek[8], core::dashed_line());
        EXPECT_EQ(qv_.Naglowek[7], "Hala A");
        EXPECT_TRUE(qv_.Naglowek[6].starts_with("05/03/07     09:04")) << qv_.Naglowek[6];
        EXPECT_TRUE(qv_.Naglowek[6].ends_with("Strona 4"));
        EXPECT_EQ(qv_.Numer_strony, 5);
    }
}

TEST_F(NaglowekRaportu, HandedOverMemberAlwaysRebuildsWithItsOwnName) {
    qv_.Tryb_pracy = 1;
    qv_.Nazwa_zadania = "Pręt 12 / zestaw 3";
    qv_.Naglowek[7] = "stary";
    report::przygotuj_naglowek(qv_, ctx_, now_);
    EXPECT_TRUE(services_.input_prompts.empty());
    EXPECT_EQ(qv_.Naglowek[7], "Pręt 12 / zestaw 3");
    EXPECT_EQ(qv_.Numer_strony, 5);
}

}  // namespace
