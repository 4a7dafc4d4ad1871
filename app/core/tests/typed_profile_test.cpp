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

}  // namespace
