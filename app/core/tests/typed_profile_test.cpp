// A typed profile name and the list entry it names.
#include "app/core/typed_profile.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryNamed, BlanksAndLetterCaseAsideAndNothingElse) {
    // The lists as the catalogues give them: a leading blank, two blanks, a lower-case x.
    const std::vector<std::string> hea{" HEA 100", " HEA 120", " HEA 160"};
    const std::vector<std::string> hp{"HP 200x43", "HP  200x53", "HP 305x110"};
    struct Case {
        const char* name;
        const std::vector<std::string>& lista;
        const char* tekst;
        int biezaca;
        int pozycja;
    };
    const Case cases[] = {
        {"TheEntryItself", hea, " HEA 160", -1, 2},
        {"WithoutBlanks", hea, "HEA160", -1, 2},
        {"LowerCaseAndTabs", hea, "\thea  160 ", -1, 2},
        {"TwoBlanksInTheEntry", hp, "hp 200X53", -1, 1},
        {"AnotherChoiceShown", hea, "HEA 120", 2, 1},
        // "HEA 16" is no entry, though it begins one; nor is a longer name that begins with one.
        {"PartOfAName", hea, "HEA 16", -1, -1},
        {"MoreThanAName", hea, "HEA 1600", -1, -1},
        {"OtherDigits", hp, "HP 305x11", -1, -1},
        {"Empty", hea, "", -1, -1},
        {"BlanksAlone", hea, "   ", 0, -1},
        {"ChoiceOutsideTheList", hea, "HEA 100", 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::entry_named(c.lista, c.tekst, c.biezaca), c.pozycja) << c.name;
}

TEST(EntryNamed, OfEntriesSharingANameTheOneShownAsChosen) {
    const std::vector<std::string> lista{"L 50x50x5", "L 60x60x6", "L 50x50x5"};
    EXPECT_EQ(core::entry_named(lista, "l50x50x5", 2), 2);
    EXPECT_EQ(core::entry_named(lista, "l50x50x5", 1), 0);
    EXPECT_EQ(core::entry_named(lista, "l50x50x5"), 0);
    EXPECT_EQ(core::entry_named({}, "L 50x50x5"), -1);
}

// The steel list as the main window fills it, with a tube's pipe steels.
const std::vector<std::string> kStale{"St0S",
                                      "St3SX,St3SY,St3S,St3V,St3W",
                                      "St4VX,St4VY,St4V,St4W",
                                      "18G2,18G2A",
                                      "18G2AV",
                                      "10HA - walcowana na zimno",
                                      "10H,10HA-walcow. na gorąco",
                                      "12HIJA,12PJA-walc. na zimno",
                                      "10HNAP - walcow. na gorąco",
                                      "10HAV - walcow. na gorąco",
                                      "inna stal",
                                      "R",
                                      "R35",
                                      "R45",
                                      "12X"};

TEST(GradesOfSteelEntry, TheDesignationsBeforeTheDescription) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(core::grades_of_steel_entry("St3SX,St3SY,St3S,St3V,St3W"),
              (V{"St3SX", "St3SY", "St3S", "St3V", "St3W"}));
    EXPECT_EQ(core::grades_of_steel_entry("18G2,18G2A"), (V{"18G2", "18G2A"}));
    EXPECT_EQ(core::grades_of_steel_entry("10HA - walcowana na zimno"), V{"10HA"});
    EXPECT_EQ(core::grades_of_steel_entry("10H,10HA-walcow. na gorąco"), (V{"10H", "10HA"}));
    EXPECT_EQ(core::grades_of_steel_entry("12HIJA,12PJA-walc. na zimno"), (V{"12HIJA", "12PJA"}));
    EXPECT_EQ(core::grades_of_steel_entry("R35"), V{"R35"});
    EXPECT_EQ(core::grades_of_steel_entry(""), V{});
}

// A typed text names the steel entry whose text or grade it spells, blanks and letter case aside,
// and only that: no grade is a part of another's name ("18G2A" is not "18G2AV", "10H" not
// "10HA"), and a grade two entries name (10HA) names the one shown as chosen or none.
TEST(SteelEntryNamed, TheEntryOfTheGradeTypedOrNone) {
    struct Case {
        const char* tekst;
        int biezaca;
        int pozycja;
    };
    const Case cases[] = {
        {"18G2A", 1, 3},
        {"18g2", -1, 3},
        {"18G2AV", 1, 4},
        {"10H", 1, 6},
        {"St3V", 3, 1},
        {" st3 w ", -1, 1},
        {"St4W", -1, 2},
        {"12PJA", -1, 7},
        {"10HNAP", -1, 8},
        {"10HAV", -1, 9},
        {"12X", -1, 14},
        {"r", -1, 11},
        {"18G2,18G2A", 0, 3},  // an entry's whole text
        {"10hnap - walcow. na gorąco", -1, 8},
        {"inna stal", -1, 10},
        {"10HA", 5, 5},
        {"10HA", 6, 6},
        {"10HA", 1, -1},
        {"10HA", -1, -1},
        {"18G2A", 99, 3},  // a choice outside the list
        // No grade: parts of names, names of no entry, the description.
        {"18G", 3, -1},
        {"St3", 1, -1},
        {"10", -1, -1},
        {"S355", 1, -1},
        {"walcowana na zimno", -1, -1},
        {"St3S,St3V", 1, -1},
        {"", 1, -1},
        {"  ", 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::steel_entry_named(kStale, c.tekst, c.biezaca), c.pozycja)
            << c.tekst << " " << c.biezaca;
}

// The names completion leaves as typed: every name an entry goes by, of one entry or of two.
TEST(SpellsAName, WholeNamesOfTheListsRule) {
    EXPECT_TRUE(core::spells_a_name(kStale, "18G2A", core::NazwyListy::Gatunki));
    EXPECT_TRUE(core::spells_a_name(kStale, "10ha", core::NazwyListy::Gatunki));
    EXPECT_FALSE(core::spells_a_name(kStale, "18G2", core::NazwyListy::Wpisy));  // a profile list's rule
    EXPECT_TRUE(core::spells_a_name(kStale, "18G2, 18G2A", core::NazwyListy::Wpisy));
    EXPECT_TRUE(core::spells_a_name(kStale, "18G2A V", core::NazwyListy::Gatunki));  // 18G2AV
    EXPECT_FALSE(core::spells_a_name(kStale, "10HN", core::NazwyListy::Gatunki));
    EXPECT_FALSE(core::spells_a_name(kStale, "", core::NazwyListy::Gatunki));
}

}  // namespace
