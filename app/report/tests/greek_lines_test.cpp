// The lines the screen shows in Greek, as the Word document holds them: rebuilt with the letters
// from the pieces each block kept, each marker looked for in its own part only.
#include "app/report/greek_lines.h"

#include <gtest/gtest.h>

namespace report {
namespace {

const std::string S10(kSpacje10);

class GreckieLinie : public ::testing::Test {
protected:
    GreckieLinie() { Zeruj_tablice(m); }
    void mark(int marker, int n, std::string plain) {
        m.Linie_greckie[static_cast<std::size_t>(marker)] = n;
        m.ustaw(n, std::move(plain));
    }
    std::string& K(int i) { return m.Kawalki_greckie[static_cast<std::size_t>(i)]; }
    ModelRaportu m;
};

TEST_F(GreckieLinie, MemberCheckPart) {
    m.ustaw(30, "Lx = 4 000 mm");
    mark(4, 31, S10 + "mix= 1.0");
    K(10) = "x = 1.0";
    mark(7, 32, S10 + "rama przesuwna miy= 1.23");
    K(12) = S10 + "rama przesuwna ";
    K(13) = "y = 1.23";
    mark(8, 33, "Lfi= 4 000 mm");
    K(14) = "L";
    K(15) = "= 4 000 mm";
    mark(9, 34, "mifi= 1.000");
    K(16) = "= 1.000";
    // A results marker on a line of this part is none of this part's.
    mark(1, 35, "alfa px");
    K(1) = "nie ";
    EXPECT_EQ(tekst_dokumentu(m, 30, 35, CzescRaportu::Sprawdzenie_preta),
              "Lx = 4 000 mm\r\n" + S10 + "μx = 1.0\r\n" + S10 + "rama przesuwna μy = 1.23\r\n" +
                  "Lφ= 4 000 mm" + S10 + "μφ= 1.000\r\n" + "alfa px\r\n");
}

TEST_F(GreckieLinie, ResultsPart) {
    mark(1, 50, "Rezerwa  alfa px = 1.070");
    K(1) = "Rezerwa    ";
    K(2) = "px = 1.070    ";  // piece 3 empty: no αpy
    mark(2, 51, "Wyboczenie  fi x = 0.990   fi y= 0.418   fi fi= 0.700");
    K(4) = "Wyboczenie  ";
    K(5) = "x = 0.990";
    K(6) = "y = 0.418";
    K(7) = " = 0.700";
    mark(3, 52, "Zwichrzenie fi = 0.726");
    K(8) = "Zwichrzenie ";
    K(9) = " = 0.726";
    mark(10, 53, "Srodnik P/PRC");
    m.ustaw(54, "0.55");
    // A marker-4 line here stays as stored.
    mark(4, 55, S10 + "mix= 1.0");
    K(10) = "x = 1.0";
    EXPECT_EQ(tekst_dokumentu(m, 50, 55, CzescRaportu::Wyniki),
              "Rezerwa    αpx = 1.070    \r\n"
              "Wyboczenie  φx = 0.990" +
                  S10 + "φy = 0.418" + S10 + "φφ = 0.700\r\n" + "Zwichrzenie Φ = 0.726\r\n" +
                  "Srodnik P/PRC" + S10 + "0.55\r\n" + S10 + "mix= 1.0\r\n");
}

// A P/PRC label whose ratio was too small to show is the last line: it stands alone.
TEST_F(GreckieLinie, PointForceLabelWithoutItsRatio) {
    mark(10, 60, "Srodnik P/PRC");
    m.ustaw(61, "stale line of another block");
    EXPECT_EQ(tekst_dokumentu(m, 59, 60, CzescRaportu::Wyniki), " \r\nSrodnik P/PRC\r\n");
    EXPECT_EQ(tekst_dokumentu(m, 0, 60, CzescRaportu::Wyniki), "");
}

}  // namespace
}  // namespace report
