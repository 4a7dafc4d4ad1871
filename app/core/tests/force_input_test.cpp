// The force input of the check run (`Akceptacja_sil`) over a main window of plain values, and the
// dimensions the run keeps of the validated boxes.
#include "app/core/force_input.h"

#include <gtest/gtest.h>

#include "app/core/check_run.h"
#include "app/core/tests/check_run_dialogs.h"
#include "app/core/tests/fake_qv1.h"
#include "app/core/tests/program_folder.h"
#include "exchange/forces_file.h"

namespace {

using check_run_testing::Dialogi;
using check_run_testing::FakeQV1;
using core::WynikSil;

class WprowadzenieSil : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override {
        ctx.locale = support::Locale::point();
        qv.Typ_przekroju = "dipe";
        okno.dalej = okno.wlasciwosci = false;  // as the run leaves them before the forces
        okno.klepsydra = true;
    }
    FakeQV1 okno;
    Dialogi dialogi{services, qv, ctx};
};

TEST_F(WprowadzenieSil, NoForceAtAll) {
    okno.type_forces(0.005f, 0, 0, 0, -0.009f);
    qv.Ms = 0.005f;
    EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::BrakSil);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Musisz zadeklarować jakieś siły");
    EXPECT_EQ(services.messages[0].caption, "UWAGA");
    EXPECT_TRUE(okno.dalej);
    EXPECT_FALSE(okno.wlasciwosci);  // given back by the next acceptance or run
    EXPECT_FALSE(okno.klepsydra);
    EXPECT_FALSE(exists("qvsys.siw"));
}

TEST_F(WprowadzenieSil, HiddenBoxesCountAsZeroAndNegativeShearCounts) {
    okno.sily[2] = std::nullopt;  // My hidden, whatever it held
    okno.type_forces(0, 0, 55, 0, -50);
    qv.Sily[9] = 7;  // an eccentricity left from a channel
    EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::Przyjete);
    EXPECT_EQ(qv.Sily[2], 0.0f);
    EXPECT_EQ(qv.Sily[4], -50.0f);
    EXPECT_EQ(qv.Sily[9], 0.0f);  // not a channel: no eccentricity of Vy
    EXPECT_TRUE(exists("qvsys.siw"));
    EXPECT_TRUE(exists("qvsys.pos"));
    EXPECT_TRUE(okno.dalej && okno.wlasciwosci && !okno.klepsydra);
}

TEST_F(WprowadzenieSil, AChannelAsksTheEccentricityOfVy) {
    qv.Typ_przekroju = "crow";
    okno.type_forces(0, 0, 0, 0, 20);
    dialogi.GL5(35);
    EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::Przyjete);
    EXPECT_EQ(services.modal_windows, std::vector<std::string>{"GL5"});
    EXPECT_EQ(qv.Sily[9], 35.0f);
}

// The force kind by the sign of N; without compression the end moments of an earlier run go.
TEST_F(WprowadzenieSil, ForceKindBySignOfN) {
    struct Case {
        float N;
        core::RodzajSil rodzaj;
        bool momenty_zostaja;
    };
    for (const Case c :
         {Case{10, core::RodzajSil::Rozciaganie, false}, Case{0, core::RodzajSil::Zginanie, false},
          Case{-0.001f, core::RodzajSil::Sciskanie, true}}) {
        qv.Interakcja_rodzaj = {3, 1};
        qv.Interakcja_M2 = {{{1, 2}, {3, 4}}};
        okno.type_forces(c.N, 5, 0, 0, 0);
        okno.rodzaj = 1;
        ASSERT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::Przyjete) << c.N;
        EXPECT_EQ(okno.rodzaj_sil, c.rodzaj) << c.N;
        EXPECT_EQ(qv.Interakcja_rodzaj[0] == 3, c.momenty_zostaja) << c.N;
        EXPECT_EQ(qv.Interakcja_M2[1][1] == 4.0f, c.momenty_zostaja) << c.N;
    }
}

// Holes exclude a point force on the web: it is cleared with a message before the hole dialog.
TEST_F(WprowadzenieSil, HolesClearThePointForce) {
    okno.type_forces(300, 0, 0, 0, 0);
    okno.rodzaj = 2;
    okno.sila_skupiona = true;
    qv.Sila_na_srodnik = core::kTak;
    dialogi.GW3({{.sciana = 3, .S_mm = 13}});
    EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::Przyjete);
    EXPECT_EQ(qv.Sila_na_srodnik, core::kNie);
    EXPECT_FALSE(okno.sila_skupiona);
    EXPECT_EQ(
        services.message_texts(),
        std::vector<std::string>{"Przy sprawdzeniu nośności przekroju osłabionego otworami PN nie dopuszcza "
                                 "obciążenia siłą skupioną"});
    EXPECT_EQ(services.modal_windows, std::vector<std::string>{"GW3"});
    EXPECT_EQ(qv.Oslabienie[1][0], 0.0f);
    EXPECT_EQ(qv.Oslabienie[4][0], 13.0f);
}

// The point force on the web, after a member check that took P = 80 kN over Co = 100 mm: a
// member's and a section's check with the box ticked both ask it anew (QV7) and write what was
// given; unticked, or in a connection's check (its box disabled), no check takes a point force,
// whatever the earlier one was. QV7's Cancel ends the run, unticks the box, writes nothing.
TEST_F(WprowadzenieSil, EveryCheckTakesThePointForceItWasGiven) {
    struct Case {
        const char* nazwa;
        int rodzaj;
        bool zaznaczone;
        bool anuluj;
        std::vector<std::string> okna;
        WynikSil wynik;
        core::Integer sila_na_srodnik;
        float P_kN, Co_mm;  // qvsys.siw lines 6 and 8
    };
    const Case cases[] = {
        {"member", 0, true, false, {"QV7"}, WynikSil::Przyjete, core::kTak, 120, 150},
        {"section", 1, true, false, {"QV7"}, WynikSil::Przyjete, core::kTak, 120, 150},
        {"section_unticked", 1, false, false, {}, WynikSil::Przyjete, core::kNie, 0, 100},
        {"member_unticked", 0, false, false, {}, WynikSil::Przyjete, core::kNie, 0, 100},
        {"section_cancelled", 1, true, true, {"QV7"}, WynikSil::Anulowane, core::kNie, -1, -1},
        {"connection", 3, false, false, {"GW2"}, WynikSil::Przyjete, core::kNie, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        folder.remove("qvsys.siw");
        services.modal_windows.clear();
        qv.Anulowano = 0;
        qv.Sila_na_srodnik = core::kTak;
        qv.Sily[5] = 80;
        qv.Sily[7] = 100;
        okno.type_forces(100, 0, 0, 0, 0);
        okno.rodzaj = c.rodzaj;
        okno.sila_skupiona = c.zaznaczone;
        okno.dalej = false;
        if (c.anuluj)
            dialogi.cancel("QV7");
        else
            dialogi.QV7(120, false, 150);
        dialogi.GW2(0, 1);
        EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), c.wynik);
        EXPECT_EQ(services.modal_windows, c.okna);
        EXPECT_EQ(qv.Sila_na_srodnik, c.sila_na_srodnik);
        if (c.anuluj) {
            EXPECT_FALSE(okno.sila_skupiona);
            EXPECT_FALSE(okno.dalej);
            EXPECT_FALSE(exists("qvsys.siw"));
            continue;
        }
        const exchange::ForcesFile siw = exchange::read_forces_file(bytes("qvsys.siw"));
        EXPECT_EQ(siw.P_kN.value, c.P_kN);
        EXPECT_EQ(siw.Co_mm.value, c.Co_mm);
    }
}

// A dialog of the force input without a Cancel (the eccentricity of Vy, the holes, the connection)
// left by its close box: the run ends there as after a Cancel, nothing is written and nothing
// further asked, and the main window has both buttons and its default pointer back.
TEST_F(WprowadzenieSil, ADialogLeftByItsCloseBoxEndsTheInputWithTheButtonsBack) {
    struct Case {
        const char* okno;
        const char* typ;
        int rodzaj;
        std::array<float, 5> sily;
    };
    const Case cases[] = {
        {"GL5", "cnor", 2, {300, 0, 0, 0, 20}},  // GL5 before the holes: GW3 is not asked
        {"GW3", "dipe", 2, {300, 0, 0, 0, 0}},
        {"GW2", "dipe", 3, {300, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.okno);
        folder.remove("qvsys.siw");
        folder.remove("qvsys.pos");
        services.modal_windows.clear();
        qv.Anulowano = 0;
        qv.Typ_przekroju = c.typ;
        okno.type_forces(c.sily[0], c.sily[1], c.sily[2], c.sily[3], c.sily[4]);
        okno.rodzaj = c.rodzaj;
        okno.dalej = okno.wlasciwosci = false;
        okno.klepsydra = true;
        dialogi.GW3({{.sciana = 3, .S_mm = 13}}).GW2(0, 1).cancel(c.okno);
        EXPECT_EQ(core::Akceptacja_sil(qv, ctx, okno), WynikSil::Anulowane);
        EXPECT_EQ(services.modal_windows, std::vector<std::string>{c.okno});
        EXPECT_TRUE(okno.dalej && okno.wlasciwosci && !okno.klepsydra);
        EXPECT_FALSE(exists("qvsys.siw"));
        EXPECT_FALSE(exists("qvsys.pos"));
    }
}

// What the run refuses before it starts: a shown box whose text is no number, or a number beyond
// the forces' range (1 000 000 kN or kNm either way, no structure's); an empty box or one blank is
// no force, a hidden box is not read. A force far past any resistance but within the range is
// taken.
TEST(NieczytelneSily, RefusedByTheirBoxBeforeTheRun) {
    struct Case {
        std::array<std::optional<std::string>, 5> sily;
        std::string Ms;
        std::optional<int> pole;  // the box refused, none when the boxes are taken
        const char* etykieta;
        const char* zakres = "";  // the range the refusal names
    };
    const Case cases[] = {
        {{"1,2,3--5", "0", "0", "0", "0"}, "0", 0, "N [kN]"},
        {{"-100", "5 0", "0", "0", "0"}, "0", 1, "Mx [kNm]"},
        {{"-100", "0", "0", "0", "1e60"}, "0", 4, "Vy [kN]", "od -1 000 000 do 1 000 000 kN."},
        {{"-100", "0", "0", "0", "0"}, "abc", 5, "Ms [kNm]"},
        {{"", " ", "-2,5", "+3.5", "1E2"}, "", std::nullopt, ""},
        {{"-100", std::nullopt, std::nullopt, "0", "0"}, " ", std::nullopt, ""},
        // Twenty nines typed in Mx.
        {{"-100", "99999999999999999999", "0", "0", "0"},
         "0",
         1,
         "Mx [kNm]",
         "od -1 000 000 do 1 000 000 kNm."},
        {{"-1000001", "0", "0", "0", "0"}, "0", 0, "N [kN]", "od -1 000 000 do 1 000 000 kN."},
        {{"0", "0", "1000000.1", "0", "0"}, "0", 2, "My [kNm]", "od -1 000 000 do 1 000 000 kNm."},
        {{"0", "0", "0", "-2e6", "0"}, "0", 3, "Vx [kN]", "od -1 000 000 do 1 000 000 kN."},
        {{"0", "0", "0", "0", "0"}, "1e7", 5, "Ms [kNm]", "od -1 000 000 do 1 000 000 kNm."},
        // The bounds themselves, far past any resistance: checked.
        {{"-1000000", "1000000", "-1000000", "1000000", "-1000000"}, "1000000", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        FakeQV1 okno;
        okno.sily = c.sily;
        okno.Ms = c.Ms;
        const auto zla = core::unreadable_force(okno, support::Locale::point());
        ASSERT_EQ(zla.has_value(), c.pole.has_value()) << c.etykieta;
        if (!zla) continue;
        EXPECT_EQ(zla->pole, *c.pole);
        const std::string& tekst = *c.pole < 5 ? *c.sily[static_cast<std::size_t>(*c.pole)] : c.Ms;
        EXPECT_NE(zla->komunikat.find(std::string("polu ") + c.etykieta), std::string::npos)
            << zla->komunikat;
        EXPECT_NE(zla->komunikat.find("„" + tekst + "”"), std::string::npos) << zla->komunikat;
        EXPECT_NE(zla->komunikat.find(c.zakres), std::string::npos) << zla->komunikat;
    }
}

// The run keeps the typed dimensions in `Wymiary` by the type's boxes.
TEST(ZapamietaneWymiary, ByTheBoxesOfTheType) {
    struct Case {
        const char* kod;
        std::vector<std::pair<std::size_t, float>> wymiary;  // slot, value
    };
    const std::array<core::Single, 9> boxes{0, 11, 12, 13, 14, 15, 16, 17, 18};
    const Case cases[] = {
        {"rura", {{1, 11}, {4, 12}}},
        {"teos", {{1, 12}, {2, 11}, {3, 13}, {4, 14}}},
        {"krt2", {{1, 11}, {5, 12}, {4, 13}, {11, 14}, {10, 15}, {3, 16}, {2, 17}, {6, 18}}},
        {"w4k1", {{8, 11}, {9, 12}}},
        {"cspw", {}},  // keeps none
        {"w4kw", {}},
        {"dipe", {}},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Typ_przekroju = c.kod;
        qv.Wymiary.fill(-1);
        core::keep_dimensions(qv, boxes);
        std::array<core::Single, 12> expected;
        expected.fill(-1);
        for (const auto& [slot, v] : c.wymiary) expected[slot] = v;
        EXPECT_EQ(qv.Wymiary, expected) << c.kod;
    }
}

}  // namespace
