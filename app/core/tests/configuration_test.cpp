// The configuration procedures: reading at start with the kept section and the hand-over file,
// refreshing the settings alone, and writing on exit.
#include "app/core/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/handover_files.h"
#include "app/core/kept_section.h"
#include "app/core/section_types.h"
#include "app/core/tests/program_folder.h"
#include "exchange/steel_file.h"

namespace {

class Configuration : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        copy_shipped("qvsys.cfg");
        copy_shipped("qvsys.we2");
    }
};

TEST_F(Configuration, StartReadsConfigurationKeptSectionAndItsGroup) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    EXPECT_EQ(qv.Przekroj[1], core::Slot::integer(1));
    EXPECT_EQ(qv.Przekroj[4], core::Slot::integer(7));  // IPE 200, record 7
    EXPECT_EQ(qv.Pierwszy_zestaw, 1);
    EXPECT_EQ(qv.Gatunek_stali, 1);
    EXPECT_FLOAT_EQ(qv.Wymiar_min[17], 1.4f);
    EXPECT_EQ(qv.Grupa_przekroju, 7);  // the main window, loaded next, shows the forces of group 7
}

// Every check's engines read the rib file, which only the section menu and the rib dialog write:
// a fresh folder gets the restored spacings at start; a folder that has the file keeps it.
TEST_F(Configuration, StartWritesTheRibFileOnlyWhereThereIsNone) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_TRUE(exists("qvsys.zeb"));
    const exchange::RibsFile zebra = exchange::read_ribs_file(bytes("qvsys.zeb"));
    EXPECT_EQ(zebra.long_ribs_mm.value, qv.Sily[10]);
    EXPECT_EQ(zebra.short_ribs_mm.value, qv.Sily[11]);
    write("qvsys.zeb", "ROZSTAW ZEBER POPRZECZNYCH W mm\r\n1500\r\n750\r\n");
    core::QV11 next;
    ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
    EXPECT_EQ(bytes("qvsys.zeb"), "ROZSTAW ZEBER POPRZECZNYCH W mm\r\n1500\r\n750\r\n");
}

TEST_F(Configuration, MissingFileStartsWithFactorySettingsAndIsWrittenOnExit) {
    std::filesystem::remove(folder.path() / "qvsys.cfg");
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("qvsys.cfg"), std::string::npos);
    EXPECT_EQ(services.messages[0].caption, "UWAGA");
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    EXPECT_EQ(qv.Stal_Rm, 375.0f);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    core::QV11 next;
    services.messages.clear();
    ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
    EXPECT_TRUE(services.messages.empty());  // the next start finds a whole file
}

TEST_F(Configuration, ShortFileNamesTheLinesThatTookFactoryValues) {
    auto lines = this->lines("qvsys.cfg");
    lines.resize(50);
    lines[0] = " 1";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    write("qvsys.cfg", text);
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("(wiersze: 51, 52, 53, 54, 55, 56, 57, 58, 59)"),
              std::string::npos)
        << services.messages[0].text;
    EXPECT_EQ(qv.Jezyk_wynikow[1], 1);
    EXPECT_EQ(qv.Gatunek_stali, 1);
}

TEST_F(Configuration, ExitWritesBothFilesThroughTemporaryFilesAndRoundTrips) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    qv.Tytul_projektu = "Hala, rama 2";
    qv.Sily[0] = -0.3f;
    qv.Ms = 1.25f;
    qv.Gatunek_stali = 10;
    qv.Nazwa_stali_uzytk = "S235JR";
    qv.Przekroj[5] = core::Slot::real(0.8);
    qv.Przekroj[6] = core::Slot();
    core::keep_current_section(qv);  // as an acceptance keeps it
    ctx.locale = support::Locale::comma();
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    // No temporary file left beside the two and the rib file the start wrote.
    EXPECT_EQ(names().size(), 3u);
    const auto cfg = lines("qvsys.cfg");
    ASSERT_EQ(cfg.size(), 59u);
    EXPECT_EQ(cfg[57].find(','), std::string::npos);  // line 58 with a point under a comma locale
    EXPECT_EQ(cfg[51], "S235JR");
    const auto we2 = lines("qvsys.we2");
    ASSERT_EQ(we2.size(), 16u);
    EXPECT_EQ(we2[4], "0.8");
    EXPECT_EQ(we2[5], "");

    core::QV11 next;
    ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
    EXPECT_EQ(next.Tytul_projektu, "Hala, rama 2");
    EXPECT_EQ(next.Sily[0], -0.3f);
    EXPECT_FLOAT_EQ(next.Ms, 1.25f);
    EXPECT_EQ(next.Nazwa_stali, "S235JR");  // the user's steel name comes back as the grade text
    EXPECT_EQ(next.Przekroj[5], core::Slot::real(0.8));
    EXPECT_TRUE(next.Przekroj[6].empty());
}

TEST_F(Configuration, ExitKeepsLimitsSavedMeanwhileByTheLimitsEditor) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    // The limits editor rewrites line 26 (limit 17) while the application runs.
    auto lines = this->lines("qvsys.cfg");
    lines[25] = " 20 45 Limit 17 zmieniony";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    write("qvsys.cfg", text);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    core::QV11 next;
    ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
    EXPECT_FLOAT_EQ(next.Wymiar_min[17], 2.0f);
    EXPECT_FLOAT_EQ(next.Wymiar_max[17], 45.0f);
    EXPECT_EQ(next.Opisy_cfg[17], "Limit 17 zmieniony");
    EXPECT_FLOAT_EQ(qv.Wymiar_min[17], 2.0f);   // the running application takes them too
    EXPECT_FLOAT_EQ(next.Wymiar_min[1], 4.0f);  // the other limits as they were
}

TEST_F(Configuration, SettingsAloneAreRefreshedForTheConfigurationWindow) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    // The user works on: another section, forces, steel.
    qv.Typ_przekroju = "rura";
    qv.Przekroj[1] = core::Slot::integer(2);
    qv.Sily[1] = 12.5f;
    qv.Gatunek_stali = 3;
    qv.Wymiary[1] = 219.1f;
    // Meanwhile the file says English and another margin.
    auto lines = this->lines("qvsys.cfg");
    lines[0] = " 1";
    lines[4] = " 12";
    lines[25] = " 20 45 Limit 17";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    write("qvsys.cfg", text);
    core::read_settings_cfg(qv, ctx);
    EXPECT_EQ(qv.Jezyk_wynikow[1], 1);
    EXPECT_EQ(qv.Margines, 12);
    EXPECT_FLOAT_EQ(qv.Wymiar_min[17], 2.0f);
    EXPECT_EQ(qv.Typ_przekroju, "rura");
    EXPECT_EQ(qv.Przekroj[1], core::Slot::integer(2));
    EXPECT_EQ(qv.Sily[1], 12.5f);
    EXPECT_EQ(qv.Gatunek_stali, 3);
    EXPECT_EQ(qv.Wymiary[1], 219.1f);
}

TEST_F(Configuration, HandedOverMemberOverKeptSectionAndNotReadAgainByTheSettings) {
    write("Kastrel.MS1",
          "SLUP-1\r\n1,1,3,9,-777\r\nHala "
          "magazynowa\r\n4000,1,4000,1,4000,0.7,-888\r\n1\r\n-100,5,0,0,2,0.5,0\r\n-111\r\n");
    qv.Tryb_pracy = 1;
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    EXPECT_TRUE(services.messages.empty()) << services.messages[0].text;
    EXPECT_EQ(qv.Nazwa_elementu, "SLUP-1");
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    EXPECT_EQ(qv.Przekroj[4], core::Slot::real(9));
    EXPECT_EQ(qv.Przekroj[5], core::Slot::integer(0));  // from qvsys.we2
    EXPECT_EQ(qv.Tytul_projektu, "Hala magazynowa");
    EXPECT_EQ(qv.Sztywnosc_wielog, 2);
    EXPECT_EQ(qv.Sily[0], -100.0f);

    std::filesystem::remove(folder.path() / "Kastrel.MS1");  // a second reading must not need it
    qv.Sily[0] = -150.0f;
    core::read_settings_cfg(qv, ctx);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(qv.Tytul_projektu, "Hala magazynowa");
    EXPECT_EQ(qv.Sztywnosc_krzyz, 2);
    EXPECT_EQ(qv.Sily[0], -150.0f);
}

TEST_F(Configuration, DamagedKeptSectionIsNotRestored) {
    write("qvsys.we2", "1\r\n1\r\n3\r\nseven\r\n");
    qv.Przekroj.fill(core::Slot::integer(0));
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("qvsys.we2"), std::string::npos);
    EXPECT_EQ(qv.Typ_przekroju, "");  // no section
    EXPECT_EQ(qv.Przekroj[1], core::Slot::integer(0));
    EXPECT_EQ(qv.Grupa_przekroju, 3);  // the forces of a window without a section
}

// The section read at start is what every write keeps until another one is accepted: a choice
// made since and not accepted (a dimension refused, a profile not chosen) never reaches the files.
TEST_F(Configuration, TheSectionReadIsWrittenBackUntilAnotherIsAccepted) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    const std::string we2 = bytes("qvsys.we2");
    // "&Przekrój" -> welded I, its dimensions refused: the slots of the choice, no dimension.
    qv.Typ_przekroju = "dtss";
    qv.Przekroj.fill(core::Slot::integer(0));
    qv.Przekroj[1] = core::Slot::integer(2);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    EXPECT_EQ(lines("qvsys.cfg")[44], "dipe");
    EXPECT_EQ(bytes("qvsys.we2"), we2);

    // Accepted: the welded I is kept from now on.
    qv.Przekroj[3] = core::Slot::real(30.0);
    core::keep_current_section(qv);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    EXPECT_EQ(lines("qvsys.cfg")[44], "dtss");
    EXPECT_EQ(lines("qvsys.we2")[0], "2");
    EXPECT_EQ(lines("qvsys.we2")[2], "30");
}

// A line 45 that names no section type is told as a damaged line is, the file kept as a copy
// before it is written over; the type is the one the kept slots name (here the shipped IPE 200),
// and the exit writes it on line 45, qvsys.we2 left as it is.
TEST_F(Configuration, UnknownSectionTypeIsToldAndTheKeptSlotsNameIt) {
    auto cfg = lines("qvsys.cfg");
    cfg[44] = "zzzz";
    std::string text;
    for (const auto& l : cfg) text += l + "\r\n";
    write("qvsys.cfg", text);
    const std::string we2 = bytes("qvsys.we2");
    qv.Poczatki_rodzin = {0, 12, 24, 49, 59, 87, 94, 120, 149, 18, 42, 55};  // Katalog.WAL
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string& m = services.messages[0].text;
    EXPECT_NE(m.find("Wiersz 45 pliku qvsys.cfg nie podaje znanego typu przekroju („zzzz”)."),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("Typ ostatniego przekroju zostanie ustalony z przekroju zapisanego w pliku qvsys.we2."),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("Uszkodzony plik zachowano jako qvsys.cfg.bak."), std::string::npos) << m;
    EXPECT_EQ(m.find("wartości fabryczne"), std::string::npos) << m;  // no factory section
    EXPECT_EQ(services.messages[0].caption, "UWAGA");
    EXPECT_EQ(qv.Typ_przekroju, "dipe");
    EXPECT_EQ(bytes("qvsys.cfg.bak"), text);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));
    EXPECT_EQ(lines("qvsys.cfg")[44], "dipe");
    EXPECT_EQ(bytes("qvsys.we2"), we2);
}

// A kept section that cannot be written (a folder in its place) says why in the user's words, as
// its reading at start did; the folder stays, and line 45 keeps the code it had, not the one of
// the section that could not be written.
TEST_F(Configuration, AFolderInTheKeptSectionsPlaceIsToldInPolish) {
    std::filesystem::remove(folder.path() / "qvsys.we2");
    std::filesystem::create_directory(folder.path() / "qvsys.we2");
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("qvsys.we2"), std::string::npos);
    EXPECT_NE(services.messages[0].text.find("w jego miejscu jest folder"), std::string::npos);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));  // nothing accepted: the folder is left alone
    // A tube accepted.
    qv.Typ_przekroju = "rura";
    qv.Przekroj[1] = core::Slot::integer(2);
    qv.Przekroj[2] = core::Slot::integer(23);
    qv.Przekroj[3] = core::Slot::integer(20);
    qv.Przekroj[4] = core::Slot::real(0.8);
    core::keep_current_section(qv);
    const core::StepResult blad = core::Zapisz_cfg(qv, ctx);
    EXPECT_EQ(lines("qvsys.cfg")[44], "dipe");
    ASSERT_TRUE(blad);
    EXPECT_NE(blad->text.find("Nie można zapisać pliku qvsys.we2"), std::string::npos) << blad->text;
    EXPECT_NE(blad->text.find("(w jego miejscu jest folder)"), std::string::npos) << blad->text;
    EXPECT_EQ(blad->text.find("directory"), std::string::npos) << blad->text;
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "qvsys.we2"));
}

// qvsys.cfg unreadable or cut before line 45, or its line 45 empty or naming no type: the kept
// section's type is the one its slots name, never the factory's "dipe"; slots that name none or
// several leave no section and say so. Either way qvsys.we2 stays as it is until a section is
// accepted, and line 45 is written with the code it pairs with. An empty line 45 is told as one
// naming no type is, in the same words, where the slots name the type; where they name none it is
// no damage and not said.
TEST_F(Configuration, WithoutLine45TheKeptSlotsNameTheType) {
    struct Przypadek {
        const char* nazwa;
        std::string cfg;  // "-": no file
        std::string we2;
        const char* kod;
        bool powiedziane;                 // the kept section is said not to be restored
        const char* wiersz_45 = nullptr;  // what the message on line 45 says was found there
        bool bez_slowa = false;           // nothing is said at all
    };
    std::string do_44;
    for (int nr = 0; nr < 44; ++nr) do_44 += lines("qvsys.cfg")[static_cast<std::size_t>(nr)] + "\r\n";
    const auto line_45 = [&](const char* kod) {
        auto cfg = lines("qvsys.cfg");
        cfg[44] = kod;
        std::string text;
        for (const auto& l : cfg) text += l + "\r\n";
        return text;
    };
    const auto we2 = [](std::initializer_list<const char*> sloty) {
        std::string text;
        for (const char* s : sloty) text += std::string(s) + "\r\n";
        for (std::size_t i = sloty.size(); i < 16; ++i) text += "0\r\n";
        return text;
    };
    const Przypadek przypadki[] = {
        {"missing, an angle", "-", we2({"1", "4", "1", "3"}), "krow", false},
        {"empty, an angle", "", we2({"1", "4", "1", "3"}), "krow", false},
        {"cut before line 45, a welded I", do_44, we2({"2", "21", "30", "20", "1.2", "0.8"}), "dtss", false},
        {"missing, rolled or welded I branches", "-",
         we2({"3", "3", "0.1", "1", "5", "20", "1.2", "0.8", "300"}), "", true},
        {"missing, no section", "-", we2({}), "", false},
        {"line 45 empty, an angle", line_45(""), we2({"1", "4", "1", "3"}), "krow", false,
         "wiersz jest pusty"},
        {"line 45 blank, an angle", line_45("   "), we2({"1", "4", "1", "3"}), "krow", false,
         "wiersz jest pusty"},
        {"line 45 unknown, a welded I", line_45("dtssX"), we2({"2", "21", "30", "20", "1.2", "0.8"}), "dtss",
         false, "„dtssX”"},
        {"line 45 empty, rolled or welded I branches", line_45(""),
         we2({"3", "3", "0.1", "1", "5", "20", "1.2", "0.8", "300"}), "", true},
        {"line 45 empty, no section", line_45(""), we2({}), "", false, nullptr, true},
        {"line 45 unknown, no section", line_45("dtssX"), we2({}), "", false, "„dtssX”"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::filesystem::remove(folder.path() / "qvsys.cfg");
        if (p.cfg != "-") write("qvsys.cfg", p.cfg);
        write("qvsys.we2", p.we2);
        core::QV11 stan;
        stan.Poczatki_rodzin = {0, 12, 24, 49, 59, 87, 94, 120, 149, 18, 42, 55};  // Katalog.WAL
        services.messages.clear();
        ASSERT_FALSE(core::Czytaj_cfg(stan, ctx));
        EXPECT_EQ(stan.Typ_przekroju, p.kod);
        std::string said;
        for (const auto& m : services.messages) said += m.text + "\n";
        if (p.bez_slowa)
            EXPECT_TRUE(said.empty()) << said;
        else
            EXPECT_NE(said.find("qvsys.cfg"), std::string::npos) << said;  // the configuration's own message
        EXPECT_EQ(said.find("Wiersz 45") != std::string::npos, p.wiersz_45 != nullptr) << said;
        if (p.wiersz_45) {
            // The type is promised from qvsys.we2 only where the slots name it.
            const std::string zapowiedz = *p.kod
                                              ? "\r\nTyp ostatniego przekroju zostanie ustalony z przekroju "
                                                "zapisanego w pliku qvsys.we2."
                                              : "";
            EXPECT_NE(said.find("Wiersz 45 pliku qvsys.cfg nie podaje znanego typu przekroju (" +
                                std::string(p.wiersz_45) + ")." + zapowiedz),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("zostanie ustalony") != std::string::npos, *p.kod != 0) << said;
        }
        EXPECT_EQ(said.find("Ostatni przekrój nie zostanie odtworzony.") != std::string::npos, p.powiedziane)
            << said;
        EXPECT_EQ(said.find("Plik qvsys.we2 pozostaje bez zmian") != std::string::npos, p.powiedziane)
            << said;
        ASSERT_FALSE(core::Zapisz_cfg(stan, ctx));
        EXPECT_EQ(lines("qvsys.cfg")[44], p.kod);
        EXPECT_EQ(bytes("qvsys.we2"), p.we2);
    }
}

// Settings the configuration window sets, stored outside their ranges: each is reset to the value
// the program uses and named with its line and value; the message is not repeated by the next
// reading of the same file (the configuration window's at start).
TEST_F(Configuration, SettingsOutsideTheirRangesAreResetAndSaid) {
    struct Przypadek {
        int wiersz;
        const char* tekst;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {5, " 255",
         "Wiersz 5 pliku qvsys.cfg: lewy margines 255 mm leży poza zakresem od 0 do 20 mm; przyjęto 20 mm."},
        {5, "-3",
         "Wiersz 5 pliku qvsys.cfg: lewy margines -3 mm leży poza zakresem od 0 do 20 mm; przyjęto 0 mm."},
        {6, " 5000          Numer strony do druku",
         "Wiersz 6 pliku qvsys.cfg: numer pierwszej drukowanej strony 5000 leży poza zakresem od 1 do 998; "
         "przyjęto 1."},
        {8, " 257",
         "Wiersz 8 pliku qvsys.cfg: sztywność elementów wielogałęziowych 257 nie jest ani 1, ani 2; "
         "przyjęto 2."},
        {9, " 0             Sztywnosc krzyzakow",
         "Wiersz 9 pliku qvsys.cfg: sztywność krzyżaków z dwuteówek 0 nie jest ani 1, ani 2; przyjęto 2."},
        {56, " 7            Spawanie: 0 reczne 1 zmechanizowane",
         "Wiersz 56 pliku qvsys.cfg: rodzaj spawania 7 nie jest ani 0 (ręczne), ani 1 (mechaniczne); "
         "przyjęto 1 "
         "(mechaniczne)."},
    };
    const std::string sound = bytes("qvsys.cfg");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.komunikat);
        write("qvsys.cfg", sound);
        folder.replace_line("qvsys.cfg", static_cast<std::size_t>(p.wiersz), p.tekst);
        core::QV11 stan;
        services.messages.clear();
        ASSERT_FALSE(core::Czytaj_cfg(stan, ctx));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, p.komunikat);
        EXPECT_EQ(services.messages[0].caption, "UWAGA");
        core::read_settings_cfg(stan, ctx);
        EXPECT_EQ(services.messages.size(), 1u);  // said once
        ASSERT_FALSE(core::Zapisz_cfg(stan, ctx));
        core::QV11 next;
        ASSERT_FALSE(core::Czytaj_cfg(next, ctx));
        EXPECT_EQ(services.messages.size(), 1u);  // the value used was written
        EXPECT_EQ(next.Margines, stan.Margines);
        EXPECT_EQ(next.Sztywnosc_wielog, stan.Sztywnosc_wielog);
    }
    core::QV11 stan;
    write("qvsys.cfg", sound);
    ASSERT_FALSE(core::Czytaj_cfg(stan, ctx));
    EXPECT_EQ(stan.Margines, 20);
    EXPECT_EQ(stan.Numer_strony, 1);
    EXPECT_EQ(stan.Sztywnosc_wielog, 2);
    EXPECT_EQ(stan.Rodzaj_spawania, 0);
}

// The configuration window's write leaves the kept section to the exit: line 45 keeps the code of
// the qvsys.we2 on disk, which it does not write, a section accepted since included.
TEST_F(Configuration, TheSettingsWriteLeavesTheKeptSection) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx));
    const std::string we2 = bytes("qvsys.we2");
    qv.Typ_przekroju = "rura";
    qv.Przekroj.fill(core::Slot::integer(0));
    qv.Przekroj[1] = core::Slot::integer(2);
    qv.Przekroj[2] = core::Slot::integer(23);
    core::keep_current_section(qv);
    qv.Margines = 7;
    ASSERT_FALSE(core::write_settings_cfg(qv, ctx));
    EXPECT_EQ(lines("qvsys.cfg")[4], " 7 ");
    EXPECT_EQ(lines("qvsys.cfg")[44], "dipe");
    EXPECT_EQ(bytes("qvsys.we2"), we2);
    ASSERT_FALSE(core::Zapisz_cfg(qv, ctx));  // the exit writes the accepted tube
    EXPECT_EQ(lines("qvsys.cfg")[44], "rura");
    EXPECT_EQ(lines("qvsys.we2")[1], "23");
    ASSERT_FALSE(core::write_settings_cfg(qv, ctx));  // and pairs line 45 with it from then on
    EXPECT_EQ(lines("qvsys.cfg")[44], "rura");
}

TEST(SectionGroup, ByTheCodeTable) {
    EXPECT_EQ(core::section_group("tnor"), 1);
    EXPECT_EQ(core::section_group("w2k7"), 2);
    EXPECT_EQ(core::section_group("cnor"), 3);
    EXPECT_EQ(core::section_group("w2ds"), 4);
    EXPECT_EQ(core::section_group("w2c1"), 5);
    EXPECT_EQ(core::section_group("w4kw"), 6);
    EXPECT_EQ(core::section_group("skdw"), 7);
    EXPECT_EQ(core::section_group(""), 3);
}

}  // namespace
