// The two-segment column through its window, opened by the frame dialog for a scheme outside the
// standard: the member's segment from the section and forces, the other one typed, μ computed
// from the shipped table (values worked by hand from it) or from a synthetic one whose value
// names its place, and qvsys.slu written.
#include "app/dialogs/slup2odc_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/dialogs/gl1a.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "exchange/buckling_file.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

// The other segment's boxes as the user types them (index 0 length, 1 J, 2 N).
using Other = std::array<const char*, 3>;

class ColumnTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Os_ramy = 0;
        qv.Rodzaj_ramy = {1, 1};
        qv.Stezenia_k1 = {2, 2};
        qv.Stezenie_dl.fill(4000);
    }
    // The member: its segment's length, J about x and axial force.
    void member(core::Single l_mm, core::Single J_cm4, core::Single N_kN) {
        qv.Dl_wybocz[0] = l_mm;
        qv.Jx_przekroju = J_cm4;
        qv.Sily[0] = N_kN;
    }
    // GL1A chooses `scheme` and presses OK; Slup2odc gets the other segment typed and computes.
    void compute(int scheme, const Other& other, const char* shot = nullptr) {
        script<GL1A>("GL1A", [scheme](GL1A& w) {
            emit w.Picture2[static_cast<std::size_t>(scheme)]->clicked();
            click(w.cmdOK);
        });
        script<Slup2odc>("Slup2odc", [&](Slup2odc& w) {
            const std::size_t o = scheme <= 7 ? 1 : 0;  // the other segment's boxes
            EXPECT_FALSE(w.Text1[1 - o]->isEnabled());
            EXPECT_TRUE(w.Text1[o]->isEnabled());
            type(w.Text1[o], other[0]);
            type(w.Text2[o], other[1]);
            type(w.Text3[o], other[2]);
            if (shot) screenshot(w, shot);
            click(w.cmdOblicz_mi);
        });
        services.show_modal("GL1A");
    }
};

// l_up = l_low = 3000 mm, J_up = 500, J_low = 1000 cm4, N_up = −100, N_low = −200 kN: r = 0.5,
// d = 1, m = N_low / N_up = 2, n = 1·√(1000 / (500·2)) = 1. The shipped table at r 0.5, d 1.0:
// top free (block 0) μ2 = 4.370, μ1 = 2.000; top held (block 18) μ2 = 2.347, μ1 = 1.711.
TEST_F(ColumnTest, TheFactorOfTheMembersSegment) {
    struct Case {
        int scheme;
        double Mi;
        core::Integer odcinek;
    };
    const Case cases[] = {
        {8, 3.398, 1},   // √((4.370² + 2.000²) / 2), the lower segment
        {6, 3.0, 0},     // μ_up = 3.398 / 1, capped to 3
        {9, 2.054, 19},  // √((2.347² + 1.711²) / 2)
        {7, 2.054, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        closed.clear();
        folder_.remove("qvsys.slu");
        const bool upper = c.scheme <= 7;
        if (upper)
            member(3000, 500, -100);
        else
            member(3000, 1000, -200);
        compute(c.scheme, upper ? Other{"3000", "1000", "-200"} : Other{"3000", "500", "-100"},
                c.scheme == 8 ? "Slup2odc_scheme8_lower_segment.png" : nullptr);
        EXPECT_NEAR(qv.Mi[0], c.Mi, 5e-4);
        EXPECT_EQ(qv.Odcinek_slupa[0], c.odcinek);
        EXPECT_EQ(closed, (std::vector<bool>{true, true}));  // Slup2odc, then GL1A
        EXPECT_EQ(qv.Powrot_sl_2odc, 0);
        // No longer a frame member: the axis's record is cleared, axis y kept.
        EXPECT_EQ(qv.Rodzaj_ramy, (std::array<core::Integer, 2>{0, 1}));
        EXPECT_EQ(qv.Stezenia_k1, (std::array<core::Integer, 2>{0, 2}));
        EXPECT_FLOAT_EQ(qv.Stezenie_dl[0], 0);
        EXPECT_FLOAT_EQ(qv.Stezenie_dl[1], 4000);
        const exchange::BucklingFile f = exchange::read_buckling_file(file("qvsys.slu"));
        EXPECT_EQ(f.axes[0].frame_kind.value, 0);
        // The file carries μ with three decimals, as the engines' files do: 3.398, not 3.40.
        EXPECT_NEAR(f.axes[0].mu.value, qv.Mi[0], 5e-4);
        qv.Rodzaj_ramy[0] = 1;
    }
}

// A table whose every value names its place: 100·line + value number.
std::string synthetic_table() {
    std::string t;
    for (int line = 1; line <= 36; ++line) {
        for (int c = 1; c <= 15; ++c) t += std::to_string(100 * line + c) + (c < 15 ? "," : "\r\n");
    }
    return t;
}

TEST_F(ColumnTest, TheTableIsReadWhereTheRatiosFall) {
    folder_.write("Tablmi121_2.txt", synthetic_table());
    struct Case {
        const char* name;
        const char *l_up, *J_up;
        double Mi;
    };
    // The lower member, block 0, N_up = N_low (m = 1): μ = μ2, table 2 (lines 10 to 18).
    const Case cases[] = {
        // r = 0.1 lies between lines 3 and 4 at w = 0.08, step 0.02: it ends on line 4 (line 13
        // of the file); d = 1.0 between values 9 and 10 ends on value 10.
        {"RatiosOnTheirLines", "3000", "100", 1310},
        // d = 0.1 and below: value 1 without interpolation.
        {"ShortUpperSegment", "300", "100", 1301},
        {"ShorterStill", "200", "100", 1301},
        // r = 0.3: line 6 (file line 15).
        {"ThirdRow", "300", "300", 1501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        member(3000, 1000, -100);
        compute(8, {c.l_up, c.J_up, "-100"});
        EXPECT_NEAR(qv.Mi[0], c.Mi, 1e-3);
    }
}

TEST_F(ColumnTest, RefusalsKeepTheDialogOpenAndStoreNothing) {
    struct Case {
        const char* name;
        Other other;
        const char* message;  // nullptr: computed
    };
    const Case cases[] = {
        {"TwiceTheLowerLength", {"6000", "500", "-100"}, nullptr},
        {"LongerThanTwice",
         {"6001", "500", "-100"},
         "Odcinek górny może być co najwyżej\r2 razy dłuższy od dolnego!"},
        {"UpperNotCompressed", {"3000", "500", "0"}, "Oba odcinki słupa muszą być ściskane!"},
        {"UpperForceAboveTheLower",
         {"3000", "500", "-250"},
         "Siła w odcinku dolnym nie może być mniejsza niż w górnym!"},
        {"StiffnessBelowTheTable",
         {"3000", "30", "-100"},
         "Stosunek momentów bezwładności Jg/Jd = 0.030 leży poza zakresem tablicy Tablmi121_2.txt\r(Jg/Jd od "
         "0.04 "
         "do 1.0)!"},
        {"NoNumber", {"3000", "pięćset", "-100"}, "Podany ciąg znaków nie tworzy liczby"},
        {"ZeroLength", {"0", "500", "-100"}, "Długość odcinka górnego musi być większa od zera!"},
        // A number beyond single precision, refused by its row's range as typed.
        {"LengthBeyondASingle",
         {"1e40", "500", "-100"},
         "Długość odcinka górnego = 1e40 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"SecondMomentBeyondASingle",
         {"3000", "1E+39", "-100"},
         "Moment bezwładności odcinka górnego = 1E+39 cm4: dopuszczalne są wartości większe od 0 do "
         "1 000 000 000 cm4."},
        {"ForceBeyondASingle",
         {"3000", "500", "-1e39"},
         "Siła podłużna odcinka górnego = -1e39 kN: dopuszczalne są wartości od -1 000 000 do 1 000 000 kN."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        closed.clear();
        qv.Mi[0] = 0.5f;
        qv.Rodzaj_ramy[0] = 1;
        member(3000, 1000, -200);
        compute(8, c.other);
        if (!c.message) {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_NE(qv.Mi[0], 0.5f);
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        const bool no_number = c.message == qv.Blad_liczby;
        EXPECT_EQ(services.messages[0].caption, no_number ? "Kastrel 2007" : "UWAGA!");
        EXPECT_EQ(services.messages[0].style, no_number ? ui::vbExclamation : ui::vbCritical);
        EXPECT_EQ(closed, (std::vector<bool>{false, false}));
        EXPECT_FLOAT_EQ(qv.Mi[0], 0.5f);
        EXPECT_EQ(qv.Rodzaj_ramy[0], 1);
    }
}

// The member's segment shows its length and force with their decimals, as the computation reads
// them (3125.5 mm showed "3 126" and was computed so); the other segment's length, second moment
// and the lower force are kept as typed and proposed again so (its second moment was not kept).
TEST_F(ColumnTest, TypedDecimalsAreKeptAndProposedAgain) {
    member(3125.5f, 2000, -100.25f);
    qv.Schemat_wybrany.schemat = 6;
    open<Slup2odc>("Slup2odc", [&](Slup2odc& w) {
        EXPECT_EQ(text_of(w.Text1[0]), "3 125.5");
        EXPECT_EQ(text_of(w.Text3[0]), "-100.25");
        click(w.cmdWroc);
    });
    compute(6, {"4500.5", "3000.5", "-200.75"});
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
    EXPECT_EQ(qv.Dane_sl_2odc[0], -200.75f);
    EXPECT_EQ(qv.Dane_sl_2odc[1], 3000.5f);
    EXPECT_EQ(qv.Dane_sl_2odc[3], 4500.5f);
    qv.Rodzaj_ramy[0] = 1;
    open<Slup2odc>("Slup2odc", [&](Slup2odc& w) {
        EXPECT_EQ(text_of(w.Text1[1]), "4 500.5");
        EXPECT_EQ(text_of(w.Text2[1]), "3 000.5");
        EXPECT_EQ(text_of(w.Text3[1]), "-200.75");
        click(w.cmdWroc);
    });
    // The lower segment's member: the upper one's values as typed.
    closed.clear();
    member(3125.5f, 2000, -300.5f);
    compute(8, {"2000.5", "1500.5", "-150.25"});
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
    EXPECT_EQ(qv.Dane_sl_2odc[0], -300.5f);  // the lower force box: the member's own
    EXPECT_EQ(qv.Dane_sl_2odc[1], 1500.5f);
    EXPECT_EQ(qv.Dane_sl_2odc[3], 2000.5f);
}

TEST_F(ColumnTest, AMissingTableIsNamed) {
    folder_.remove("Tablmi121_2.txt");
    member(3000, 1000, -200);
    compute(8, {"3000", "500", "-100"});
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Nie można otworzyć pliku Tablmi121_2.txt.");
    EXPECT_EQ(services.messages[0].caption, "UWAGA!");
    EXPECT_FALSE(exists("qvsys.slu"));
}

TEST_F(ColumnTest, TheOpeningShowsTheMembersSegmentAndItsPicture) {
    member(4500, 2000, -150);
    qv.Os_ramy = 0;
    qv.Schemat_wybrany.schemat = 7;
    open<Slup2odc>("Slup2odc", [&](Slup2odc& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Słup dwuodcinkowy - Smukłość odcinka GÓRNEGO"));
        EXPECT_EQ(w.Label5[0]->text(), QStringLiteral("ODCINEK GÓRNY"));
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("Slup2odc_18.bmp"));
        EXPECT_EQ(text_of(w.Text1[0]), "4 500");
        // The lower segment proposed at 1.5 times the member, the force in compression.
        EXPECT_EQ(text_of(w.Text1[1]), "6 750");
        EXPECT_EQ(text_of(w.Text3[1]), "-225.0");
        screenshot(w, "Slup2odc_scheme7_upper_segment.png");
        click(w.cmdWroc);
    });
    EXPECT_EQ(qv.Powrot_sl_2odc, 1);
}

}  // namespace
}  // namespace dialogs
