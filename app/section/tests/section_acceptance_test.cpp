// The acceptance without the window: the section's qvsys.web, the real Ferrad of the build in a
// program folder of the test's own, its status, and the properties QV4 then shows.
#include "app/section/section_acceptance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/core/engine_results.h"
#include "app/core/exchange_files.h"
#include "app/core/section_types.h"
#include "app/section/qv4_content.h"
#include "app/section/section_validation.h"
#include "app/section/tests/acceptance_fixture.h"
#include "ui/scripted_services.h"

namespace {

using core::Slot;
namespace fs = std::filesystem;

class Akceptacja : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.lay_out_from_build({"Ferrad"});
        qv_.Tytul_programu = "Kastrel 2007";
        acceptance_testing::wide_limits(qv_);
    }

    // Validates typed dimensions as the acceptance does; the section is left in Przekroj.
    void welded(const char* kod, std::vector<std::string> wymiary) {
        qv_.Typ_przekroju = kod;
        qv_.Przekroj[1] = Slot::integer(2);
        section::PolaPrzekroju pola;
        for (std::size_t i = 0; i < wymiary.size(); ++i) pola.wymiar[i + 1] = wymiary[i];
        const section::WynikKontroli w = section::validate_section(qv_, pola, ctx_.locale, folder_.path());
        ASSERT_TRUE(w.accepted()) << w.komunikat;
    }

    section::WynikWlasciwosci compute() {
        EXPECT_EQ(core::Zapisz_web(qv_, ctx_), std::nullopt);
        return section::compute_properties(qv_, ctx_);
    }

    acceptance_testing::KeepWorkingDirectory cwd_;
    support::testing::ProgramFolder folder_;
    ui::ScriptedServices services_;
    core::Context ctx_{folder_.path(), services_, support::Locale::point()};
    core::QV11 qv_;
};

struct PrzypadekAkceptacji {
    const char* nazwa;
    std::function<void(core::QV11&)> rolled;  // a catalogue profile, set as chosen
    const char* kod;                          // otherwise a welded section or tube, typed
    std::vector<std::string> wymiary;
    float A_cm2, Jx_cm4, tol_Jx_cm4;
    const char* ciezar;
};

class AkceptacjaPrzekroju : public Akceptacja, public ::testing::WithParamInterface<PrzypadekAkceptacji> {};

TEST_P(AkceptacjaPrzekroju, FerradComputesWhatQV4Shows) {
    const PrzypadekAkceptacji& p = GetParam();
    if (p.rolled)
        p.rolled(qv_);
    else
        welded(p.kod, p.wymiary);

    ASSERT_EQ(compute(), section::WynikWlasciwosci::Obliczone)
        << ::testing::PrintToString(services_.message_texts());
    ASSERT_EQ(core::Czytaj_par(qv_, ctx_), std::nullopt);
    EXPECT_NEAR(qv_.A_przekroju, p.A_cm2, 0.01);
    EXPECT_NEAR(qv_.Jx_przekroju, p.Jx_cm4, p.tol_Jx_cm4);
    EXPECT_EQ(section::weight_caption(qv_, ctx_.locale), p.ciezar);
    EXPECT_TRUE(services_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przekroje, AkceptacjaPrzekroju,
    ::testing::Values(
        // IPE 300 (EN 10365: h 300, b 150, tw 7.1, tf 10.7, r 15 mm):
        // A = 2·150·10.7 + (300 − 21.4)·7.1 + (4 − π)·15² = 5381 mm² = 53.81 cm²; Ix 8356 cm⁴ (table);
        // weight 53.81 × 0.785 = 42.24 kG/m. IPE 300 is the 11th row of its family (record 11).
        PrzypadekAkceptacji{"IPE300",
                            [](core::QV11& qv) {
                                qv.Typ_przekroju = "dipe";
                                qv.Przekroj[1] = Slot::integer(1);
                                qv.Przekroj[2] = Slot::integer(1);
                                qv.Przekroj[3] = Slot::integer(3);
                                qv.Przekroj[4] = Slot::integer(11);
                                qv.Nazwa_profilu = "IPE300";
                            },
                            "",
                            {},
                            53.81f,
                            8356.f,
                            4.f,
                            "Ciężar 42.2 kG/m"},
        // Welded I 500 × 250, flanges 16, web 10 mm:
        // A = 2·250·16 + (500 − 32)·10 = 12680 mm² = 126.8 cm²;
        // Ix = (250·500³ − 240·468³) / 12 = 554.10e6 mm⁴ = 55410 cm⁴; 126.8 × 0.785 = 99.54 kG/m.
        PrzypadekAkceptacji{"WeldedI",
                            {},
                            "dtss",
                            {"500", "250", "16", "10"},
                            126.8f,
                            55410.f,
                            1.f,
                            "Ciężar 99.5 kG/m (bez uwzgl. spoin)"},
        // Round tube 219.1 × 10: A = π/4 (219.1² − 199.1²) = 6569 mm² = 65.69 cm²;
        // I = π/64 (219.1⁴ − 199.1⁴) = 35.98e6 mm⁴ = 3598.4 cm⁴; 65.69 × 0.785 = 51.57 kG/m.
        PrzypadekAkceptacji{"RoundTube",
                            {},
                            "rura",
                            {"219.1", "10"},
                            65.69f,
                            3598.4f,
                            0.5f,
                            "Ciężar 51.6 kG/m (bez uwzgl. spoin)"}),
    [](const ::testing::TestParamInfo<PrzypadekAkceptacji>& info) { return std::string(info.param.nazwa); });

TEST_F(Akceptacja, RoundTubeTorsionModulusIsTwiceITOverD) {
    welded("rura", {"219.1", "10"});
    ASSERT_EQ(compute(), section::WynikWlasciwosci::Obliczone);
    ASSERT_EQ(core::Czytaj_par(qv_, ctx_), std::nullopt);
    // Thin-walled tube: IT = π Dm³ t / 4 = π · 20.91³ · 1.0 / 4 = 7180.5 cm⁴ (Dm = 21.91 − 1.0 cm);
    // WT = 2 IT / D = 2 · 7180.5 / 21.91 = 655.5 cm³.
    EXPECT_NEAR(qv_.WT_przekroju, 655.5, 0.3);
    const auto w = section::property_lines(qv_, ctx_.locale);
    EXPECT_EQ(w.back().tekst, "WT = 655 cm3");
}

TEST_F(Akceptacja, FerradFailureIsShownWithCaptionQvsys) {
    qv_.Typ_przekroju = "dipe";
    qv_.Przekroj[1] = Slot::integer(1);
    qv_.Przekroj[2] = Slot::integer(1);
    qv_.Przekroj[3] = Slot::integer(3);
    qv_.Przekroj[4] = Slot::integer(11);
    fs::remove(support::resolve(folder_.path(), "DIPE.WAL"));

    EXPECT_EQ(compute(), section::WynikWlasciwosci::BladSilnika);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].caption, "qvsys");
    EXPECT_NE(services_.messages[0].text.find("DIPE.WAL"), std::string::npos);  // the engine's own words
}

TEST_F(Akceptacja, MissingFerradIsNamed) {
    fs::remove(folder_.path() / "Ferrad");
    welded("dtss", {"500", "250", "16", "10"});
    EXPECT_EQ(compute(), section::WynikWlasciwosci::BrakSilnika);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Ferrad"), std::string::npos);
    EXPECT_FALSE(acceptance_testing::holds(folder_.path(), "qvsys.par"));
}

TEST(GrupaPrzekroju, ShapeGroupsOfTheForceInput) {
    const std::pair<const char*, int> przypadki[] = {
        {"teos", 1}, {"tnor", 1}, {"knro", 2}, {"w2k7", 2}, {"w3ds", 4}, {"w2dt", 4},
        {"w2c1", 5}, {"w4ru", 6}, {"w4k1", 6}, {"dipe", 7}, {"dtss", 7}, {"skdw", 7},
        {"rura", 3}, {"cnor", 3}, {"cspw", 3}, {"krz1", 3}, {"", 3},     {"xxxx", 3},
    };
    for (const auto& [kod, grupa] : przypadki) EXPECT_EQ(core::section_group(kod), grupa) << kod;
}

TEST(KomunikatBledu, BoxThatIsNoNumberGivesBladLiczby) {
    core::QV11 qv;
    qv.Blad_liczby = "Podany ciąg znaków nie tworzy liczby";
    section::WynikKontroli w;
    w.stan = section::WynikKontroli::Stan::Blad;
    w.numer_bledu = section::kBladKonwersji;
    EXPECT_EQ(section::error_message(w, qv), "Podany ciąg znaków nie tworzy liczby");
    // The validation's text, which names the box, is shown whole.
    w.komunikat = "Podany ciąg znaków nie tworzy liczby\r\nPole wymiaru 1 (Średnica D[mm]) jest puste.";
    EXPECT_EQ(section::error_message(w, qv), w.komunikat);
    w.numer_bledu = section::kBladPliku;
    w.komunikat = "Nie można otworzyć pliku katalogu SKCW.WAL.";
    EXPECT_EQ(section::error_message(w, qv), "Nie można otworzyć pliku katalogu SKCW.WAL.");
}

}  // namespace
