// A report line with its marks: composed piece by piece, kept by the model with its text, and
// dropped with it when a later block stores a plain text in its slot.
#include <gtest/gtest.h>

#include "app/report/report_model.h"

namespace report {
namespace {

using R = Wyroznienie::Rodzaj;

TEST(WierszRaportu, MarksCountTheBytesOfThePlainText) {
    // "MR,V" after the twenty blanks that stand for the second column of a pair.
    const std::string S20(kSpacje20);
    WierszRaportu w = WierszRaportu("M").indeks("R").dalej(" = 1 107.9 kNm");
    w.kolumna(Kolumna::Druga, S20).dalej("M").indeks("R,V").dalej(" = 1 097.1 kNm");
    EXPECT_EQ(w.tekst(), "MR = 1 107.9 kNm" + S20 + "MR,V = 1 097.1 kNm");
    EXPECT_EQ(w.wyroznienia(), (std::vector<Wyroznienie>{{R::Indeks, 1, 1, Kolumna::Wciecie},
                                                         {R::Kolumna, 16, 20, Kolumna::Druga},
                                                         {R::Indeks, 37, 3, Kolumna::Wciecie}}));
    // A column without blanks is still a move; an empty subscript marks nothing.
    WierszRaportu klasa =
        WierszRaportu().naglowek("Klasa przekroju:").kolumna(Kolumna::Srodek, "").indeks("");
    klasa.dalej("4");
    EXPECT_EQ(klasa.tekst(), "Klasa przekroju:4");
    EXPECT_EQ(klasa.wyroznienia(), (std::vector<Wyroznienie>{{R::Naglowek, 0, 16, Kolumna::Wciecie},
                                                             {R::Kolumna, 16, 0, Kolumna::Srodek}}));
    // A line appended keeps its marks, moved by the text before it.
    WierszRaportu p = WierszRaportu("P/P").indeks("RC");
    p.kolumna(Kolumna::Srodek, kSpacje10).dolacz(WierszRaportu("0.").indeks("5"));
    EXPECT_EQ(p.tekst(), "P/PRC" + std::string(kSpacje10) + "0.5");
    EXPECT_EQ(p.wyroznienia().back(), (Wyroznienie{R::Indeks, 17, 1, Kolumna::Wciecie}));
}

TEST(WierszRaportu, TheModelKeepsTheMarksWithTheirText) {
    ModelRaportu m;
    Zeruj_tablice(m);
    const WierszRaportu l1 = WierszRaportu("Rozstaw stężeń bocznych l").indeks("1").dalej(" = 6 000 mm");
    m.ustaw(30, l1);
    EXPECT_EQ(m.wiersz(30), l1.tekst());
    EXPECT_EQ(m.wiersz_raportu(30).tekst(), l1.tekst());
    EXPECT_EQ(m.wiersz_raportu(30).wyroznienia(), l1.wyroznienia());
    // A later block storing a plain line in the slot leaves it without the earlier marks.
    m.ustaw(30, std::string("Stal: 18G2"));
    EXPECT_TRUE(m.wiersz_raportu(30).wyroznienia().empty());
    // A slot never stored is a single blank without marks; a fresh model has none.
    EXPECT_EQ(m.wiersz_raportu(200).tekst(), " ");
    m.ustaw(31, l1);
    Zeruj_tablice(m);
    EXPECT_TRUE(m.Wyroznienia.empty());
}

}  // namespace
}  // namespace report
