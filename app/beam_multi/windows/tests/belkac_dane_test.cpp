// The continuous beam's data window offscreen: the node table through the support dialog, the
// ends and the length box, Belkac.cfg, the loads through the single span's windows over the
// continuous lists, and the computation up to its results window.
#include "app/beam_multi/windows/belkac_dane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/beam_multi/belkac_cfg.h"
#include "app/beam_multi/computation.h"
#include "app/beam_multi/load_lists.h"
#include "app/beam_multi/windows/belka_wync.h"
#include "app/beam_multi/windows/belkappc.h"
#include "app/beam_multi/windows/continuous_beam_windows.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/load_edit_windows.h"
#include "continuous_fixture.h"
#include "ui/qt/picture_box.h"

namespace beam_multi {
namespace {

using namespace beam_multi_test;

class OknoDanychCiaglej : public ContinuousWindowTest {
protected:
    std::unique_ptr<Belkac_dane> otworz() {
        return make_Belkac_dane(qv, ctx, stan, [this] { ++odblokowania_; });
    }

    void dodaj_podpore(Belkac_dane& okno, const char* mm) {
        odpowiedz(mm);
        okno.cmdDodajpp->click();
    }
    void usun_podpore(Belkac_dane& okno, const char* nr) {
        odpowiedz(nr);
        okno.cmdUsun_pp->click();
    }
    std::vector<Single> polozenia_podpor() const {
        std::vector<Single> x;
        for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
            if (stan.belka.wezly.Wezly_rodzaj[s] == kPodpora) x.push_back(stan.belka.wezly.Wezly_x[s]);
        return x;
    }
    // The force add window as the data window opens it, with the force's boxes.
    void sila(Belkac_dane& okno, const char* P, const char* a_mm) {
        na_oknie("Belka_Pc", [this, P, a_mm] {
            auto sily = force_list(stan.belka);
            beam_single::Belka_P dodanie(*sily, ctx, kOknaCiagle);
            dodanie.Form_Load();
            type_into(dodanie.Text1, P);
            type_into(dodanie.Text2, a_mm);
            dodanie.cmdOK->click();
        });
        okno.cmdDodajP->click();
    }

    int odblokowania_ = 0;
};

TEST_F(OknoDanychCiaglej, WithoutBelkacCfgPinnedEndsNoSupportAndSixMetres) {
    auto okno = otworz();
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000"));
    EXPECT_EQ(stan.belka.wezly.Koniec_lewy(), kPrzegub);
    EXPECT_EQ(stan.belka.wezly.Koniec_prawy(), kPrzegub);
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(okno->numeracja().Liczba_podpor, 2);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Belka wieloprzęsłowa: DANE"));
    EXPECT_FALSE(okno->cmdEdytP->isEnabled());
}

// 5.8 > 0.95 × 6.0 lies in the right end's band; 1.9475 < 2.0 < 2.1525 in the band of 2.05 m.
TEST_F(OknoDanychCiaglej, SupportsTooCloseAreRefused) {
    auto okno = otworz();
    dodaj_podpore(*okno, "5800");
    EXPECT_EQ(services.message_texts().back(),
              "Ta podpora byłaby za blisko innej podpory lub końca wspornika!");
    EXPECT_EQ(services.messages.back().caption, "UWAGA");
    dodaj_podpore(*okno, "5600");
    dodaj_podpore(*okno, "2050");
    dodaj_podpore(*okno, "2000");
    EXPECT_EQ(services.messages.size(), 2u);
    dodaj_podpore(*okno, "1940");
    EXPECT_EQ(polozenia_podpor(), (std::vector<Single>{1.94f, 2.05f, 5.6f}));
    EXPECT_EQ(tytuly_belkappc.front(), "Dodawanie podpory pośredniej");
}

TEST_F(OknoDanychCiaglej, SupportsAtOrBeforeTheLeftEndAreRefused) {
    auto okno = otworz();
    dodaj_podpore(*okno, "0");
    dodaj_podpore(*okno, "-100");
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(OknoDanychCiaglej, NumberedLeftToRightAfterAddingAndRemoving) {
    auto okno = otworz();
    for (const char* mm : {"4000", "1000", "5000", "2500"}) dodaj_podpore(*okno, mm);
    EXPECT_FALSE(okno->cmdDodajpp->isEnabled());  // six supports
    usun_podpore(*okno, "2");                     // the support at 1 m (the left end is number 1)
    usun_podpore(*okno, "4");                     // then the one at 5 m
    dodaj_podpore(*okno, "3200");
    EXPECT_EQ(polozenia_podpor(), (std::vector<Single>{2.5f, 3.2f, 4.0f}));
    const WezlySolvera w = Lista_wezlow(stan.belka.wezly);
    EXPECT_EQ(w.Wspolrzedna_wezla, (std::vector<Single>{0, 2.5f, 3.2f, 4.0f, 6.0f}));
    EXPECT_EQ(okno->numeracja().Numery_podpor, (std::array<Integer, 7>{0, 1, 0, 2, 3, 4, 5}));
    EXPECT_EQ(tytuly_belkappc[4], "Usuwanie podpory pośredniej");
}

TEST_F(OknoDanychCiaglej, RemovingNumberOneWhileTheLeftEndIsFree) {
    auto okno = otworz();
    dodaj_podpore(*okno, "2000");
    dodaj_podpore(*okno, "4000");
    okno->cmdLewaP->click();
    okno->cmdLewaP->click();  // pinned, fixed, free
    EXPECT_EQ(stan.belka.wezly.Koniec_lewy(), kWolny);
    usun_podpore(*okno, "1");
    EXPECT_EQ(polozenia_podpor(), std::vector<Single>{4.0f});
    // With the left end pinned again, number 1 is the end itself.
    okno->cmdLewaP->click();
    usun_podpore(*okno, "1");
    EXPECT_EQ(services.message_texts().back(),
              "Dla podpory na końcu pręta użyj przycisku <Zmień lewy koniec>");
}

// F18: closing the dialog by its title bar is "Zrezygnuj": a value left by the dialog before
// never removes a support the user did not choose.
TEST_F(OknoDanychCiaglej, TheSupportDialogClosedByItsTitleBarChangesNothing) {
    auto okno = otworz();
    dodaj_podpore(*okno, "2000");
    dodaj_podpore(*okno, "4000");
    zamknij_belkappc();
    okno->cmdDodajpp->click();
    zamknij_belkappc();
    okno->cmdUsun_pp->click();
    EXPECT_EQ(polozenia_podpor(), (std::vector<Single>{2.0f, 4.0f}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(stan.Stan_podpory, kZrezygnowano);
}

// Enter in the support dialog's box confirms it as "O&K" (the box takes digits only, and no beep).
TEST_F(OknoDanychCiaglej, EnterInTheSupportDialogIsOK) {
    stan.Stan_podpory = kDodawaniePodpory;
    Belkappc dialog(stan, ctx, nullptr);
    dialog.Form_Load();
    dialog.show();
    QTest::keyClicks(dialog.Text1, "2500");
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FLOAT_EQ(stan.Wartosc_podpory, 2500.0f);
    EXPECT_EQ(stan.Stan_podpory, kDodawaniePodpory);
    EXPECT_EQ(services.beeps, 0);
}

// F10: an emptied length box keeps the length, the supports and the loads.
TEST_F(OknoDanychCiaglej, AnEmptiedLengthBoxKeepsTheOldLength) {
    auto okno = otworz();
    dodaj_podpore(*okno, "3000");
    sila(*okno, "10", "5000");
    for (const char* tekst : {"", "0", "abc"}) {
        okno->Text1->setText(QString::fromUtf8(tekst));
        okno->Text1_LostFocus();
        EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000")) << tekst;
    }
    EXPECT_EQ(stan.belka.wezly.L(), 6.0f);
    EXPECT_EQ(polozenia_podpor(), std::vector<Single>{3.0f});
    EXPECT_EQ(stan.belka.obciazenia.Silac.at(0).a, 5.0f);
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{"Podaj długość belki!", "Podaj długość belki!",
                                        "Podany ciąg znaków nie stanowi liczby\rPrzyjęto wartość ZERO",
                                        "Podaj długość belki!"}));
    // A shorter beam drops the support beyond it and moves the force onto its end.
    okno->Text1->setText(QStringLiteral("2500"));
    okno->Text1_LostFocus();
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(stan.belka.obciazenia.Silac.at(0).a, 2.5f);
}

// The length 10 750 → 4 000 → 10 750 mm: the first change says that it removed the inner support
// and moved the loads past 4 000 mm onto the end; the second says nothing (nothing lies past it)
// and gives back neither. Each beam computes as the message says, by hand.
TEST_F(OknoDanychCiaglej, ALengthChangedTwiceSaysWhatItRemovedAndMoved) {
    auto okno = otworz();
    type_into(okno->Text1, "10 750");
    okno->Text1_LostFocus();
    dodaj_podpore(*okno, "5000");
    sila(*okno, "10", "2000");
    sila(*okno, "20", "8000");
    stan.belka.obciazenia.Obcc.push_back({5, 5, 1, 5, 5, 0, 10.75f});  // q 5 kN/m over the beam
    ASSERT_TRUE(services.messages.empty()) << services.message_texts().front();

    type_into(okno->Text1, "4 000");
    okno->Text1_LostFocus();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Na belce o długości 4 000 mm nie mieszczą się wszystkie podpory i obciążenia:\n"
              "- podpora nr 2 (x = 5 000 mm) usunięta\n"
              "- siła nr 2 przesunięta z a = 8 000 mm na a = 4 000 mm\n"
              "- obciążenie ciągłe nr 1 przesunięte z b = 10 750 mm na b = 4 000 mm.");
    EXPECT_EQ(services.messages[0].caption, "Belka");
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(okno->numeracja().Liczba_podpor, 2);
    na_oknie("Belka_wync", [] {});
    // 4 m simply supported: P 10 at 2 m, P 20 on support B, q 5 over the span.
    // RA = (10·2 + 5·4·2) / 4 = 15 kN; RB = 10 + 20 + 20 - 15 = 35 kN.
    okno->cmdOblicz->click();
    ASSERT_TRUE(stan.wyniki);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[0], 15, 1e-3);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[1], 35, 1e-3);

    type_into(okno->Text1, "10 750");
    okno->Text1_LostFocus();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(stan.belka.obciazenia.Silac.at(1).a, 4.0f);
    // 10.75 m simply supported, the loads where the first change left them:
    // RA = (10·8.75 + 20·6.75 + 5·4·8.75) / 10.75 = 397.5 / 10.75 = 36.977 kN; RB = 50 - RA = 13.023 kN.
    okno->cmdOblicz->click();
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[0], 36.977, 1e-3);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[1], 13.023, 1e-3);
    EXPECT_EQ(services.messages.size(), 1u);
}

// Loads entered on a longer beam than Belkac.cfg keeps (the window left by its title bar, which
// writes no file) stay in memory when the window opens again, without a word; the computation
// names the load off the beam as the edit windows do instead of leaving it out of the solver, and
// the length set back computes it.
TEST_F(OknoDanychCiaglej, ALoadPastTheLengthOfBelkacCfgIsNamedByTheComputation) {
    {
        auto okno = otworz();
        okno->cmdExit->click();  // Belkac.cfg: 6 m
        okno = otworz();
        type_into(okno->Text1, "10 000");
        okno->Text1_LostFocus();
        sila(*okno, "10", "8000");
        okno->close();
    }
    auto okno = otworz();
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000"));
    ASSERT_EQ(stan.belka.obciazenia.Silac.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Silac[0].a, 8.0f);
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
    na_oknie("Belka_wync", [] {});
    okno->cmdOblicz->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Siła 1 stoi poza belką.");
    EXPECT_EQ(services.messages[0].caption, "UWAGA:");
    EXPECT_FALSE(stan.wyniki);
    EXPECT_EQ(std::count(services.modal_windows.begin(), services.modal_windows.end(), "Belka_wync"), 0);
    // 10 m simply supported, P 10 at 8 m: RA = 10·2 / 10 = 2 kN, RB = 8 kN.
    type_into(okno->Text1, "10 000");
    okno->Text1_LostFocus();
    okno->cmdOblicz->click();
    EXPECT_EQ(services.messages.size(), 1u);
    ASSERT_TRUE(stan.wyniki);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[0], 2, 1e-3);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[1], 8, 1e-3);
}

TEST_F(OknoDanychCiaglej, BelkacCfgWrittenByTheExitAndReadBack) {
    {
        auto okno = otworz();
        okno->Text1->setText(QStringLiteral("12 500"));
        okno->Text1_LostFocus();
        dodaj_podpore(*okno, "5000");
        okno->cmdPrawaP->click();  // fixed
        okno->cmdExit->click();
    }
    const auto linie = folder.lines("Belkac.cfg");
    ASSERT_EQ(linie.size(), 6u);
    EXPECT_EQ(linie[0], " 0            0.000");
    EXPECT_EQ(linie[1], "-1            0.000");
    EXPECT_EQ(linie[4], " 4            5.000");
    EXPECT_EQ(linie[5], " 1            12.500");
    EXPECT_EQ(linie[5].substr(14), "12.500");
    // Reopening reads the table back over the one in memory.
    stan.belka.wezly = TablicaWezlow{};
    auto okno = otworz();
    EXPECT_EQ(stan.belka.wezly.Koniec_prawy(), kUtwierdzenie);
    EXPECT_EQ(polozenia_podpor(), std::vector<Single>{5.0f});
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("12 500"));
}

// Belkac.cfg with a support 4 µm from the left end (hand-edited, or from a program that wrote
// more decimals): the window opens with that support left out and says so, keeping a copy of the
// file; the file stays as it is (the exit button alone writes it); the beam computes as a
// fixed-free cantilever by hand.
TEST_F(OknoDanychCiaglej, ASupportMicrometresFromAnEndInBelkacCfg) {
    const std::string plik =
        " 1            0.000\r\n 4            0.000004\r\n-1            0.000\r\n"
        "-1            0.000\r\n-1            0.000\r\n 2            3.000\r\n";
    folder.write("Belkac.cfg", plik);
    auto okno = otworz();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              std::string(kPominietoPodpore) + "\r\nUszkodzony plik zachowano jako Belkac.cfg.bak.");
    EXPECT_EQ(services.messages[0].caption, "UWAGA");
    EXPECT_EQ(folder.bytes("Belkac.cfg.bak"), plik);
    EXPECT_TRUE(polozenia_podpor().empty());
    EXPECT_EQ(stan.belka.wezly.Koniec_lewy(), kUtwierdzenie);
    EXPECT_EQ(stan.belka.wezly.Koniec_prawy(), kWolny);
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("3 000"));
    // P 10 kN at the free end: RA = 10 kN, MA = -PL = -30 kNm by hand.
    sila(*okno, "10", "3000");
    na_oknie("Belka_wync", [] {});
    okno->cmdOblicz->click();
    ASSERT_TRUE(stan.wyniki);
    EXPECT_NEAR(stan.wyniki->Reakcje_wezlow_k()[0], 10, 1e-3);
    EXPECT_NEAR(stan.wyniki->Momenty_wezlow_k()[0], -30, 1e-3);
    EXPECT_EQ(folder.bytes("Belkac.cfg"), plik);
    // Left through its exit, the window writes the table it shows: readable, no support.
    okno->cmdExit->click();
    const auto odczyt = czytaj_Belkac_cfg(folder.bytes("Belkac.cfg"));
    ASSERT_TRUE(odczyt.whole());
    const TablicaWezlow& t = *odczyt.value;
    EXPECT_EQ(t.Koniec_lewy(), kUtwierdzenie);
    EXPECT_EQ(t.L(), 3);
    EXPECT_EQ(folder.bytes("Belkac.cfg.bak"), plik);
}

// The report's beam: 8 m, pinned ends, supports at 2.5 and 5.0 m, as the window writes it.
constexpr const char* kBelka8m =
    " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            2.500\r\n"
    " 4            5.000\r\n 0            8.000\r\n";

// With an empty line inserted the file is read as it plainly stands, without a word, and the exit
// writes it back without the empty line.
TEST_F(OknoDanychCiaglej, BelkacCfgWithAnEmptyLineOpensAsTheUsersBeam) {
    std::string plik = kBelka8m;
    plik.insert(plik.find("\r\n 4            2.500") + 2, "\r\n");
    folder.write("Belkac.cfg", plik);
    auto okno = otworz();
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("8 000"));
    EXPECT_EQ(polozenia_podpor(), (std::vector<Single>{2.5f, 5.0f}));
    EXPECT_EQ(okno->numeracja().Liczba_podpor, 4);
    EXPECT_EQ(folder.bytes("Belkac.cfg"), plik);
    okno->cmdExit->click();
    EXPECT_EQ(folder.bytes("Belkac.cfg"), kBelka8m);
    EXPECT_FALSE(folder.exists("Belkac.cfg.bak"));
}

// A doubled line, or a length the window's box would refuse (under half a millimetre, which the
// exit would write as "0.000", or past the millimetres a Single holds): the window names the file,
// the line and the fault, says what it takes instead, and keeps the file's bytes beside it before
// anything could write over them; the length box then takes what it shows. The exit writes the
// table shown, the copy stays with the user's bytes, and the next opening reads the new file
// without a word.
TEST_F(OknoDanychCiaglej, ADamagedBelkacCfgIsNamedKeptAndTheDefaultTaken) {
    struct Przypadek {
        const char* nazwa;
        std::string plik;
        const char* dlaczego;
    };
    std::string zdublowana = kBelka8m;
    zdublowana.insert(zdublowana.find(" 4            5.000"), " 4            5.000\r\n");
    const auto dlugosc = [](const char* L) {
        return " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
               "-1            0.000\r\n 0            " +
               std::string(L) + "\r\n";
    };
    const Przypadek przypadki[] = {
        {"doubled line", zdublowana,
         "Plik Belkac.cfg powinien mieć 6 wierszy z danymi węzłów belki, a ma ich 7."},
        {"length 0.0004 m", dlugosc("0.0004"),
         "Wiersz 6 pliku Belkac.cfg podaje długość belki 0.0004 m; przyjmowane są długości od 0.0005 m do "
         "3.4e35 m."},
        {"length 1e36 m", dlugosc("1e36"),
         "Wiersz 6 pliku Belkac.cfg podaje długość belki 1e36 m; przyjmowane są długości od 0.0005 m do "
         "3.4e35 m."},
        // Its millimetres within a part in ten million of the largest Single: the box showed
        // "340 282 350 000 …" and refused it at every change without naming the file.
        {"length 3.4028234e35 m", dlugosc("3.4028234e35"),
         "Wiersz 6 pliku Belkac.cfg podaje długość belki 3.4028234e35 m; przyjmowane są długości od 0.0005 m "
         "do 3.4e35 m."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        services.messages.clear();
        folder.remove("Belkac.cfg.bak");
        folder.write("Belkac.cfg", p.plik);
        auto okno = otworz();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  std::string(p.dlaczego) +
                      "\r\nUszkodzony plik zachowano jako Belkac.cfg.bak.\r\n"
                      "Przyjęto belkę o długości 6 m, swobodnie podpartą, bez podpór pośrednich; zostanie "
                      "zapisana w pliku Belkac.cfg przy wyjściu z okna.");
        EXPECT_EQ(services.messages[0].caption, "UWAGA");
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000"));
        EXPECT_TRUE(polozenia_podpor().empty());
        EXPECT_EQ(folder.bytes("Belkac.cfg"), p.plik);
        EXPECT_EQ(folder.bytes("Belkac.cfg.bak"), p.plik);
        // The box takes the length it shows.
        okno->Text1_LostFocus();
        EXPECT_EQ(services.messages.size(), 1u);
        okno->cmdExit->click();
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(folder.bytes("Belkac.cfg"), Belkac_cfg(domyslna_tablica()));
        EXPECT_EQ(folder.bytes("Belkac.cfg.bak"), p.plik);
        okno = otworz();
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000"));
    }
}

// The longest length the window takes, read from the file without a word: the box shows it and
// takes it back at every change, and the exit writes it as it read it.
TEST_F(OknoDanychCiaglej, TheLongestLengthIsReadAndTheBoxTakesWhatItShows) {
    const std::string plik =
        " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
        "-1            0.000\r\n 0            3.4e35\r\n";
    folder.write("Belkac.cfg", plik);
    auto okno = otworz();
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
    const QString pokazana = okno->Text1->text();
    EXPECT_TRUE(pokazana.startsWith(QStringLiteral("340 000 0"))) << pokazana.toStdString();
    for (int zmiana = 0; zmiana < 2; ++zmiana) {
        okno->Text1_LostFocus();
        EXPECT_EQ(okno->Text1->text(), pokazana);
    }
    EXPECT_FLOAT_EQ(stan.belka.wezly.L(), 3.4e35f);
    okno->cmdExit->click();
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
    EXPECT_FALSE(folder.exists("Belkac.cfg.bak"));
    EXPECT_TRUE(czytaj_Belkac_cfg(folder.bytes("Belkac.cfg")).whole());
}

// Where no copy can be kept (the ten names of a copy held by other files), the message says so and
// the exit leaves the damaged file as it is, saying it was not written over.
TEST_F(OknoDanychCiaglej, WithoutACopyTheDamagedBelkacCfgIsNotWrittenOver) {
    const std::string plik = std::string(kBelka8m) + "x\r\n";
    folder.write("Belkac.cfg", plik);
    folder.write("Belkac.cfg.bak", "inny 1");
    for (int n = 2; n <= 9; ++n)
        folder.write("Belkac.cfg.bak" + std::to_string(n), "inny " + std::to_string(n));
    auto okno = otworz();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("Nie można zachować kopii pliku Belkac.cfg"), std::string::npos)
        << services.messages[0].text;
    okno->cmdExit->click();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_NE(services.messages[1].text.find("Plik Belkac.cfg nie został nadpisany."), std::string::npos)
        << services.messages[1].text;
    EXPECT_EQ(folder.bytes("Belkac.cfg"), plik);
}

// Real beams through the window, in a decimal-comma and a decimal-point locale: a length with a
// fraction, ends of every kind, four supports, forces, moments and distributed loads. Each exit
// writes a file the next opening reads back without a word as the same node table, positions as
// typed (a support at 4 500.5 mm and a length of 10 750.5 mm come back as such, not as 4 501 and
// 10 751), the loads kept in memory.
TEST_F(OknoDanychCiaglej, RealBeamsComeBackFromBelkacCfgAsTheyWere) {
    struct Belka {
        support::Locale locale;
        const char* dlugosc;
        int lewy, prawy;  // presses of the end buttons
        std::vector<const char*> podpory;
        std::vector<Single> oczekiwane;    // [m]
        Single L;                          // [m]
        const char* pokazana;              // the length box after the restart
        std::vector<std::string> w_pliku;  // the positions of the supports and of the right end
    };
    const Belka belki[] = {
        {support::Locale::comma(),
         "12 500,5",
         0,
         0,
         {"2500", "5000,4", "7500", "10000"},
         {2.5f, 5.0004f, 7.5f, 10.0f},
         12.5005f,
         "12 500,5",
         {"2.500", "5.0004", "7.500", "10.000", "12.5005"}},
        {support::Locale::point(),
         "12500.5",
         1,
         2,
         {"2500", "5000.6"},
         {2.5f, 5.0006f},
         12.5005f,
         "12 500.5",
         {"2.500", "5.0006", "12.5005"}},
        {support::Locale::comma(),
         "8000",
         2,
         1,
         {"1234,5", "6543,2", "4000"},
         {1.2345f, 4.0f, 6.5432f},
         8,
         "8 000",
         {"1.2345", "4.000", "6.5432", "8.000"}},
        {support::Locale::point(),
         "999",
         1,
         1,
         {"300", "600"},
         {0.3f, 0.6f},
         0.999f,
         "999",
         {"0.300", "0.600", "0.999"}},
        {support::Locale::point(),
         "10750.5",
         0,
         0,
         {"4500.5"},
         {4.5005f},
         10.7505f,
         "10 750.5",
         {"4.5005", "10.7505"}},
        {support::Locale::comma(),
         "10 750,125",
         0,
         0,
         {"4500,125"},
         {4.500125f},
         10.750125f,
         "10 750,125",
         {"4.500125", "10.750125"}},
    };
    for (const Belka& b : belki) {
        SCOPED_TRACE(b.dlugosc);
        ctx.locale = b.locale;
        stan = StanBelkiCiaglej{};
        folder.remove("Belkac.cfg");
        services.messages.clear();
        TablicaWezlow zapisana;
        {
            auto okno = otworz();
            type_into(okno->Text1, b.dlugosc);
            okno->Text1_LostFocus();
            for (int i = 0; i < b.lewy; ++i) okno->cmdLewaP->click();
            for (int i = 0; i < b.prawy; ++i) okno->cmdPrawaP->click();
            for (const char* x : b.podpory) dodaj_podpore(*okno, x);
            sila(*okno, "10", "500");
            stan.belka.obciazenia.Momentc.push_back({5, 1.2f, 6, 0.5f});
            stan.belka.obciazenia.Obcc.push_back({2, 4, 1.1f, 2.2f, 4.4f, 0.1f, 0.9f});
            ASSERT_TRUE(services.messages.empty()) << services.message_texts().front();
            zapisana = stan.belka.wezly;
            okno->cmdExit->click();
        }
        EXPECT_EQ(zapisana.Koniec_lewy(), b.lewy % 3);
        EXPECT_EQ(zapisana.Koniec_prawy(), b.prawy % 3);
        stan.belka.wezly = TablicaWezlow{};
        auto okno = otworz();
        EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
        EXPECT_EQ(stan.belka.wezly.Wezly_rodzaj, zapisana.Wezly_rodzaj);
        EXPECT_EQ(polozenia_podpor(), b.oczekiwane);
        EXPECT_EQ(stan.belka.wezly.L(), b.L);
        EXPECT_EQ(okno->Text1->text().toStdString(), b.pokazana);
        std::vector<std::string> w_pliku;
        for (const std::string& linia : folder.lines("Belkac.cfg"))
            if (linia.substr(0, 3) != "-1 " && linia.substr(14) != "0.000")
                w_pliku.push_back(linia.substr(14));
        EXPECT_EQ(w_pliku, b.w_pliku);
        EXPECT_EQ(stan.belka.obciazenia.Silac.size(), 1u);
        EXPECT_EQ(stan.belka.obciazenia.Momentc.size(), 1u);
        EXPECT_EQ(stan.belka.obciazenia.Obcc.size(), 1u);
        // Written again unchanged, the file is the same to the byte.
        const std::string plik = folder.bytes("Belkac.cfg");
        okno->cmdExit->click();
        EXPECT_EQ(folder.bytes("Belkac.cfg"), plik);
        EXPECT_FALSE(folder.exists("Belkac.cfg.bak"));
    }
}

// Positions typed in mm are kept in m; the single span's lists are not touched.
TEST_F(OknoDanychCiaglej, ForcesThroughTheSingleSpanWindowKeptInMetres) {
    auto okno = otworz();
    sila(*okno, "10", "2500");
    sila(*okno, "10", "6000");
    sila(*okno, "10", "6001");
    ASSERT_EQ(stan.belka.obciazenia.Silac.size(), 2u);
    EXPECT_EQ(stan.belka.obciazenia.Silac[0].a, 2.5f);
    EXPECT_EQ(stan.belka.obciazenia.Silac[1].a, 6.0f);
    EXPECT_EQ(services.message_texts().back(), "Podane położenie siły jest poza belką!");
    EXPECT_EQ(services.modal_windows.back(), "Belka_Pc");
    EXPECT_EQ(belka.dane.LiczbaP, 0);
    EXPECT_TRUE(okno->cmdEdytP->isEnabled());
}

// The add windows over the continuous lists: an emptied position box is named and nothing is
// added (the load went to 0 m without a word); "0" typed is a load at the left end.
TEST_F(OknoDanychCiaglej, AnEmptiedPositionBoxIsNamedAndNothingAdded) {
    stan.belka.wezly.Wezly_x[kSlotPrawy] = 12;
    auto sily = force_list(stan.belka);
    auto momenty = moment_list(stan.belka);
    auto obciazenia = distributed_load_list(stan.belka);
    beam_single::Belka_P P(*sily, ctx, kOknaCiagle);
    beam_single::Belka_M M(*momenty, ctx, kOknaCiagle);
    beam_single::Belka_q q(*obciazenia, ctx, kOknaCiagle);
    P.Form_Load();
    M.Form_Load();
    q.Form_Load();
    type_into(P.Text2, "");
    P.cmdOK->click();
    type_into(M.Text2, "");
    M.cmdOK->click();
    type_into(q.Text2[0], "");
    q.cmdOK->click();
    type_into(q.Text2[0], "0");
    type_into(q.Text2[1], "");
    q.cmdOK->click();
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{
                  "Położenie siły nie zostało podane!", "Położenie momentu nie zostało podane!",
                  "Początek obciążenia nie został podany!", "Koniec obciążenia nie został podany!"}));
    EXPECT_FALSE(P.accepted());
    EXPECT_FALSE(M.accepted());
    EXPECT_FALSE(q.accepted());
    EXPECT_TRUE(stan.belka.obciazenia.Silac.empty());
    EXPECT_TRUE(stan.belka.obciazenia.Momentc.empty());
    EXPECT_TRUE(stan.belka.obciazenia.Obcc.empty());
    type_into(P.Text2, "0");
    P.cmdOK->click();
    type_into(q.Text2[1], "4500");
    q.cmdOK->click();
    EXPECT_TRUE(P.accepted());
    EXPECT_TRUE(q.accepted());
    EXPECT_EQ(services.messages.size(), 4u);
    ASSERT_EQ(stan.belka.obciazenia.Silac.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Silac[0].a, 0);
    ASSERT_EQ(stan.belka.obciazenia.Obcc.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].a, 0);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].b, 4.5f);
}

// 15 forces: 15 rows of the 20, the window 360 × 15 + 2415 = 7815 twips high.
TEST_F(OknoDanychCiaglej, TheForceEditWindowFitsItsRows) {
    for (int i = 0; i < 15; ++i)
        stan.belka.obciazenia.Silac.push_back({1, 1, 1, 0.2f * static_cast<Single>(i)});
    auto okno = otworz();
    auto sily = force_list(stan.belka);
    beam_single::Belka_edytP edycja(*sily, ctx, kOknaCiagle);
    edycja.Form_Load();
    EXPECT_EQ(edycja.objectName(), QStringLiteral("Belka_edytPc"));
    EXPECT_EQ(edycja.Height, 7815);
    ASSERT_EQ(edycja.Text1.size(), 20u);
    EXPECT_FALSE(edycja.Text1[14]->isHidden());
    EXPECT_TRUE(edycja.Text1[15]->isHidden());
    EXPECT_EQ(edycja.Text2[14]->text(), QStringLiteral("2800"));  // 2.8 m shown in mm
    EXPECT_EQ(edycja.Label2[19]->text(), QStringLiteral("20"));
    screenshot(edycja, "Belka_edytPc.png");
    // Every row checked and stored; those set to 0 removed.
    type_into(edycja.Text1[3], "0");
    type_into(edycja.Text2[5], "3333");
    edycja.cmdOK->click();
    ASSERT_EQ(stan.belka.obciazenia.Silac.size(), 14u);
    EXPECT_FLOAT_EQ(stan.belka.obciazenia.Silac[4].a, 3.333f);
}

// Loads kept in metres come back in the edit windows in the millimetres they were typed in,
// decimals included, and "Wróć" keeps them where they were.
TEST_F(OknoDanychCiaglej, TheEditWindowsKeepTheLoadsAsTyped) {
    stan.belka.obciazenia.Silac.push_back({12.125f, 1.35f, 16.36875f, 1.2505f});
    stan.belka.obciazenia.Obcc.push_back({12.75f, 8.125f, 1.1f, 14.025f, 8.9375f, 0.2505f, 5.75025f});
    auto okno = otworz();
    const beam_multi::ObciazeniaBelki przed = stan.belka.obciazenia;
    {
        auto sily = force_list(stan.belka);
        beam_single::Belka_edytP edycja(*sily, ctx, kOknaCiagle);
        edycja.Form_Load();
        EXPECT_EQ(edycja.Text1[0]->text(), QStringLiteral("12,125"));
        EXPECT_EQ(edycja.Text2[0]->text(), QStringLiteral("1250,5"));
        edycja.cmdOK->click();
    }
    {
        auto lista = distributed_load_list(stan.belka);
        beam_single::Belka_edytq edycja(*lista, ctx, kOknaCiagle);
        edycja.Form_Load();
        EXPECT_EQ(edycja.Text1[0]->text(), QStringLiteral("12,75"));
        EXPECT_EQ(edycja.Text2[0]->text(), QStringLiteral("250,5"));
        EXPECT_EQ(edycja.Text4[0]->text(), QStringLiteral("5750,25"));
        edycja.cmdOK->click();
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
    ASSERT_EQ(stan.belka.obciazenia.Silac.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Silac[0].a, przed.Silac[0].a);
    EXPECT_EQ(stan.belka.obciazenia.Silac[0].k, 12.125f);
    ASSERT_EQ(stan.belka.obciazenia.Obcc.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].a, przed.Obcc[0].a);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].b, przed.Obcc[0].b);
}

TEST_F(OknoDanychCiaglej, TheDistributedLoadWindowWaitsForTheFocusToLeaveAnIntensity) {
    auto lista = distributed_load_list(stan.belka);
    beam_single::Belka_q okno(*lista, ctx, kOknaCiagle);
    okno.Form_Load();
    type_into(okno.Text1[0], "4");
    EXPECT_EQ(okno.Label5[0]->text(), QStringLiteral("Obciążenie obliczeniowe q1"));
    emit okno.Text1[0]->editingFinished();
    EXPECT_EQ(okno.Label5[0]->text(), QStringLiteral("Obciążenie obliczeniowe q1 = 4,00 kN/m"));
    EXPECT_EQ(okno.objectName(), QStringLiteral("Belka_qc"));
}

// The distributed-load window proposes a load over the whole beam (12 m), which OK accepts.
TEST_F(OknoDanychCiaglej, OkAtOnceInTheDistributedLoadWindowAddsALoadOverTheBeam) {
    stan.belka.wezly.Wezly_x[kSlotPrawy] = 12;
    auto lista = distributed_load_list(stan.belka);
    beam_single::Belka_q okno(*lista, ctx, kOknaCiagle);
    okno.Form_Load();
    EXPECT_EQ(okno.Text2[1]->text(), QStringLiteral("12000"));
    okno.cmdOK->click();
    EXPECT_TRUE(okno.accepted());
    ASSERT_EQ(stan.belka.obciazenia.Obcc.size(), 1u);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].a, 0);
    EXPECT_EQ(stan.belka.obciazenia.Obcc[0].b, 12);
}

TEST_F(OknoDanychCiaglej, NoLoadsIsInnyBlad6AndGivesTheAcceptanceBack) {
    auto okno = otworz();
    okno->cmdOblicz->click();
    EXPECT_TRUE(folder.exists("belka1.bmp"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Inny blad 6");
    EXPECT_EQ(services.messages[0].caption, "Kastrel 2007");
    EXPECT_EQ(odblokowania_, 1);
    EXPECT_EQ(std::count(services.modal_windows.begin(), services.modal_windows.end(), "Belka_wync"), 0);
}

// F8: a pinned end and a free end alone cannot carry a load.
TEST_F(OknoDanychCiaglej, AnUnstableBeamIsRefusedBeforeSolving) {
    auto okno = otworz();
    sila(*okno, "10", "3000");
    okno->cmdPrawaP->click();
    okno->cmdPrawaP->click();  // free
    okno->cmdOblicz->click();
    EXPECT_EQ(services.message_texts().back(), std::string(kZlePodparcie));
    EXPECT_FALSE(stan.wyniki);
}

// A fixed left end: its moment follows the reaction in its label.
TEST_F(OknoDanychCiaglej, TheResultsWindowShowsOneLabelPerSupport) {
    auto okno = otworz();
    okno->cmdLewaP->click();  // fixed
    dodaj_podpore(*okno, "3000");
    sila(*okno, "20", "1500");
    std::vector<std::string> etykiety;
    int os_przed = 0, os_po = 0;
    na_oknie("Belka_wync", [&] {
        Belka_wync wyniki(qv, ctx, stan.Nazwa_zadania, {});
        wyniki.Form_Load();
        os_przed = wyniki.os->Y1();
        wyniki.show_results(*stan.wyniki);
        os_po = wyniki.os->Y1();
        for (QLabel* l : wyniki.Label5) etykiety.push_back(l->isHidden() ? "" : l->text().toStdString());
        std::vector<QLabel*> wyniki_etykiety{wyniki.Label4, wyniki.Label2[0], wyniki.Label2[1],
                                             wyniki.Label6, wyniki.Label3[0], wyniki.Label3[1]};
        wyniki_etykiety.insert(wyniki_etykiety.end(), wyniki.Label5.begin(), wyniki.Label5.end());
        // Six supports would fill every reaction row: the last, with a fixed end's moment, fits too.
        beam_single::set_label_text(wyniki.Label5[5],
                                    "R6 = -100,00 / -120,00 kN     M6 = -100,00 / -120,00 kNm");
        wyniki.Label5[5]->show();
        expect_pairs_described(wyniki, wyniki_etykiety);
    });
    okno->cmdOblicz->click();
    ASSERT_EQ(etykiety.size(), 6u);
    EXPECT_NE(etykiety[0].find("     M1 = "), std::string::npos) << etykiety[0];
    EXPECT_EQ(etykiety[1].rfind("R2 = ", 0), 0u);
    EXPECT_EQ(etykiety[2].rfind("R3 = ", 0), 0u);
    EXPECT_EQ(etykiety[3], "");
    EXPECT_EQ(os_przed, 3015 / 2);
    EXPECT_EQ(os_po - os_przed, stan.wyniki->skale.Skala_wykresu);
    EXPECT_TRUE(folder.exists("belka2.bmp"));
}

}  // namespace
}  // namespace beam_multi
