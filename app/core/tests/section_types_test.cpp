#include "app/core/section_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/core/katalog.h"
#include "app/core/section_derivation.h"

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
    EXPECT_EQ(core::catalogue_file("dheb"), "dheb.WAL");
    EXPECT_EQ(core::catalogue_file("knro"), "knro.WAL");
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
            // I-sections, channels and angles may be members' profiles: the restore lists them.
            if (t.katalog.ksztalt != 3) {
                EXPECT_GT(t.katalog.lista_czlonu.n, 0);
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

TEST(TabelaTypow, ChannelsWhoseAxesTheEnginesExchange) {
    // The six channel codes, the parallel-flange crow among them.
    const std::set<std::string> kanaly = {"cnor", "ceko", "cnop", "crow", "cAST", "cspw"};
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(core::ceownik_osie_zamienione(t.kod), kanaly.count(std::string(t.kod)) == 1) << t.kod;
    EXPECT_FALSE(core::ceownik_osie_zamienione(""));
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

TEST(TabelaTypow, OnlyTheCrossOfTwoTeesCannotBeHandedOver) {
    for (const TypPrzekroju& t : core::section_types())
        EXPECT_EQ(core::handed_over_in_cm(t), t.kod != "krt2") << t.kod;
}

}  // namespace table

}  // namespace
