// What the profile pickers record, without their window: the row of a list entry, where OK puts
// it, the family an item records in each mode, and what the close box leaves.
#include "app/pickers/profile_pick.h"

#include <gtest/gtest.h>

namespace {

using core::Slot;
using pickers::kGZ5A;
using pickers::kGZ5B;
using pickers::kGZ5C;

// Looks up a section type by its code; each code given here must be in the type table, because the
// result is dereferenced without a check.
const core::TypPrzekroju& typ(const char* kod) { return *core::find_section_type(kod); }

// Katalog.WAL as shipped: 12 24 49 59 87 94 120 149, then 18, then 42 55.
core::PoczatkiRodzin shipped_starts() { return {0, 12, 24, 49, 59, 87, 94, 120, 149, 18, 42, 55}; }

// One case of the row test: a family code, the entry's position in the list (from 0) and the row
// it should give.
struct Wiersz {
    const char* rodzina;
    int pozycja;
    int wiersz;
};

// The row is the position plus one, plus the start of the family within its catalogue file. For
// example, "dthd" at position 40 gives 41 + 149 = 190.
TEST(WierszProfilu, PositionPlusOnePlusTheFamilysStart) {
    const Wiersz przypadki[] = {
        {"dhea", 2, 3},          // a family of its own file adds nothing
        {"dhin", 0, 1},          // the first family of DHin.WAL neither
        {"dhec", 2, 3 + 12},     // Poczatki_rodzin(1)
        {"dipa", 0, 1 + 94},     // (6)
        {"dthd", 40, 41 + 149},  // (8)
        {"cnor", 5, 6},          // first of Cnor.WAL
        {"cAST", 0, 1 + 18},     // (9)
        {"kroA", 3, 4 + 42},     // (10)
        {"kroB", 0, 1 + 55},     // (11)
        {"knro", 39, 40},
    };
    // Every case runs against the shipped starts, and a failure names the family.
    for (const Wiersz& p : przypadki)
        EXPECT_EQ(pickers::row_of_entry(p.pozycja, typ(p.rodzina), shipped_starts()), p.wiersz) << p.rodzina;
}

// One case of the slot test: a picker variant, the member's code and the Przekroj slot where the
// row is stored.
struct MiejsceWiersza {
    const pickers::WariantWybieraka* wariant;
    const char* kod;
    int slot;
};

// For GZ5B, the dt codes map to slot 5 and c1, c2 and k7 map to 4, while k1, k6 and w4k1 map to 3.
// Any other code, including an empty one, maps to 4. GZ5A ignores the code.
TEST(WierszProfilu, SlotOfTheRowByTheMembersCode) {
    const MiejsceWiersza przypadki[] = {
        {&kGZ5B, "w2dt", 5},
        {&kGZ5B, "w3dt", 5},
        {&kGZ5B, "w2c1", 4},
        {&kGZ5B, "w2c2", 4},
        {&kGZ5B, "w2k7", 4},
        {&kGZ5B, "w2k1", 3},
        {&kGZ5B, "w2k6", 3},
        {&kGZ5B, "w4k1", 3},
        {&kGZ5B, "dtss", 4},  // any other code
        {&kGZ5B, "", 4},
        // GZ5A: always slot 4, whatever the code holds.
        {&kGZ5A, "skdw", 4},
        {&kGZ5A, "w2dt", 4},
        {&kGZ5A, "w2k1", 4},
    };
    for (const MiejsceWiersza& p : przypadki)
        EXPECT_EQ(pickers::row_slot(*p.wariant, p.kod), p.slot) << p.wariant->nazwa << " " << p.kod;
}

// One mode of record_family: the state before the call, then the code, the slots and the girder
// code expected after it.
struct Rodzina {
    const char* nazwa;
    // The state before the item
    double rodzaj;
    double slot2;
    const char* kod;
    core::Integer wybor_rygla;
    const char* rodzina;
    // and after it.
    const char* kod_po;
    std::array<double, 4> sloty_3_do_5;  // Przekroj(3), (4), (5); the last entry: Dane_rygla(3)
    const char* kod_rygla_po;
};

// In member mode the family lands in one of slots 3 to 5, and some cases also rewrite the code.
// For example, "ceko" with welded kind 33 turns "sksc" into "skcw" and puts 3 in slot 3. With
// Wybor_rygla 1, the value goes to Dane_rygla(3) instead, the girder code is set, and the member
// slots stay 0.
TEST(RodzinaProfilu, EachModeRecordsTheFamilyInItsPlace) {
    const Rodzina przypadki[] = {
        {"I branches", 3, 4, "w2dt", 0, "dhaa", "w2dt", {1, 6, 0, 0}, ""},
        {"channel branches", 3, 6, "w2c1", 0, "cnop", "w2c1", {2, 0, 0, 0}, ""},
        {"channel tube 13", 2, 13, "skcw", 0, "cnor", "skcw", {1, 0, 0, 0}, ""},
        {"channel tube 33", 2, 33, "sksc", 0, "ceko", "skcw", {3, 0, 0, 0}, ""},
        {"channel tube 34", 2, 34, "sksc", 0, "crow", "skcz", {4, 0, 0, 0}, ""},
        {"channel box", 2, 0, "sksc", 0, "cAST", "sksc", {1, 0, 0, 0}, ""},
        {"I tube 35", 2, 35, "krtw", 0, "dwbs", "skdw", {9, 0, 0, 0}, ""},
        {"I cross", 2, 13, "skcw", 0, "dheb", "krtw", {4, 0, 0, 0}, ""},
        {"angles w2k7 equal", 3.4, 12, "w2k7", 0, "kroA", "w2k7", {1, 0, 0, 0}, ""},
        {"angles w2k7 unequal", 3.4, 12, "w2k7", 0, "knro", "w2k7", {2, 0, 0, 0}, ""},
        {"angles w2k1", 3.4, 13, "w2k1", 0, "kroB", "w2k1", {0, 0, 0, 0}, ""},
        {"girder I", 3, 4, "w2dt", 1, "dipa", "w2dt", {0, 0, 0, 9}, "krtw"},
        {"girder channels", 2, 13, "skcw", 1, "cnor", "skcw", {0, 0, 0, 1}, "sksc"},
    };
    // Each case starts from a fresh QV11, so no slot carries over from the case before.
    for (const Rodzina& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        core::QV11 qv;
        // The kind is stored as a real (3.4 for angles), and the welded kind in slot 2 as an
        // integer.
        qv.Przekroj[1] = Slot::real(p.rodzaj);
        qv.Przekroj[2] = Slot::integer(static_cast<long>(p.slot2));
        qv.Typ_przekroju = p.kod;
        qv.Wybor_rygla = p.wybor_rygla;
        pickers::record_family(qv, typ(p.rodzina));
        EXPECT_EQ(qv.Typ_przekroju, p.kod_po);
        for (int k = 3; k <= 5; ++k)
            EXPECT_EQ(qv.Przekroj[static_cast<std::size_t>(k)].value(),
                      p.sloty_3_do_5[static_cast<std::size_t>(k - 3)])
                << "slot " << k;
        EXPECT_EQ(qv.Dane_rygla[3], p.sloty_3_do_5[3]);
        EXPECT_EQ(qv.Kod_rygla, p.kod_rygla_po);
        EXPECT_EQ(qv.Przekroj[2].value(), p.slot2);  // the welded kind is read, never written
    }
}

// In GZ5B mode, OK stores row 16 in slot 5, keeps the entry as the profile name, and returns the
// prefix followed by the entry. The girder code and data stay as they were.
TEST(WyborProfilu, OkInMemberModeTouchesNoGirderAndTheOtherWayRound) {
    core::QV11 qv;
    qv.Typ_przekroju = "w2dt";
    qv.Przedrostek_nazwy = "2-gałęziowy z ";
    qv.Kod_rygla = "dhea";
    qv.Dane_rygla[4] = 7;
    EXPECT_EQ(pickers::accept_profile(qv, kGZ5B, 16, " HEA 200", "stary"), "2-gałęziowy z HEA 200");
    EXPECT_EQ(qv.Przekroj[5], Slot::integer(16));
    EXPECT_EQ(qv.Nazwa_profilu, " HEA 200");
    EXPECT_EQ(qv.Dane_rygla[4], 7);
    EXPECT_EQ(qv.Kod_rygla, "dhea");

    // In GZ5C mode, OK stores the row in Dane_rygla(4) and resets Wybor_rygla to 0. The caption
    // comes from the girder code ("sksc" gives "Skrzynka z ", "krtw" gives "Krzyżak z "). The
    // member's name and slot 5 stay as they were.
    core::QV11 r;
    r.Typ_przekroju = "w2dt";
    r.Nazwa_profilu = "HEB 300";
    r.Wybor_rygla = 1;
    r.Kod_rygla = "sksc";
    EXPECT_EQ(pickers::accept_profile(r, kGZ5C, 19, "C 50", "Wybierz:"), "Skrzynka z C 50");
    EXPECT_EQ(r.Dane_rygla[4], 19);
    EXPECT_EQ(r.Wybor_rygla, 0);
    EXPECT_EQ(r.Nazwa_profilu, "HEB 300");
    EXPECT_TRUE(r.Przekroj[5].empty());
    r.Wybor_rygla = 1;
    r.Kod_rygla = "krtw";
    EXPECT_EQ(pickers::accept_profile(r, kGZ5C, 3, "IPE 80", ""), "Krzyżak z IPE 80");
    // Any other code keeps the caption and appends the entry.
    r.Wybor_rygla = 1;
    r.Kod_rygla = "dipa";
    EXPECT_EQ(pickers::accept_profile(r, kGZ5C, 3, "IPE 80", "Krzyżak z "), "Krzyżak z IPE 80");
}

// In GZ5B mode, the close box zeroes the slot the code maps to (slot 3 for w2k1) and clears the
// name, so no profile counts as chosen.
TEST(WyborProfilu, CloseBoxLeavesNoProfileTheUserDidNotPick) {
    core::QV11 qv;
    qv.Typ_przekroju = "w2k1";
    qv.Przekroj[3] = Slot::integer(12);  // a profile picked before
    qv.Nazwa_profilu = "L40x40x4";
    pickers::cancel_profile(qv, kGZ5B);
    EXPECT_EQ(qv.Przekroj[3], Slot::integer(0));
    EXPECT_TRUE(qv.Nazwa_profilu.empty());
    EXPECT_FALSE(core::profile_chosen(typ("w2k1"), qv.Przekroj));

    // In GZ5C mode, the close box zeroes Dane_rygla(4) and resets Wybor_rygla, but leaves the
    // member's slot alone.
    core::QV11 r;
    r.Wybor_rygla = 1;
    r.Dane_rygla[3] = 9;
    r.Dane_rygla[4] = 5;
    r.Przekroj[4] = Slot::integer(3);
    pickers::cancel_profile(r, kGZ5C);
    EXPECT_EQ(r.Dane_rygla[4], 0);
    EXPECT_EQ(r.Wybor_rygla, 0);
    EXPECT_EQ(r.Przekroj[4], Slot::integer(3));  // the member untouched
}

}  // namespace
