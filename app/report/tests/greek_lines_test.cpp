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

// The document's form of lines od..do: subscripts as "_{...}", moves to a column as "|", each
// paragraph ended by "\n".
std::string marked(const ModelRaportu& m, int od, int do_, CzescRaportu czesc) {
    std::string t;
    for (const KawalekDokumentu& k : kawalki_dokumentu(m, od, do_, czesc)) {
        const std::string& s = k.wiersz.tekst();
        std::size_t za = 0;
        for (const Wyroznienie& z : k.wiersz.wyroznienia()) {
            t += s.substr(za, z.od - za);
            t += z.rodzaj == Wyroznienie::Rodzaj::Kolumna ? "|" : "_{" + s.substr(z.od, z.dlugosc) + "}";
            za = z.od + z.dlugosc;
        }
        t += s.substr(za) + (k.konczy_akapit ? "\n" : "");
    }
    return t;
}

// As the printout shows them: the word after α, φ and μ its subscript (a primed axis too), the φ
// of φφ, Lφ and μφ a subscript, the indent of μ and of a frame's kind a move to the indent, and
// the point force's ratio in the middle column, its label's subscript kept.
TEST_F(GreckieLinie, LettersWithTheirSubscriptsAndColumns) {
    mark(5, 31, S10 + "rama przesuwna mix'= 1.23");
    K(10) = S10 + "rama przesuwna ";
    K(11) = "x' = 1.23";
    mark(8, 32, "Lfi= 4 000 mm");
    K(14) = "L";
    K(15) = "= 4 000 mm";
    mark(9, 33, "mifi= 1.000");
    K(16) = "= 1.000";
    EXPECT_EQ(marked(m, 31, 33, CzescRaportu::Sprawdzenie_preta),
              "|rama przesuwna μ_{x'} = 1.23\nL_{φ}= 4 000 mm" + S10 + "μ_{φ}= 1.000\n");

    mark(1, 50, "Rezerwa  alfa px = 1.070  alfa py = 1.250");
    K(1) = "Rezerwa    ";
    K(2) = "px = 1.070    ";
    K(3) = "py = 1.250";
    mark(2, 51, "Wyboczenie  fi x = 0.990   fi fi= 0.700");
    K(4) = "Wyboczenie  ";
    K(5) = "x = 0.990";
    K(7) = " = 0.700";
    m.ustaw(52, WierszRaportu("Srodnik P/P").indeks("RC"));
    m.Linie_greckie[10] = 52;
    m.ustaw(53, "0.55");
    EXPECT_EQ(marked(m, 50, 53, CzescRaportu::Wyniki),
              "Rezerwa    α_{px} = 1.070    α_{py} = 1.250\nWyboczenie  φ_{x} = 0.990" + S10 +
                  "φ_{φ} = 0.700\nSrodnik P/P_{RC}|0.55\n");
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
