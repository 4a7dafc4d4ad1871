// What the engines leave in the program folder, read back: section properties with the torsion
// modulus, the status, and the plastic reserve factors.
#include "app/core/engine_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "app/core/section_description.h"
#include "app/core/tests/program_folder.h"

namespace {

using core::Slot;

constexpr const char* kLabels[] = {
    "",         "tmax",     "A",         "Avx",      "Avy",     "Ix",     "Ixw",     "Wx",
    "Wxmax",    "alfapx",   "Iy",        "Iyw",      "Wy",      "alfapy", "IT",      "Iomega",
    "tw",       "tf",       "h",         "bf",       "tx",      "hx",     "ty",      "hy",
    "ys",       "rx",       "deltayscw", "box",      "boy",     "e1",     "Awielog", "Ixwielog",
    "Wxwielog", "Iywielog", "Wywielog",  "axwielog", "aywielog"};

// qvsys.par as the section-properties engine writes it: value line k holds values[k].
std::string par_text(const std::map<int, double>& values, int lines = 29) {
    std::string text = "WLASNOSCI PRZEKROJU\r\n";
    for (int k = 1; k <= lines; ++k) {
        const auto it = values.find(k);
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(3);
        line << (it == values.end() ? 0.0 : it->second) << "     " << kLabels[k];
        text += line.str() + "\r\n";
    }
    return text;
}

// IPE 200 (EN 10365): tf 8.5 mm, tw 5.6 mm, A 28.5 cm2, Ix 1943 cm4, Wx 194.3 cm3, Iy 142.4 cm4,
// Wy 28.47 cm3, IT 6.98 cm4.
const std::map<int, double> kIpe200 = {{1, 0.85},   {2, 28.5},   {5, 1943},  {7, 194.3},
                                       {10, 142.4}, {12, 28.47}, {14, 6.98}, {16, 0.56},
                                       {17, 0.85},  {18, 20},    {19, 10}};

class SectionProperties : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void section(const std::string& code, std::initializer_list<double> slots) {
        qv.Typ_przekroju = code;
        for (int i = 1; i <= 16; ++i) qv.Przekroj[i] = Slot::integer(0);
        int i = 1;
        for (double v : slots) qv.Przekroj[i++] = Slot::real(v);
    }
};

TEST_F(SectionProperties, RolledSectionFromItsValueLines) {
    section("dipe", {1, 1, 3, 7});
    write("qvsys.par", par_text(kIpe200));
    qv.Nazwa_profilu = "IPE 200";
    qv.Ile_wymiarow = 0;
    ASSERT_FALSE(core::Czytaj_par(qv, ctx));
    EXPECT_FLOAT_EQ(qv.Tmax_przekroju, 8.5f);
    EXPECT_EQ(qv.Ile_wymiarow, 1);  // the type described: its caption for the main window
    EXPECT_EQ(core::section_caption(qv), "IPE 200");
    EXPECT_FLOAT_EQ(qv.A_przekroju, 28.5f);
    EXPECT_FLOAT_EQ(qv.Jx_przekroju, 1943.0f);
    EXPECT_FLOAT_EQ(qv.Jy_przekroju, 142.4f);
    EXPECT_FLOAT_EQ(qv.Wx_przekroju, 194.3f);
    EXPECT_FLOAT_EQ(qv.Wy_przekroju, 28.47f);
    EXPECT_NEAR(qv.WT_przekroju, 6.98 / 0.85, 1e-4);  // open section: IT / tmax = 8.212 cm3
}

TEST_F(SectionProperties, ChannelAxesChangePlaces) {
    section("cnor", {1, 2, 1, 10});
    write("qvsys.par", par_text(kIpe200));
    ASSERT_FALSE(core::Czytaj_par(qv, ctx));
    EXPECT_FLOAT_EQ(qv.Jx_przekroju, 142.4f);  // the engine's Iy line
    EXPECT_FLOAT_EQ(qv.Jy_przekroju, 1943.0f);
    EXPECT_FLOAT_EQ(qv.Wx_przekroju, 28.47f);
    EXPECT_FLOAT_EQ(qv.Wy_przekroju, 194.3f);
}

TEST_F(SectionProperties, MultiBranchMemberFromTheWholeMemberLines) {
    section("w2dt", {3, 3, 1, 3, 7});
    auto values = kIpe200;
    values.insert({{30, 57.0}, {31, 3886}, {32, 388.6}, {33, 9000}, {34, 600}});
    write("qvsys.par", par_text(values, 36));
    ASSERT_FALSE(core::Czytaj_par(qv, ctx));
    EXPECT_FLOAT_EQ(qv.A_przekroju, 57.0f);
    EXPECT_FLOAT_EQ(qv.Jx_przekroju, 3886.0f);
    EXPECT_FLOAT_EQ(qv.Wx_przekroju, 388.6f);
    EXPECT_FLOAT_EQ(qv.Jy_przekroju, 9000.0f);
    EXPECT_FLOAT_EQ(qv.Wy_przekroju, 600.0f);
    EXPECT_NEAR(qv.WT_przekroju, 2 * 6.98 / 0.85, 1e-4);  // two branches
}

TEST_F(SectionProperties, ShortFileSetsNothing) {
    section("dipe", {1, 1, 3, 7});
    std::string text = par_text(kIpe200);
    write("qvsys.par", text.substr(0, text.size() / 2));
    EXPECT_TRUE(core::Czytaj_par(qv, ctx));
    EXPECT_EQ(qv.A_przekroju, 0.0f);
    EXPECT_TRUE(core::Czytaj_par(qv, ctx));
    std::filesystem::remove(folder.path() / "qvsys.par");
    EXPECT_TRUE(core::Czytaj_par(qv, ctx));
}

// UPN 100 (DIN 1026): flange width b = 50 mm; e1 of the file 1.55 cm.
TEST(ParValueLines, TheLinesPastTheTwentyFirstReadWhenAsked) {
    const std::string upn = par_text({{19, 5.0}, {29, 1.55}});
    const auto read = core::czytaj_wartosci_par(upn, false, core::kParE1);
    ASSERT_TRUE(read.ok()) << read.failure().text;
    EXPECT_DOUBLE_EQ(read->wartosci[core::kParBf], 5.0);
    EXPECT_DOUBLE_EQ(read->wartosci[core::kParE1], 1.55);
    // A file that ends after value line 21 serves the properties but not the offset.
    const std::string short_file = par_text({{19, 5.0}}, 21);
    EXPECT_TRUE(core::czytaj_wartosci_par(short_file, false).ok());
    const auto past_end = core::czytaj_wartosci_par(short_file, false, core::kParE1);
    ASSERT_FALSE(past_end.ok());
    EXPECT_EQ(past_end.failure().text, "Błąd czytania pliku qvsys.par: Próba czytania poza końcem pliku");
}

TEST_F(SectionProperties, ZeroThicknessIsAFailureNotAnInfiniteModulus) {
    section("dipe", {1, 1, 3, 7});
    auto values = kIpe200;
    values[1] = 0;
    write("qvsys.par", par_text(values));
    const auto failure = core::Czytaj_par(qv, ctx);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->text.find("skręcania"), std::string::npos);
    EXPECT_FLOAT_EQ(qv.Jx_przekroju, 1943.0f);  // the properties read stay set
}

struct TorsionCase {
    const char* code;
    std::vector<double> slots;  // Przekroj 1..n [cm]
    std::map<int, double> par;  // value lines
    double WT_cm3;              // by hand
};

class TorsionModulus : public ::testing::TestWithParam<TorsionCase> {};

TEST_P(TorsionModulus, ByTheSectionFormula) {
    const TorsionCase& c = GetParam();
    core::QV11 qv;
    qv.Typ_przekroju = c.code;
    for (std::size_t i = 0; i < c.slots.size(); ++i) qv.Przekroj[i + 1] = Slot::real(c.slots[i]);
    core::WartosciPar par;
    for (const auto& [k, v] : c.par) par.wartosci[static_cast<std::size_t>(k)] = v;
    const auto wt = core::modul_skrecania(c.code, par, qv);
    ASSERT_TRUE(wt);
    EXPECT_NEAR(*wt, c.WT_cm3, 1e-3 * c.WT_cm3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorsionModulus,
    ::testing::Values(
        // Round tube D = 219 mm: WT = 2·IT/D = 2000 / 21.9 = 91.32 cm3.
        TorsionCase{"rura", {2, 23, 21.9, 0.8}, {{14, 1000}, {1, 0.8}}, 2000 / 21.9},
        // Rectangular tube 200 × 100 × 10, inner radius 10 mm: Bredt WT = 2·Am·t with the mid-line
        // area Am = (h - t)(b - t) - (4 - π)·rm², rm = r + t/2 = 1.5 cm:
        // Am = 19 · 9 - 0.858407 · 2.25 = 169.0686 cm2, WT = 2 · 169.0686 · 1 = 338.137 cm3.
        TorsionCase{"rurp", {2, 25, 20, 10, 1, 1}, {{1, 1.0}}, 338.137},
        // Welded box h 40, b 30 (slot 6), flanges 1.2 (slot 5), webs 0.8 (slot 7):
        // 2 · (40 - 1.2) · (30 - 0.8) · 0.8 = 1812.67 cm3.
        TorsionCase{"skrz", {2, 27, 40, 25, 1.2, 30, 0.8}, {{1, 1.2}}, 2 * 38.8 * 29.2 * 0.8},
        // Two-branch rolled member: 2·IT/tmax = 2 · 6.98 / 0.85.
        TorsionCase{"w2dt", {3, 3, 1, 3, 7}, {{14, 6.98}, {1, 0.85}}, 2 * 6.98 / 0.85},
        // Three branches: 3·IT/tmax.
        TorsionCase{"w3dt", {3, 1, 1, 3, 7}, {{14, 6.98}, {1, 0.85}}, 3 * 6.98 / 0.85},
        // Four round tubes: 8·IT/D.
        TorsionCase{"w4ru", {3, 25, 23, 16.83, 0.8}, {{14, 150}, {1, 0.8}}, 8 * 150 / 16.83},
        // Three round tubes: 6·IT/D = 900 / 16.83 = 53.476 cm3.
        TorsionCase{"wrur", {3, 11, 23, 16.83, 0.8}, {{14, 150}, {1, 0.8}}, 900 / 16.83},
        // Four angles: 4·IT/tmax = 4 · 10 / 0.8 = 50 cm3.
        TorsionCase{"w4k1", {3, 13, 45, 1}, {{14, 10}, {1, 0.8}}, 50},
        // Four square tubes 100 × 5, inner radius 7.5 mm: mid-line side 9.5 cm, corner radius
        // rm = 0.75 + 0.25 = 1 cm, Am = 9.5² - (4 - π)·1² = 89.3916 cm2; 4 · 2·Am·t with t 0.5:
        // 8 · 0.5 · 89.3916 = 357.566 cm3.
        TorsionCase{"w4kw", {3, 24, 23, 10, 0, 0.5, 0.75}, {{14, 50}, {1, 0.5}}, 357.566},
        // Box of two rolled I-sections (IPE 200 values): 2·(h - tf)·(2·bf - tw)·tw
        // = 2 · 19.15 · 19.44 · 0.56 = 416.949 cm3.
        TorsionCase{"sksc", {2, 8, 1, 7}, {{16, 0.56}, {17, 0.85}, {18, 20}, {19, 10}, {1, 0.85}}, 416.949},
        // Rolled I with side plates b 10 cm (slot 5), plate 1.0 cm (slot 7): t = min(tw, tf, P7)
        // = 0.56; skcw 2·h·(b - tw)·t = 40 · 9.44 · 0.56 = 211.456 cm3; skcz with b + tw:
        // 40 · 10.56 · 0.56 = 236.544 cm3; skdw 2·h·b·t = 40 · 10 · 0.56 = 224 cm3.
        TorsionCase{"skcw", {2, 13, 1, 7, 10, 0, 1.0}, {{16, 0.56}, {17, 0.85}, {18, 20}, {1, 1.0}}, 211.456},
        TorsionCase{"skcz", {2, 14, 1, 7, 10, 0, 1.0}, {{16, 0.56}, {17, 0.85}, {18, 20}, {1, 1.0}}, 236.544},
        TorsionCase{"skdw", {2, 15, 1, 7, 10, 0, 1.0}, {{16, 0.56}, {17, 0.85}, {18, 20}, {1, 1.0}}, 224.0},
        // Any other code, a welded tee: IT/tmax = 6.98 / 0.85 = 8.212 cm3.
        TorsionCase{"twys", {2, 3, 20, 10, 0.85, 0.56}, {{14, 6.98}, {1, 0.85}}, 6.98 / 0.85}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(EngineStatus, SuccessAndFailure) {
    struct Case {
        const char* name;
        std::string kom;
        core::Integer flag;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"zero", "0\r\n0\r\n", 0, std::nullopt},
        {"zero_with_text", "0 BRAK SIL WEWNETRZNYCH\r\n0\r\n", 0, std::nullopt},
        {"failure", "101 BRAK SIL WEWNETRZNYCH\r\n0\r\n", 1, "1 BRAK SIL WEWNETRZNYCH"},
        {"empty", "", 1, "Obliczenia przerwane (status \"\" w pliku qvsys.kom)."},
        // What no engine writes: no number first (bytes of no text, read as Windows-1250), or a
        // line longer than any engine's message; named, and shown cut to 40 characters.
        {"no_number", "\x81\xff BRAK\r\n", 1,
         "Obliczenia przerwane (status \"\xef\xbf\xbd\xcb\x99 BRAK\" w pliku qvsys.kom)."},
        {"overlong", "12 " + std::string(600, 'X') + "\r\n", 1,
         "Obliczenia przerwane (status \"12 " + std::string(37, 'X') + "…\" w pliku qvsys.kom)."},
    };
    for (const Case& c : cases) {
        core_test::ProgramFolder pf;
        pf.write("qvsys.kom", c.kom);
        EXPECT_EQ(core::Czytaj_kom(pf.ctx), c.flag) << c.name;
        if (c.shown) {
            ASSERT_EQ(pf.services.messages.size(), 1u) << c.name;
            EXPECT_EQ(pf.services.messages[0].text, *c.shown);
            EXPECT_EQ(pf.services.messages[0].caption, "qvsys");
            EXPECT_EQ(pf.services.messages[0].style, ui::vbOKOnly);
        } else {
            EXPECT_TRUE(pf.services.messages.empty()) << c.name;
        }
    }
    core_test::ProgramFolder missing;
    EXPECT_EQ(core::Czytaj_kom(missing.ctx), 1);
}

class PlasticReserve : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        services.register_window("GM0a", [this] {
            dialog_shown = true;
            on_dialog();
        });
    }
    bool dialog_shown = false;
    std::function<void()> on_dialog = [] {};
};

TEST_F(PlasticReserve, FactorsThatDoNotMatterOpenNoDialog) {
    struct Case {
        const char* name;
        const char* code;
        const char* wrp;
        float Mx, My;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"factor_one", "dipe", "1.000  alfapx\r\n1.000  alfapy\r\n", 50, 5, "1.000  alfapx", "1.000  alfapy"},
        {"tiny_moment", "dipe", "1.120  alfapx\r\n1.500  alfapy\r\n", 0.005f, 0, "1.120  alfapx",
         "1.500  alfapy"},
        // Two-channel member: the x factor is always 1.
        {"two_channels", "w2c1", "1.180  alfapx\r\n1.000  alfapy\r\n", 50, 0, "1.000  alfapx",
         "1.000  alfapy"},
    };
    for (const Case& c : cases) {
        qv.Typ_przekroju = c.code;
        qv.Rezerwa_plast = 3;
        qv.Sily[1] = c.Mx;
        qv.Sily[2] = c.My;
        dialog_shown = false;
        write("qvsys.WRP", c.wrp);
        ASSERT_FALSE(core::Rezerwa_plastyczna(qv, ctx)) << c.name;
        EXPECT_FALSE(dialog_shown) << c.name;
        EXPECT_EQ(lines("qvsys.WRP"), (std::vector<std::string>{c.line1, c.line2})) << c.name;
    }
}

TEST_F(PlasticReserve, ChosenFactorsAreWrittenBackInTheEnginesAxes) {
    qv.Typ_przekroju = "cnor";  // engine's first line is the section's y axis
    qv.Rezerwa_plast = 3;
    qv.Sily[1] = 20;
    qv.Sily[2] = 3;
    ctx.locale = support::Locale::comma();
    write("qvsys.wrp", "1.500  alfapx\r\n1.200  alfapy\r\n");
    on_dialog = [this] {
        EXPECT_EQ(qv.Rezerwa_osi[1], 1);
        EXPECT_EQ(qv.Rezerwa_osi[2], 1);
        EXPECT_FLOAT_EQ(qv.Wsp_rezerwy[1], 1.2f);  // section's x from the engine's second line
        EXPECT_FLOAT_EQ(qv.Wsp_rezerwy[2], 1.5f);
        qv.Wsp_rezerwy_uzytk[1] = 1.1f;
        qv.Wsp_rezerwy_uzytk[2] = 1.5f;
    };
    ASSERT_FALSE(core::Rezerwa_plastyczna(qv, ctx));
    EXPECT_TRUE(dialog_shown);
    EXPECT_FLOAT_EQ(qv.Alfa_px, 1.1f);
    EXPECT_EQ(lines("qvsys.wrp"), (std::vector<std::string>{"1,500  alfapx", "1,100  alfapy"}));
}

// The file as the application writes it back under a comma locale reads as the same factors (the
// engines' number rule: "1,500" is 1.5, not 1 followed by a label "500").
TEST_F(PlasticReserve, FactorsWrittenWithACommaReadBack) {
    qv.Typ_przekroju = "dipe";
    qv.Rezerwa_plast = 3;
    qv.Sily[1] = 20;
    write("qvsys.wrp", "1,500  alfapx\r\n1,000  alfapy\r\n");
    ASSERT_FALSE(core::Rezerwa_plastyczna(qv, ctx));
    EXPECT_TRUE(dialog_shown);
    EXPECT_FLOAT_EQ(qv.Wsp_rezerwy[1], 1.5f);
    EXPECT_EQ(lines("qvsys.wrp"), (std::vector<std::string>{"1.500  alfapx", "1.000  alfapy"}));
}

TEST_F(PlasticReserve, DialogLeavingNoChoiceKeepsTheOfferedFactors) {
    qv.Typ_przekroju = "dipe";
    qv.Rezerwa_plast = 1;
    qv.Sily[1] = 20;
    write("qvsys.wrp", "1.140  alfapx\r\n1.500  alfapy\r\n");
    ASSERT_FALSE(core::Rezerwa_plastyczna(qv, ctx));
    EXPECT_TRUE(dialog_shown);
    EXPECT_FLOAT_EQ(qv.Alfa_px, 1.14f);
    EXPECT_FLOAT_EQ(qv.Alfa_py, 1.5f);
}

}  // namespace
