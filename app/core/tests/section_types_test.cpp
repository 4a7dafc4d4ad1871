#include "app/core/section_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/katalog.h"
#include "app/core/section_derivation.h"
#include "app/core/tests/dimension_symbols.h"

namespace {

TEST(TypyPrzekrojow, SixtyFourDistinctCodesInTheirShapeGroups) {
    // Membership copied from the group table, independently of the code table.
    const std::map<int, std::vector<std::string>> groups = {
        {1, {"tnor", "tnop", "tipe", "theb", "twys", "teos"}},
        {2, {"krow", "kroA", "kroB", "knro", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6", "w2k7"}},
        {3,
         {"cnor", "cAST", "cnop", "ceko", "crow", "rura", "rurp", "krz1", "krz2", "krtw", "krts", "krt2",
          "cspw"}},
        {4, {"w2dt", "w3dt", "w2ds", "w3ds"}},
        {5, {"w2c1", "w2c2"}},
        {6, {"w4k1", "wrur", "w4ru", "w4kw"}},
        {7, {"dnor", "dnop", "dipe", "dheb", "dhea", "dhaa", "dhem", "dhlx", "dhin", "dhec", "dwuw", "dwbs",
             "djis", "dbs2", "dipa", "dthp", "dthd", "dtss", "dtsn", "skrz", "sksc", "skcw", "skcz", "skdw"}},
    };
    std::set<std::string> codes;
    for (const auto& t : core::section_types()) codes.insert(std::string(t.kod));
    EXPECT_EQ(codes.size(), 64u);
    EXPECT_EQ(core::section_types().size(), 64u);
    std::size_t listed = 0;
    for (const auto& [group, members] : groups) {
        for (const auto& code : members) {
            const core::TypPrzekroju* t = core::find_section_type(code);
            ASSERT_NE(t, nullptr) << code;
            EXPECT_EQ(t->grupa, group) << code;
            ++listed;
        }
    }
    EXPECT_EQ(listed, 64u);
}

TEST(TypyPrzekrojow, CodesAreExactAndCaseSensitive) {
    EXPECT_NE(core::find_section_type("cAST"), nullptr);
    EXPECT_EQ(core::find_section_type("cast"), nullptr);
    EXPECT_EQ(core::find_section_type("CAST"), nullptr);
    EXPECT_EQ(core::find_section_type(""), nullptr);
}

// The multi-branch members: nine of channels, I-sections and tubes (kind 3) and eight of angles
// (kind 3.4).
TEST(TypyPrzekrojow, MultiBranchMembers) {
    std::vector<std::string> found;
    for (const core::TypPrzekroju& t : core::section_types())
        if (core::multi_branch_member(t.kod)) found.emplace_back(t.kod);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"w2c1", "w2c2", "w2ds", "w2dt", "w2k1", "w2k2", "w2k3", "w2k4",
                                               "w2k5", "w2k6", "w2k7", "w3ds", "w3dt", "w4k1", "w4kw", "w4ru",
                                               "wrur"}));
    EXPECT_FALSE(core::multi_branch_member(""));
    EXPECT_FALSE(core::multi_branch_member("W2DT"));
}

// The axes the properties are given in: a rolled angle's own axes, the axis of a cross of two
// angles, the usual x and y for an I-section and for a code the table does not hold.
TEST(TypyPrzekrojow, AxesOfTheProperties) {
    EXPECT_EQ(core::osie_przekroju("krow"), core::Osie::Katownika);
    EXPECT_EQ(core::osie_przekroju("w2k7"), core::Osie::KrzyzaKatownikow);
    EXPECT_EQ(core::osie_przekroju("dipe"), core::Osie::Zwykle);
    EXPECT_EQ(core::osie_przekroju(""), core::Osie::Zwykle);
}

struct FileCodeCase {
    const char* name;
    const char* read;
    const char* kept;  // "" = no section
};
void PrintTo(const FileCodeCase& c, std::ostream* os) { *os << c.name; }

class KodZPliku : public ::testing::TestWithParam<FileCodeCase> {};

TEST_P(KodZPliku, OnlyTableCodesSurvive) {
    EXPECT_EQ(core::code_from_file(GetParam().read), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KodZPliku,
    ::testing::Values(FileCodeCase{"Known", "dheb", "dheb"}, FileCodeCase{"Capitals", "kroB", "kroB"},
                      FileCodeCase{"WrongCase", "DHEB", ""}, FileCodeCase{"TrailingBlank", "dheb ", ""},
                      FileCodeCase{"PathInCode", "../../x", ""}, FileCodeCase{"Empty", "", ""},
                      FileCodeCase{"Unknown", "dxyz", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypyPrzekrojow, FileNamesOnlyFromTableCodes) {
    EXPECT_EQ(core::catalogue_file("dheb"), "DHEB.WAL");
    EXPECT_EQ(core::catalogue_file("knro"), "KNRO.WAL");
    EXPECT_EQ(core::catalogue_file("djis"), "DHin.WAL");
    EXPECT_EQ(core::catalogue_file("cAST"), "Cnor.WAL");
    EXPECT_EQ(core::catalogue_file("kroB"), "Krow.WAL");
    EXPECT_EQ(core::catalogue_file("rura"), std::nullopt);
    EXPECT_EQ(core::catalogue_file("../a"), std::nullopt);
    EXPECT_EQ(core::type_picture_file("rura"), "QVrura.bmp");
    EXPECT_EQ(core::type_picture_file("krt2"), "QVkrt2.bmp");
    EXPECT_EQ(core::type_picture_file("dheb"), std::nullopt);
    // The welded codes without a picture file of their own: sksc and krtw show none, skcw, skcz,
    // skdw and cspw an image of the window (picture marker "999").
    for (const char* kod : {"sksc", "krtw", "skcw", "skcz", "skdw", "cspw"})
        EXPECT_EQ(core::type_picture_file(kod), std::nullopt) << kod;
    EXPECT_EQ(core::type_picture_file("../../etc/passwd"), std::nullopt);
}

TEST(GrupyPrzekrojow, ForcesOfEachGroup) {
    const auto tees = core::group_forces(1);
    ASSERT_TRUE(tees);
    EXPECT_TRUE(tees->N && tees->Mx && tees->Vy);
    EXPECT_FALSE(tees->My || tees->Vx || tees->sila_na_srodnik);
    const auto angles = core::group_forces(2);
    EXPECT_TRUE(angles->N);
    EXPECT_FALSE(angles->Mx || angles->My || angles->Vx || angles->Vy);
    EXPECT_FALSE(core::group_forces(4)->Vx);
    EXPECT_FALSE(core::group_forces(5)->Vy);
    EXPECT_FALSE(core::group_forces(6)->Vx || core::group_forces(6)->Vy);
    // Only group 7 offers the point load on the web.
    for (int g = 1; g <= 6; ++g) {
        EXPECT_FALSE(core::group_forces(g)->sila_na_srodnik) << g;
    }
    EXPECT_TRUE(core::group_forces(7)->sila_na_srodnik);
    EXPECT_FALSE(core::group_forces(0));
    EXPECT_FALSE(core::group_forces(8));
}

// ---- The whole table, code by code ----

namespace table {

using core::RodzajPrzekroju;
using core::TypPrzekroju;

// Family starts of the catalogue index, equal to the fixed record limits the hand-over uses for
// DHin.WAL, so that both ways of finding a family agree.
core::PoczatkiRodzin family_starts() {
    core::PoczatkiRodzin p{};
    const core::Integer starts[] = {0, 12, 24, 49, 59, 87, 94, 120, 149, 10, 20, 33};
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = starts[k];
    return p;
}

// The section parameters a type is stored with, as the menus, buttons and validation write them,
// with the first record of a rolled family and a chosen branch profile.
core::QV11 stored(const TypPrzekroju& t, bool napr, bool przewiazki) {
    core::QV11 qv;
    qv.Poczatki_rodzin = family_starts();
    const core::SlotyZapisu s = core::slots_of(t, napr, przewiazki);
    qv.Przekroj[1] = core::Slot::real(s.rodzaj);
    qv.Przekroj[2] = core::Slot::integer(s.numer);
    qv.Przekroj[3] = core::Slot::real(s.slot3);
    if (t.rodzaj == RodzajPrzekroju::Walcowany) {
        const int start = t.katalog.slot_poczatku > 0 ? qv.Poczatki_rodzin[t.katalog.slot_poczatku] : 0;
        qv.Przekroj[4] = core::Slot::integer(start + 1);
    }
    return qv;
}

TEST(TabelaTypow, EveryCodeGoesToItsSlotsAndBack) {
    for (const TypPrzekroju& t : core::section_types()) {
        for (const bool napr : {true, false}) {
            for (const bool przewiazki : {true, false}) {
                SCOPED_TRACE(std::string(t.kod) + (napr ? " stresses" : "") +
                             (przewiazki ? " battens" : " lacing"));
                const core::WynikTypu w = core::derive_type(stored(t, napr, przewiazki));
                EXPECT_EQ(w.kod, t.kod);
                ASSERT_TRUE(w.grupa);
                EXPECT_EQ(*w.grupa, t.grupa);
            }
        }
    }
}

// The kept section's slots as an acceptance leaves them: the type's own, a picked profile from the
// first family of its picker's shape (the I-sections of IPE, a family number no welded branch
// number equals) and the welded branches' number.
std::array<core::Slot, 17> kept_slots(const TypPrzekroju& t, bool napr, bool przewiazki) {
    core::QV11 qv = stored(t, napr, przewiazki);
    const core::ProfilCzlonu& p = t.profil;
    if (p.slot_rekordu > 0) qv.Przekroj[static_cast<std::size_t>(p.slot_rekordu)] = core::Slot::integer(1);
    if (p.slot_rodziny > 0) {
        const core::Integer rodzina = p.wybierak == core::Wybierak::Dwuteowniki ? 3 : 1;
        qv.Przekroj[static_cast<std::size_t>(p.slot_rodziny)] = core::Slot::integer(rodzina);
    }
    if (t.sloty.galaz.slot > 0)
        qv.Przekroj[static_cast<std::size_t>(t.sloty.galaz.slot)] =
            core::Slot::integer(core::welded_number(t.sloty.galaz.numer, napr, true));
    return qv.Przekroj;
}

// Without the configuration's code, the kept slots name their type and no other.
TEST(TabelaTypow, KeptSlotsNameTheirTypeAlone) {
    for (const TypPrzekroju& t : core::section_types()) {
        for (const bool napr : {true, false}) {
            for (const bool przewiazki : {true, false}) {
                SCOPED_TRACE(std::string(t.kod) + (napr ? " stresses" : "") +
                             (przewiazki ? " battens" : " lacing"));
                const TypPrzekroju* typ =
                    core::type_named_by_slots(kept_slots(t, napr, przewiazki), family_starts());
                ASSERT_NE(typ, nullptr);
                EXPECT_EQ(typ->kod, t.kod);
            }
        }
    }
}

// Slots that name no type, or two, name none: the kept section is then not restored.
TEST(TabelaTypow, KeptSlotsThatNameNoneOrTwoTypesNameNone) {
    struct Przypadek {
        const char* nazwa;
        std::vector<double> sloty;
    };
    const Przypadek przypadki[] = {
        {"no section", {0, 0, 0, 0}},
        {"rolled record 0", {1, 1, 3, 0}},
        {"unknown rolled family", {1, 1, 77, 1}},
        {"unknown welded number", {2, 19, 30, 20}},
        {"member of an unknown arrangement", {3, 99, 1, 3, 1}},
        {"member of angles kept as kind 3", {3, 13, 1}},
        {"two-branch I member without its profile", {3, 3, 1, 0, 0}},
        // Slot 4 = 1: dnor branches (w2dt), or welded branches with welding stresses (w2ds), whose
        // height of 5 cm also reads as a record.
        {"rolled or welded I branches", {3, 3, 0.1, 1, 5, 20, 1.2, 0.8, 300}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::array<core::Slot, 17> sloty{};
        for (std::size_t i = 0; i < p.sloty.size(); ++i) sloty[i + 1] = core::Slot::real(p.sloty[i]);
        EXPECT_EQ(core::type_named_by_slots(sloty, family_starts()), nullptr);
        if (std::string_view(p.nazwa) == "rolled or welded I branches") {
            EXPECT_TRUE(core::slots_name_type(*core::find_section_type("w2dt"), sloty, family_starts()));
            EXPECT_TRUE(core::slots_name_type(*core::find_section_type("w2ds"), sloty, family_starts()));
        }
    }
    // The angle L 45x45x5 (record 3 of the equal angles) is an angle, not IPE 120 (record 3 of IPE).
    std::array<core::Slot, 17> katownik{};
    for (std::size_t i = 1; i <= 4; ++i) katownik[i] = core::Slot::integer(std::array{1, 4, 1, 3}[i - 1]);
    ASSERT_NE(core::type_named_by_slots(katownik, family_starts()), nullptr);
    EXPECT_EQ(core::type_named_by_slots(katownik, family_starts())->kod, "krow");
    katownik[4] = core::Slot::integer(45);  // past the PN/DIN/EN rows: the DIN/EN family
    EXPECT_EQ(core::type_named_by_slots(katownik, family_starts())->kod, "kroB");
}

TEST(TabelaTypow, SlotMapWritesWhatTheWeldedAndMemberTablesGive) {
    // Welded: n with welding residual stresses, n + 20 without; dtsn, krz1, teos always n + 20.
    EXPECT_EQ(core::slots_of(*core::find_section_type("rura"), true, true).numer, 3);
    EXPECT_EQ(core::slots_of(*core::find_section_type("rura"), false, true).numer, 23);
    EXPECT_EQ(core::slots_of(*core::find_section_type("dtsn"), true, true).numer, 22);
    EXPECT_EQ(core::slots_of(*core::find_section_type("krz1"), true, true).numer, 24);
    EXPECT_EQ(core::slots_of(*core::find_section_type("teos"), true, true).numer, 26);
    EXPECT_EQ(core::slots_of(*core::find_section_type("cspw"), false, true).numer, 36);
    // Members: battens and lacing; wrur lacing only, w2k7 battens only.
    EXPECT_EQ(core::slots_of(*core::find_section_type("w2dt"), false, true).numer, 3);
    EXPECT_EQ(core::slots_of(*core::find_section_type("w2dt"), false, false).numer, 4);
    EXPECT_EQ(core::slots_of(*core::find_section_type("wrur"), false, true).numer, 11);
    EXPECT_EQ(core::slots_of(*core::find_section_type("w2k7"), false, false).numer, 12);
    EXPECT_EQ(core::slots_of(*core::find_section_type("w4kw"), false, false).numer, 28);
    EXPECT_DOUBLE_EQ(core::slots_of(*core::find_section_type("w2k1"), false, true).rodzaj, 3.4);
    EXPECT_DOUBLE_EQ(core::slots_of(*core::find_section_type("w3ds"), false, true).slot3, 0.1);
}

// Every fact the type has is there, and consistent with the others.
TEST(TabelaTypow, EveryTypeHasTheFactsOfItsKind) {
    std::set<std::pair<int, int>> buttons;
    std::set<std::string> menus;
    std::set<int> welded_numbers;
    for (const TypPrzekroju& t : core::section_types()) {
        SCOPED_TRACE(std::string(t.kod));
        EXPECT_EQ(t.kod.size(), 4u);
        EXPECT_TRUE(core::group_forces(t.grupa));
        EXPECT_GE(t.ile_wymiarow, 1);
        EXPECT_EQ(core::code_from_file(t.kod), t.kod);
        EXPECT_GE(t.galezie, 1);
        if (t.okno.przycisk >= 0) {
            EXPECT_TRUE(buttons.insert({static_cast<int>(t.rodzaj), t.okno.przycisk}).second);
        }
        if (!t.okno.menu.empty()) {
            EXPECT_TRUE(menus.insert(std::string(t.okno.menu)).second);
        }
        // A type chosen by a button or menu item can be chosen; every one has a help topic set
        // by its choice or its restore.
        EXPECT_TRUE(t.okno.przycisk >= 0 || !t.okno.menu.empty());
        EXPECT_TRUE(t.okno.pomoc_wyboru > 0 || t.okno.pomoc_odtworzenia > 0 ||
                    t.rodzaj == RodzajPrzekroju::Walcowany);

        if (t.rodzaj == RodzajPrzekroju::Walcowany) {
            EXPECT_GE(t.katalog.ksztalt, 1);
            EXPECT_LE(t.katalog.ksztalt, 4);
            EXPECT_GE(t.katalog.rodzina, 1);
            EXPECT_TRUE(core::catalogue_file(t.kod));
            EXPECT_EQ(t.kontrola, core::Kontrola::Profil);
            EXPECT_FALSE(t.katalog.lista_menu.etykieta.empty());
            EXPECT_GT(t.katalog.lista_menu.n, 0);
            EXPECT_GT(t.katalog.lista_menu.szerokosc_twips, 0);
            EXPECT_FALSE(t.katalog.lista_odtworzenia.etykieta.empty());
            EXPECT_GT(t.katalog.lista_odtworzenia.n, 0);
            EXPECT_TRUE(t.pola.empty());
            EXPECT_EQ(t.raport.opis, core::OpisRaportu::Nazwa);
            // A family of a combined file says where its rows are.
            if (!t.katalog.plik.empty()) {
                EXPECT_TRUE(t.katalog.slot_konca > 0 || t.katalog.ile_wierszy != 0) << "rows of the family";
            }
            // I-sections, channels and angles may be members' profiles: the pickers list them, and
            // the restore names a kept one from that list.
            if (t.katalog.ksztalt != 3) {
                EXPECT_FALSE(t.katalog.wybierak.pozycja.empty());
                EXPECT_GT(t.katalog.wybierak.lista.n, 0);
            }
            continue;
        }
        EXPECT_FALSE(core::catalogue_file(t.kod));
        EXPECT_NE(t.kontrola, core::Kontrola::Profil);
        // Dimension boxes: places ascending, a caption, a section parameter and, for a box of a
        // plate or tube kept in cm, a limit of the configuration's twenty.
        int place = -1;
        for (const core::PoleWymiaru& p : t.pola) {
            EXPECT_GT(p.miejsce, place);
            place = p.miejsce;
            EXPECT_LE(p.miejsce, 7);
            EXPECT_FALSE(p.podpis.empty());
            EXPECT_GE(p.slot_przekroju, 3);
            EXPECT_LE(p.slot_przekroju, 16);
            EXPECT_GE(p.limit, 0);
            EXPECT_LE(p.limit, 20);
            if (p.w_mm) {
                EXPECT_EQ(p.limit, 0) << "a branch spacing has no limit of its own";
            }
        }
        if (t.rodzaj == RodzajPrzekroju::Spawany) {
            EXPECT_TRUE(welded_numbers.insert(t.sloty.numer).second);
            EXPECT_GE(t.sloty.numer, 1);
            EXPECT_LE(t.sloty.numer, 16);
            EXPECT_EQ(t.sloty.wymiary_od == 0, t.pola.empty());
        } else {
            EXPECT_TRUE(t.sloty.przewiazki > 0 || t.sloty.skratowanie > 0);
            EXPECT_GE(t.galezie, 2);
            EXPECT_FALSE(t.otwory);
        }
        // A profile chosen in a picker: the picker, its family menu, where family and record go.
        if (!t.profil.okno.empty()) {
            EXPECT_TRUE(t.profil.okno == "GZ5A" || t.profil.okno == "GZ5B");
            EXPECT_NE(t.profil.wybierak, core::Wybierak::Brak);
            EXPECT_GT(t.profil.slot_rekordu, 0);
            EXPECT_NE(t.profil.lista, core::ListaProfilu::Brak);
            if (t.profil.wybierak == core::Wybierak::Katowniki) {
                EXPECT_TRUE(t.profil.rownoramienne || t.profil.nierownoramienne);
            }
        }
        // A type with a type picture names it, or an image of the window.
        if (!t.okno.bez_obrazka && !t.pola.empty()) {
            EXPECT_TRUE(t.okno.obraz_wym > 0 || t.rysunek.ends_with(".bmp")) << t.rysunek;
        }
    }
    EXPECT_EQ(welded_numbers.size(), 16u);
    EXPECT_EQ(menus.size(), 31u + 4u);  // the families and the four tubes
}

// The slots each kind keeps whole numbers in, from the slot tables: slot 2 of every type; a rolled
// family and record; a built-up section's family and record; a member's mark of rolled I branches,
// family, record, welded branches' number and bracing code; never a dimension, a spacing, or the
// welded branches' mark 0.1.
TEST(TabelaTypow, WholeNumberSlotsOfEachKind) {
    const std::map<std::string, std::vector<core::Integer>> oczekiwane = {
        {"dipe", {2, 3, 4}},
        {"cAST", {2, 3, 4}},
        {"dtss", {2}},
        {"krt2", {2}},
        {"skdw", {2, 3, 4}},
        {"sksc", {2, 3, 4}},
        {"w2dt", {2, 3, 4, 5, 11}},
        {"w3dt", {2, 3, 4, 5, 11}},
        {"w2ds", {2, 4, 11}},
        {"w2c1", {2, 3, 4, 11}},
        {"w2k1", {2, 3, 11}},
        {"w2k7", {2, 3, 4, 11}},
        {"w4k1", {2, 3, 11}},
        {"wrur", {2, 3, 11}},
        {"w4kw", {2, 3, 11}},
    };
    for (const auto& [kod, sloty] : oczekiwane)
        EXPECT_EQ(core::whole_number_slots(*core::find_section_type(kod)), sloty) << kod;
    // Whatever a type keeps in cm or mm is no whole-number slot.
    for (const core::TypPrzekroju& t : core::section_types())
        for (const core::PoleWymiaru& p : t.pola) {
            const auto sloty = core::whole_number_slots(t);
            EXPECT_EQ(std::count(sloty.begin(), sloty.end(), p.slot_przekroju), 0) << t.kod;
        }
}

TEST(TabelaTypow, KindOfSlot1) {
    const core::TypPrzekroju& dipe = *core::find_section_type("dipe");
    const core::TypPrzekroju& w2k1 = *core::find_section_type("w2k1");
    const core::TypPrzekroju& w4ru = *core::find_section_type("w4ru");
    EXPECT_TRUE(core::kind_named_by_slot(dipe, 1));
    EXPECT_FALSE(core::kind_named_by_slot(dipe, 1.5));
    EXPECT_TRUE(core::kind_named_by_slot(w2k1, 3.4));
    EXPECT_TRUE(core::kind_named_by_slot(w2k1, static_cast<float>(3.4)));  // as a hand-over keeps it
    EXPECT_TRUE(core::kind_named_by_slot(w4ru, 3));
    EXPECT_TRUE(core::kind_named_by_slot(w4ru, 3.4));  // a handed-over four-tube member
    EXPECT_FALSE(core::kind_named_by_slot(w4ru, 3.5));
    EXPECT_FALSE(core::kind_named_by_slot(w4ru, 2));
}

TEST(TabelaTypow, ChannelsWhoseAxesTheEnginesExchange) {
    // The six channel codes, the parallel-flange crow among them.
    const std::set<std::string> kanaly = {"cnor", "ceko", "cnop", "crow", "cAST", "cspw"};
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(core::ceownik_osie_zamienione(t.kod), kanaly.count(std::string(t.kod)) == 1) << t.kod;
    EXPECT_FALSE(core::ceownik_osie_zamienione(""));
}

TEST(TabelaTypow, TorsionalBucklingLengthIsAskedForSevenWeldedTypes) {
    // Open welded sections whose torsional buckling may govern; the welded tee teos has the
    // report's torsional lines but is not asked for a torsional length.
    const std::set<std::string> skretne = {"dtsn", "krz1", "krz2", "krts", "krt2", "krtw", "cspw"};
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(t.dlugosc_skretna, skretne.count(std::string(t.kod)) == 1) << t.kod;
}

TEST(TabelaTypow, PointForceOfTwoWebsIsAskedForTheWholeBox) {
    // The welded box and the box of two channels put the point force on two webs.
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(t.sila_na_dwa_srodniki, t.kod == "skrz" || t.kod == "sksc") << t.kod;
}

// The wall numbering the report shows for a holes check: one picture per section family, for
// every type the check is offered for and for no other. crow is a channel like the others.
TEST(TabelaTypow, HolesSketchOfEveryTypeTheHolesCheckIsOfferedFor) {
    const std::map<std::string, std::string> szkice = {
        {"dnor", "5"},  {"dnop", "5"},  {"dipe", "5"},  {"dhea", "5"},  {"dheb", "5"},  {"dhec", "5"},
        {"dtss", "5"},  {"dtsn", "5"},  {"dhaa", "5"},  {"dhem", "5"},  {"dhlx", "5"},  {"dhin", "5"},
        {"dwuw", "5"},  {"dwbs", "5"},  {"dbs2", "5"},  {"dthp", "5"},  {"dipa", "5"},  {"djis", "5"},
        {"dthd", "5"},  {"cnor", "3"},  {"cnop", "3"},  {"ceko", "3"},  {"cAST", "3"},  {"cspw", "3"},
        {"crow", "3"},  {"krow", "2"},  {"knro", "2"},  {"kroA", "2"},  {"kroB", "2"},  {"tnor", "3t"},
        {"tnop", "3t"}, {"tipe", "3t"}, {"theb", "3t"}, {"twys", "3t"}, {"teos", "3t"}, {"krz1", "4"},
        {"krz2", "4"},  {"rurp", "4s"}, {"skrz", "4s"}, {"sksc", "4s"}, {"krtw", "12"}, {"krts", "12"},
        {"krt2", "12"}};
    for (const TypPrzekroju& t : core::section_types()) {
        const auto it = szkice.find(std::string(t.kod));
        EXPECT_EQ(t.raport.szkic_otworow, it == szkice.end() ? std::string() : it->second) << t.kod;
        EXPECT_EQ(t.otwory, !t.raport.szkic_otworow.empty()) << t.kod;
    }
}

TEST(TabelaTypow, HelpTopicOfThePropertiesWindow) {
    EXPECT_EQ(core::properties_help("dheb"), 2000);
    EXPECT_EQ(core::properties_help("w2k7"), 3300);
    EXPECT_EQ(core::properties_help("cAST"), 600);  // no topic of its own
    EXPECT_EQ(core::properties_help(""), 600);
}

TEST(TabelaTypow, ProfileOfAMemberIsChosenWhenItsSlotsNameIt) {
    const TypPrzekroju& w2dt = *core::find_section_type("w2dt");  // family in slot 4, record in 5
    std::array<core::Slot, 17> p{};
    EXPECT_FALSE(core::profile_chosen(w2dt, p));
    p[4] = core::Slot::integer(6);
    EXPECT_FALSE(core::profile_chosen(w2dt, p));
    p[5] = core::Slot::integer(3);
    EXPECT_TRUE(core::profile_chosen(w2dt, p));
    // w2k1 keeps its angle's record in slot 3; its family is fixed by the code.
    std::array<core::Slot, 17> k{};
    EXPECT_FALSE(core::profile_chosen(*core::find_section_type("w2k1"), k));
    k[3] = core::Slot::integer(1);
    EXPECT_TRUE(core::profile_chosen(*core::find_section_type("w2k1"), k));
    // Types without a picked profile always have theirs.
    EXPECT_TRUE(core::profile_chosen(*core::find_section_type("rura"), std::array<core::Slot, 17>{}));
    EXPECT_TRUE(core::profile_chosen(*core::find_section_type("dheb"), std::array<core::Slot, 17>{}));
}

// The loader a combined catalogue file needs; a family of its own file is read by Lista_wal.
core::Ladowacz loader_of_file(std::string_view plik) {
    if (plik == "DHin.WAL") return core::Ladowacz::Dhin;
    if (plik == "Cnor.WAL") return core::Ladowacz::Cnor;
    if (plik == "Krow.WAL") return core::Ladowacz::Krow;
    return core::Ladowacz::Wal;
}

TEST(TabelaTypow, FamilyItemsOfTheProfilePickers) {
    std::set<std::string_view> pickers, girders;
    for (const TypPrzekroju& t : core::section_types()) {
        SCOPED_TRACE(std::string(t.kod));
        const core::PozycjaRodziny& w = t.katalog.wybierak;
        const core::PozycjaRodziny& r = t.katalog.rygiel;
        if (t.rodzaj != RodzajPrzekroju::Walcowany) {
            EXPECT_TRUE(w.pozycja.empty() && r.pozycja.empty());
            continue;
        }
        // Every I-section, channel and angle family is a profile of built-up sections and
        // members; tees are not.
        EXPECT_EQ(w.pozycja.empty(), t.katalog.ksztalt == 3);
        if (!w.pozycja.empty()) {
            EXPECT_TRUE(pickers.insert(w.pozycja).second);
            EXPECT_EQ(core::type_of_picker_item(w.pozycja), &t);
            EXPECT_EQ(w.lista.ladowacz, loader_of_file(t.katalog.plik));
            EXPECT_FALSE(w.lista.etykieta.empty());
            EXPECT_GT(w.lista.n, 0);
            EXPECT_GT(w.lista.szerokosc_twips, 0);
        }
        // GL3 lists whole files: only a family that starts its file can be offered there, so
        // that a list position + 1 is the family's own row.
        if (!r.pozycja.empty()) {
            EXPECT_TRUE(girders.insert(r.pozycja).second);
            EXPECT_EQ(core::type_of_girder_item(r.pozycja), &t);
            EXPECT_EQ(r.lista.ladowacz, core::Ladowacz::Wal);
            EXPECT_EQ(t.katalog.slot_poczatku, 0);
            EXPECT_GT(r.lista.n, 0);
        }
    }
    EXPECT_EQ(pickers.size(), 17u + 5u + 4u);  // I-sections, channels, angles
    EXPECT_EQ(girders.size(), 9u + 4u + 5u + 2u);
    EXPECT_EQ(core::type_of_picker_item("mnuKnroASTM"), nullptr);  // lists nothing
    EXPECT_EQ(core::type_of_picker_item(""), nullptr);
    EXPECT_EQ(core::type_of_girder_item("mnuHEin")->kod, "dhin");
    EXPECT_EQ(core::type_of_picker_item("mnuIPEAA")->kod, "dipa");
}

TEST(TabelaTypow, GirdersOfTheGirderPicker) {
    std::set<int> numbers;
    int offered = 0;
    for (const TypPrzekroju& t : core::section_types()) {
        if (!t.rygiel.oferowany) continue;
        SCOPED_TRACE(std::string(t.kod));
        ++offered;
        EXPECT_EQ(t.rodzaj, RodzajPrzekroju::Spawany);
        const int n = core::girder_type_number(t);
        EXPECT_TRUE(numbers.insert(n).second);
        EXPECT_GE(n, 21);
        EXPECT_LE(n, 30);
        // Picked in GZ5C, or typed in boxes whose default texts lie in their ranges.
        EXPECT_EQ(t.rygiel.podpis.empty(), !t.pola.empty());
        EXPECT_LE(t.pola.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            const core::ZakresWymiaru& z = t.rygiel.zakresy[k];
            if (k >= t.pola.size()) {
                EXPECT_TRUE(t.rygiel.domyslne[k].empty());
                continue;
            }
            EXPECT_EQ(t.pola[k].miejsce, static_cast<int>(k));
            EXPECT_LT(z.od_mm, z.do_mm);
            const float v = std::stof(std::string(t.rygiel.domyslne[k]));
            EXPECT_GE(v, z.od_mm);
            EXPECT_LE(v, z.do_mm);
        }
    }
    EXPECT_EQ(offered, 10);
    EXPECT_EQ(numbers.count(21 + 2), 1u);  // the round tube, 23
    // The nine welded pictures are the first nine buttons of the main window's welded sections.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(core::type_of_button(RodzajPrzekroju::Spawany, i)->rygiel.oferowany) << i;
}

struct Zlozony {
    core::Wybierak w;
    double slot2;
    const char* kod;
};

TEST(TabelaTypow, BuiltUpTypeOfTheWeldedKind) {
    const Zlozony przypadki[] = {
        {core::Wybierak::Ceowniki, 13, "skcw"},    {core::Wybierak::Ceowniki, 33, "skcw"},
        {core::Wybierak::Ceowniki, 14, "skcz"},    {core::Wybierak::Ceowniki, 34, "skcz"},
        {core::Wybierak::Ceowniki, 0, "sksc"},     {core::Wybierak::Ceowniki, 15, "sksc"},
        {core::Wybierak::Dwuteowniki, 15, "skdw"}, {core::Wybierak::Dwuteowniki, 35, "skdw"},
        {core::Wybierak::Dwuteowniki, 0, "krtw"},  {core::Wybierak::Dwuteowniki, 13, "krtw"},
    };
    for (const Zlozony& p : przypadki) {
        const TypPrzekroju* t = core::built_up_type(p.w, p.slot2);
        ASSERT_NE(t, nullptr) << p.kod;
        EXPECT_EQ(t->kod, p.kod) << p.slot2;
    }
    EXPECT_EQ(core::built_up_type(core::Wybierak::Katowniki, 0), nullptr);
}

TEST(TabelaTypow, OnlyTheCrossOfTwoTeesCannotBeHandedOver) {
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(core::handed_over_in_cm(t), t.kod != "krt2") << t.kod;
}

using core_testing::caption_symbol;
using core_testing::label_symbol;

// The report prints label i over the value of the type's i-th dimension slot: each label names the
// box whose slot that is, for every type whose report labels the dimensions of its boxes.
TEST(TabelaTypow, EachDimensionLabelNamesTheBoxOfItsSlot) {
    int typy = 0;
    for (const TypPrzekroju& t : core::section_types()) {
        if (t.raport.wymiary != core::WymiaryRaportu::Blachy) continue;
        SCOPED_TRACE(std::string(t.kod));
        ++typy;
        const std::vector<core::Integer> sloty = core::dimension_slots(t);
        ASSERT_EQ(static_cast<int>(sloty.size()), t.ile_wymiarow);
        for (std::size_t i = 0; i < sloty.size(); ++i) {
            const auto pole = std::find_if(t.pola.begin(), t.pola.end(), [&](const core::PoleWymiaru& p) {
                return p.slot_przekroju == sloty[i];
            });
            ASSERT_NE(pole, t.pola.end());
            EXPECT_EQ(label_symbol(t.etykiety[i]), caption_symbol(pole->podpis)) << "label " << i + 1;
        }
    }
    EXPECT_EQ(typy, 14);  // eleven welded sections and tubes, the three tubes with plates
    // The cross of two tees keeps tw2 and tf2 past the other dimensions, in slots 15 and 16.
    EXPECT_EQ(core::dimension_slots(*core::find_section_type("krt2")),
              (std::vector<core::Integer>{3, 4, 5, 6, 7, 8, 15, 16}));
    EXPECT_EQ(core::dimension_slots(*core::find_section_type("skdw")), (std::vector<core::Integer>{5, 6, 7}));
    EXPECT_EQ(core::find_section_type("skdw")->etykiety[0], "bo =");
}

// The check run's questions by type, as its lists name the types: no stability state of the walls
// in compression, none in bending, the plastic reserve by axis, and the monosymmetric welded I.
TEST(TabelaTypow, WhatTheCheckRunAsksByType) {
    const std::set<std::string> bez_sciskania = {
        "krow", "knro", "kroA", "kroB", "w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6",
        "w2k7", "w4k1", "w2c1", "w2c2", "w2dt", "w2ds", "w3dt", "w3ds", "wrur", "w4kw",
        "w4ru", "tnor", "tnop", "tipe", "theb", "twys", "teos", "krz1", "krz2"};
    const std::set<std::string> bez_zginania = {"krow", "knro", "kroA", "kroB", "w2k1", "w2k2", "w2k3",
                                                "w2k4", "w2k5", "w2k6", "w2k7", "w4k1", "w4kw", "w4ru",
                                                "tnor", "tnop", "tipe", "theb", "twys", "teos", "krz1",
                                                "cnor", "ceko", "cnop", "crow", "cAST"};
    const std::map<std::string, core::RezerwaPlastyczna> rezerwa = {
        {"wrur", core::RezerwaPlastyczna::ObieOsie}, {"w2dt", core::RezerwaPlastyczna::OsX},
        {"w3dt", core::RezerwaPlastyczna::OsX},      {"w2ds", core::RezerwaPlastyczna::OsX},
        {"w3ds", core::RezerwaPlastyczna::OsX},      {"w2c1", core::RezerwaPlastyczna::OsY},
        {"w2c2", core::RezerwaPlastyczna::OsY},      {"w2k1", core::RezerwaPlastyczna::Brak},
        {"w2k2", core::RezerwaPlastyczna::Brak},     {"w2k3", core::RezerwaPlastyczna::Brak},
        {"w2k4", core::RezerwaPlastyczna::Brak},     {"w2k5", core::RezerwaPlastyczna::Brak},
        {"w2k6", core::RezerwaPlastyczna::Brak},     {"w2k7", core::RezerwaPlastyczna::Brak},
        {"w4k1", core::RezerwaPlastyczna::Brak},     {"w4kw", core::RezerwaPlastyczna::Brak},
        {"w4ru", core::RezerwaPlastyczna::Brak}};
    for (const TypPrzekroju& t : core::section_types()) {
        const std::string kod(t.kod);
        EXPECT_EQ(t.stan_scianek_sciskanie, bez_sciskania.count(kod) == 0) << kod;
        EXPECT_EQ(t.stan_scianek_zginanie, bez_zginania.count(kod) == 0) << kod;
        const auto r = rezerwa.find(kod);
        EXPECT_EQ(t.rezerwa, r == rezerwa.end() ? core::RezerwaPlastyczna::WgKlasy : r->second) << kod;
        EXPECT_EQ(t.rezerwa_niesymetryczna, kod == "dtsn") << kod;
    }
}

// The dimensions the check run keeps in `Wymiary`: slot <- box, by type, as its table gives them;
// every other type (catalogue sections, cspw, sksc, krtw, w4ru, w4kw) keeps none. (The table
// names box 1 for w2k7 too, but w2k7 shows no dimension box.)
TEST(TabelaTypow, DimensionsTheCheckRunKeeps) {
    using Pary = std::vector<std::pair<int, int>>;  // (slot of Wymiary, box)
    const std::map<std::string, Pary> wymiary = {
        {"rura", {{1, 1}, {4, 2}}},
        {"dtss", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"dtsn", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {"krz1", {{1, 1}, {3, 2}}},
        {"krz2", {{1, 1}, {3, 2}, {2, 3}, {4, 4}}},
        {"rurp", {{1, 1}, {2, 2}, {3, 3}, {7, 4}}},
        {"teos", {{1, 2}, {2, 1}, {3, 3}, {4, 4}}},
        {"skrz", {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}}},
        {"skcw", {{2, 2}, {3, 3}, {8, 1}}},
        {"skcz", {{2, 2}, {3, 3}, {8, 1}}},
        {"skdw", {{2, 2}, {3, 3}, {8, 1}}},
        {"krts", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"krt2", {{1, 1}, {2, 7}, {3, 6}, {4, 3}, {5, 2}, {6, 8}, {10, 5}, {11, 4}}},
        {"w2dt", {{8, 1}}},
        {"w3dt", {{8, 1}}},
        {"w2c1", {{8, 1}}},
        {"w2c2", {{8, 1}}},
        {"w2k1", {{8, 1}}},
        {"w2k2", {{8, 1}}},
        {"w2k3", {{8, 1}}},
        {"w2k4", {{8, 1}}},
        {"w2k5", {{8, 1}}},
        {"w2k6", {{8, 1}}},
        {"w4k1", {{8, 1}, {9, 2}}},
        {"wrur", {{1, 1}, {4, 2}, {8, 3}}},
        {"w2ds", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 5}}},
        {"w3ds", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 5}}},
    };
    for (const TypPrzekroju& t : core::section_types()) {
        Pary kept;
        if (t.pamieta_wymiary)
            for (std::size_t k = 1; k <= t.pola.size(); ++k)
                if (t.pola[k - 1].slot_wymiary > 0)
                    kept.emplace_back(t.pola[k - 1].slot_wymiary, static_cast<int>(k));
        std::sort(kept.begin(), kept.end());
        const auto w = wymiary.find(std::string(t.kod));
        Pary expected = w == wymiary.end() ? Pary{} : w->second;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << t.kod;
    }
}

}  // namespace table

}  // namespace

namespace {

// The dialogs' facts per type, counted against the lists of the stability and net-section dialogs.
TEST(TypyPrzekrojow, StabilityAndNetSectionDialogFacts) {
    std::map<int, int> walls;
    std::map<std::pair<int, int>, int> cases;
    int shortcut = 0, connections = 0, reversed = 0;
    for (const auto& t : core::section_types()) {
        ++walls[t.sciany.scianki];
        ++cases[{t.zwichrzenie.przypadki_x, t.zwichrzenie.przypadki_y}];
        shortcut += t.zwichrzenie.krotki_bez_zwichrzenia;
        connections += t.polaczenie.obraz0 != 0;
        reversed += t.polaczenie.czesci_odwrotnie;
        // Only an offered check of holes has walls to number.
        if (t.sciany.scianki > 0) {
            EXPECT_TRUE(t.otwory) << t.kod;
        }
    }
    EXPECT_EQ(walls, (std::map<int, int>{
                         {0, 64 - 19 - 6 - 4 - 6 - 2 - 3 - 3}, {2, 4}, {3, 12}, {4, 5}, {5, 19}, {12, 3}}));
    // I-sections (18 by x alone), closed sections (6), tees and dtsn (7), channels (6), dtss and the
    // plate crosses (5).
    EXPECT_EQ(cases, (std::map<std::pair<int, int>, int>{{{0, 0}, 64 - 18 - 6 - 7 - 6 - 5},
                                                         {{1, 0}, 18},
                                                         {{3, 3}, 6},
                                                         {{2, 0}, 7},
                                                         {{4, 0}, 6},
                                                         {{1, 3}, 5}}));
    EXPECT_EQ(shortcut, 15);
    EXPECT_EQ(connections, 6 + 18 + 6 + 4);
    EXPECT_EQ(reversed, 1);
    EXPECT_EQ(core::find_section_type("knro")->polaczenie.obraz0, 6);
    EXPECT_EQ(core::find_section_type("krtw")->sciany.obraz, "12");
    EXPECT_EQ(core::find_section_type("dtss")->zwichrzenie.przypadki_y, 3);
}

}  // namespace
