#include "app/report/report_header.h"

#include <gtest/gtest.h>

#include "ui/scripted_services.h"

namespace {

// The task name a printout or document goes on with: asked for only when there is none and the
// member was not handed over; nothing else of the header is built and no page number is taken
// before a page is printed.
TEST(NazwaZadania, AskedForOnlyWhenThereIsNone) {
    struct Case {
        const char* name;
        int tryb;
        const char* nazwa;
        std::size_t pytania;
        const char* linia7;
    };
    const Case cases[] = {
        {"EmptyAsks", 0, "", 1, "Hala A"},
        {"GivenStays", 0, "Hala B", 0, "stary"},
        {"HandedOverCopiesItsOwn", 1, "Pręt 12 / zestaw 3", 0, "Pręt 12 / zestaw 3"},
        {"HandedOverEvenEmpty", 1, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::QV11 qv;
        ui::ScriptedServices services;
        core::Context ctx{".", services};
        qv.Tryb_pracy = c.tryb;
        qv.Nazwa_zadania = c.nazwa;
        qv.Naglowek[7] = "stary";
        qv.Numer_strony = 4;
        services.input_answers.push_back("Hala A");
        report::prepare_task_name(qv, ctx);
        EXPECT_EQ(services.input_prompts.size(), c.pytania);
        EXPECT_EQ(qv.Naglowek[7], c.linia7);
        EXPECT_TRUE(qv.Naglowek[6].empty());
        EXPECT_EQ(qv.Numer_strony, 4);
    }
}

}  // namespace
