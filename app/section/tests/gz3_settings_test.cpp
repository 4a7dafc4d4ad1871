// The configuration window's decisions without the window: the page number, the project title,
// and the OK over a program folder (what it takes, writes and loads, and what it refuses).
#include "app/section/gz3_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_io.h"
#include "support/file_names.h"
#include "support/testing/program_folder.h"
#include "support/text_lines.h"
#include "ui/scripted_services.h"

namespace {

TEST(PageNumber, RoundedAndKeptFromOneTo998) {
    struct Przypadek {
        const char* tekst;
        std::optional<core::Integer> numer;
    };
    const Przypadek przypadki[] = {
        {"998", 998},       {"999", 1},
        {"1", 1},           {" 12 ", 12},
        {"12,4", 12},       {"12.6", 13},
        {"0", 1},           {"-5", 1},
        {"1e9", 1},         {"1e60", 1},
        {"-1e60", 1},       {"12a", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(section::page_number(p.tekst, support::Locale::point()), p.numer) << '"' << p.tekst << '"';
}

TEST(PageNumber, ShownWithoutDecimals) {
    EXPECT_EQ(section::page_number_text(1), "1");
    EXPECT_EQ(section::page_number_text(998), "998");
    EXPECT_EQ(section::page_number_text(0), "0");  // never an empty box, which OK would refuse
}

TEST(ProjectTitle, EmptyLongAndBrokenTitles) {
    EXPECT_EQ(section::project_title(""), "Obliczenia testowe");
    EXPECT_EQ(section::project_title("Hala A"), "Hala A");
    // A 100-character title keeps characters 21 to 100.
    std::string sto;
    for (int i = 1; i <= 100; ++i) sto += static_cast<char>('0' + i % 10);
    EXPECT_EQ(section::project_title(sto), sto.substr(20));
    // Characters, not bytes: 90 "ą" (two bytes each) keep 80 of them.
    std::string polskie;
    for (int i = 0; i < 90; ++i) polskie += "ą";
    EXPECT_EQ(section::project_title(polskie), polskie.substr(20));
    // One line of the configuration file: a pasted line end would split it.
    EXPECT_EQ(section::project_title("Hala\r\nB\tC"), "Hala  B C");
}

// The OK over a program folder laid out from the build, on the shared state the start leaves.
class OKKonfiguracji : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.lay_out_from_build();
        qv_.Blad_liczby = "Podany ciąg znaków nie tworzy liczby";
        qv_.Tytul_projektu = "Hala";
        qv_.Numer_strony = 5;
        qv_.Profil_wybrany = core::kTak;
        wybor_ = section::configuration_choices(qv_);
    }
    std::string cfg() const { return folder_.bytes("qvsys.cfg"); }

    support::testing::ProgramFolder folder_;
    ui::ScriptedServices services_;
    core::Context ctx_{folder_.path(), services_, support::Locale::point()};
    core::QV11 qv_;
    section::WyborKonfiguracji wybor_;
};

TEST_F(OKKonfiguracji, TakesTheChoicesWritesTheFileAndAsksForANewAcceptance) {
    wybor_.jezyk = 1;
    wybor_.kolorowy = true;
    wybor_.margines_mm = 12;
    wybor_.numer_strony = "7";
    wybor_.tytul = "";
    wybor_.sztywnosc_krzyz = 1;
    EXPECT_EQ(section::confirm_configuration(wybor_, qv_, ctx_), section::PoOK::ZamknijIWymagajAkceptacji);
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(qv_.Jezyk_wynikow[1], 1);
    EXPECT_EQ(qv_.Jezyk_tekstow, 1);
    EXPECT_EQ(qv_.Teksty[1], "About axis ");  // the English table
    EXPECT_EQ(qv_.Druk_kolorowy, core::kTak);
    EXPECT_EQ(qv_.Margines, 12);
    EXPECT_EQ(qv_.Numer_strony, 7);
    EXPECT_EQ(qv_.Tytul_projektu, "Obliczenia testowe");
    EXPECT_EQ(qv_.Sztywnosc_krzyz, 1);
    EXPECT_EQ(qv_.Profil_wybrany, 0);
    const auto lines = folder_.lines("qvsys.cfg");
    EXPECT_EQ(lines[0], " 1 ");  // a number in its printed form: a blank for the sign, one after
    EXPECT_EQ(lines[3], "True");
    EXPECT_EQ(lines[4], " 12 ");
    EXPECT_EQ(lines[6], "Obliczenia testowe");
    EXPECT_EQ(lines[8].substr(0, 3), " 1 ");
}

TEST_F(OKKonfiguracji, APageNumberThatIsNoNumberChangesNothing) {
    const std::string przed = cfg();
    wybor_.numer_strony = "12a";
    wybor_.jezyk = 1;
    wybor_.tytul = "Nowy";
    EXPECT_EQ(section::confirm_configuration(wybor_, qv_, ctx_), section::PoOK::ZostajeOtwarte);
    EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Podany ciąg znaków nie tworzy liczby"});
    EXPECT_EQ(cfg(), przed);
    EXPECT_EQ(qv_.Jezyk_wynikow[1], 0);
    EXPECT_EQ(qv_.Tytul_projektu, "Hala");
    EXPECT_EQ(qv_.Profil_wybrany, core::kTak);
}

// A language whose text table is missing would stop the next start: it is not kept.
TEST_F(OKKonfiguracji, ALanguageWithoutItsTextTableIsNotKept) {
    folder_.remove("QVGB.txt");
    const std::string przed = cfg();
    wybor_.jezyk = 1;
    EXPECT_EQ(section::confirm_configuration(wybor_, qv_, ctx_), section::PoOK::ZostajeOtwarte);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("QVGB.txt"), std::string::npos);
    EXPECT_NE(services_.messages[0].text.find("Język wyników nie został zmieniony."), std::string::npos);
    EXPECT_EQ(qv_.Jezyk_wynikow[1], 0);
    EXPECT_EQ(cfg(), przed);
}

// A file that cannot be written is said; the choices hold for the run and the window closes.
TEST_F(OKKonfiguracji, AConfigurationThatCannotBeWrittenIsSaid) {
    // A folder in the configuration's place: no file can be renamed over it.
    const std::filesystem::path plik = support::resolve(folder_.path(), "qvsys.cfg");
    const std::string przed = cfg();
    std::filesystem::remove(plik);
    std::filesystem::create_directory(plik);
    EXPECT_EQ(support::write_user_file(plik / "inside", przed), std::nullopt);
    wybor_.margines_mm = 3;
    EXPECT_EQ(section::confirm_configuration(wybor_, qv_, ctx_), section::PoOK::ZamknijIWymagajAkceptacji);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("qvsys.cfg"), std::string::npos);
    EXPECT_NE(services_.messages[0].text.find("przy wyjściu z programu"), std::string::npos);
    EXPECT_EQ(qv_.Margines, 3);
    EXPECT_TRUE(std::filesystem::is_directory(plik));  // nothing of what was there is lost
    EXPECT_EQ(folder_.bytes("qvsys.cfg/inside"), przed);
}

// In a batch the handed-over member is checked without an acceptance: "&Dalej..." stays.
TEST_F(OKKonfiguracji, ABatchKeepsItsStart) {
    qv_.Tryb_pracy = 2;
    EXPECT_EQ(section::confirm_configuration(wybor_, qv_, ctx_), section::PoOK::Zamknij);
    EXPECT_EQ(qv_.Profil_wybrany, core::kTak);
}

}  // namespace
