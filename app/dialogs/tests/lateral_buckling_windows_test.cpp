// The lateral-torsional buckling wizard and its dialogs driven through their windows.
#include "app/dialogs/lateral_buckling_windows.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/configuration.h"
#include "app/dialogs/choice_row.h"
#include "app/dialogs/lateral_buckling.h"
#include "app/dialogs/lateral_buckling_wizard.h"
#include "app/dialogs/qv9.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "app/drawing/state_adapter.h"
#include "app/drawing/view_drawing.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/section_property_files.h"
#include "ui/qt/picture_box.h"
#include "ui/recording_canvas.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class LateralBuckling : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Stal_fd = 215;
        qv.Zwichrzenie = 1;
        qv.Wsk_zwich_x = 0;
    }
    // qvsys.par of a closed section whose slenderness about x (line 28) and y (line 29) is given.
    // The section's widths box and boy [cm], as the properties engine writes them.
    void write_par(double box, double boy) {
        exchange::ParRecord r;
        r.title = "Wlasnosci przekroju";
        r.properties.box = box;
        r.properties.boy = boy;
        folder_.write("qvsys.par", exchange::write_par(r).bytes());
    }
    exchange::LateralBucklingFile bel() const {
        return exchange::read_lateral_buckling_file(file("qvsys.bel"));
    }
    std::vector<std::string> texts() const { return services.message_texts(); }
    // Opens dialog D by `nazwa`, types `wpisany` into its box and clicks OK, which refuses it (the
    // dialog stays open, Dane_zwichrzenia(slot) keeps its value), then gives `dobry`.
    template <class D>
    void refused_then(const char* nazwa, std::size_t slot, const char* wpisany, const char* dobry) {
        const core::Single przed = qv.Dane_zwichrzenia[slot];
        open<D>(nazwa, [&](D& w) {
            type(w.Text1, wpisany);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            EXPECT_EQ(qv.Dane_zwichrzenia[slot], przed);
            type(w.Text1, dobry);
            click(w.cmdOK);
        });
    }
};

// ---- QV9 ----

TEST_F(LateralBuckling, QV9OffersTheCasesOfTheSection) {
    // A rolled I bent about y: "Inny" alone, chosen; its OK leads to the critical moment.
    qv.Typ_przekroju = "dipe";
    qv.Wsk_zwich_x = 1;
    qv.Zwichrzenie = 2;
    qv.Sily[2] = 12.5f;
    qv.Przypadek_stezenia = 1;
    qv.Wyboczenie_ost.Lx_mm = 4000;  // the member's length, as handed over
    script<QV9>("QV9", [&](QV9& w) {
        EXPECT_EQ(text_of(w.Text1[1]), "4 000");
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(w.cmdZw1[i]->isHidden()) << i;
        EXPECT_FALSE(w.cmdZw1[4]->isHidden());
        EXPECT_TRUE(w.row->underlined(4));
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Oś zginania Y"));
        click(w.cmdOK);
    });
    script<GM9>("GM9", [&](GM9& w) {
        EXPECT_EQ(w.Label2->text(), QStringLiteral("M1= 12.5 kNm"));
        click(w.cmdOK);  // Mcr as offered: M1 itself
    });
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(services.modal_windows, (Names{"QV9", "GM9"}));
    EXPECT_EQ(bel().bracing.value, 0);
    ASSERT_TRUE(bel().Mcr_kNm);
    EXPECT_DOUBLE_EQ(bel().Mcr_kNm->value, 12.5);
    EXPECT_DOUBLE_EQ(bel().M2_kNm.value, 0);

    // dtss bent about y: "Wspornik" and "Belka bez stężeń".
    qv.Typ_przekroju = "dtss";
    open<QV9>("QV9", [&](QV9& w) {
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(w.cmdZw1[i]->isHidden(), i == 2 || i == 3) << i;
        click(w.cmdCancel);
    });
    EXPECT_EQ(qv.Anulowano, core::kTak);
}

TEST_F(LateralBuckling, QV9RefusesAHiddenLastChoice) {
    qv.Typ_przekroju = "tnor";
    qv.Przypadek_stezenia = 3;  // "Stężenie ryglami", which a tee does not offer
    qv.Dane_zwichrzenia[kL1] = 4500;
    open<QV9>("QV9", [&](QV9& w) {
        EXPECT_EQ(w.Label4->text(), QStringLiteral("1"));
        EXPECT_EQ(text_of(w.Text1[1]), "4 500");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        click(w.cmdZw1[2]);
        EXPECT_EQ(w.Label4->text(), QStringLiteral("0"));
        type(w.Text1[1], "3 200");
        click(w.cmdOK);
        screenshot(w, "QV9.png");
    });
    EXPECT_EQ(texts(), Names{"Musisz wybrać przypadek usztywnienia!"});
    EXPECT_EQ(services.messages[0].caption, "Zwichrzenie");
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKprzyp], kStezenieTarcza);
    EXPECT_EQ(qv.Dane_zwichrzenia[kL1], 3200);
    EXPECT_EQ(qv.Przypadek_stezenia, 2);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(LateralBuckling, QV9ClearsLoOfAMemberNotCompressed) {
    qv.Typ_przekroju = "dipe";
    qv.Dane_zwichrzenia[kLo] = 5000;
    qv.Dl_wybocz[1] = 6000;
    qv.Sily[0] = 10;
    open<QV9>("QV9", [&](QV9& w) {
        EXPECT_EQ(text_of(w.Text1[1]), "6 000");  // Ly when bent about x and no l1 yet
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kLo], 0);
}

// A beam without compression, whose buckling lengths this run did not ask: QV9 proposes the
// member's length (about the axis of the proposal, else the other one), never 0; a length not
// above zero, an empty box or one beyond the engines' 1 km is refused naming the box, and nothing
// is stored.
TEST_F(LateralBuckling, QV9ProposesTheMemberLengthAndRefusesNoLength) {
    qv.Typ_przekroju = "dipe";
    qv.Sily[0] = 0;
    qv.Sily[1] = 50;
    qv.Przypadek_stezenia = 1;  // "Belka bez stężeń"
    struct Propozycja {
        float Ly_run, Ly_kept, Lx_kept;
        const char* tekst;
    };
    for (const Propozycja p : {Propozycja{6000, 4000, 3000, "6 000"}, Propozycja{0, 4000, 3000, "4 000"},
                               Propozycja{0, 0, 3000, "3 000"}, Propozycja{0, 0, 0, ""}}) {
        qv.Dl_wybocz[1] = p.Ly_run;
        qv.Wyboczenie_ost.Ly_mm = p.Ly_kept;
        qv.Wyboczenie_ost.Lx_mm = p.Lx_kept;
        qv.Dane_zwichrzenia[kL1] = 0;
        open<QV9>("QV9", [&](QV9& w) { EXPECT_EQ(text_of(w.Text1[1]), p.tekst); });
    }
    const std::string zero =
        "Długość zwichrzenia L0 musi być większa od zera: podaj długość elementu między jego podparciami "
        "[mm].";
    struct Odmowa {
        const char* wpisane;
        std::string komunikat;
    };
    const Odmowa odmowy[] = {
        {"0", zero},
        {"-4000", zero},
        {"", zero},
        {"1000000000",
         "Długość zwichrzenia L0 = 1 000 000 000 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        // Shown as typed, every group with its blank (not "100000 000 376 832", the float's noise).
        {"100000000000000",
         "Długość zwichrzenia L0 = 100 000 000 000 000 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        // Beyond single precision: the range, as typed, not "Inny błąd".
        {"1e40", "Długość zwichrzenia L0 = 1e40 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"-1E+39", "Długość zwichrzenia L0 = -1E+39 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
    };
    qv.Dane_zwichrzenia[kL1] = 0;
    open<QV9>("QV9", [&](QV9& w) {
        for (const Odmowa& o : odmowy) {
            services.messages.clear();
            type(w.Text1[1], o.wpisane);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded()) << o.wpisane;
            EXPECT_EQ(texts(), Names{o.komunikat}) << o.wpisane;
            EXPECT_EQ(qv.Dane_zwichrzenia[kL1], 0) << o.wpisane;
        }
        type(w.Text1[1], "4 000");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kL1], 4000);
    EXPECT_EQ(closed.back(), true);
}

// ---- The short-member shortcut ----

TEST_F(LateralBuckling, ShortClosedSectionSkipsTheCheck) {
    // rurp bent about x, beam without bracing: its width box = 3 cm, 100 · 30 mm · √(215/215) =
    // 3000 mm ≥ l1 = 3000 mm.
    qv.Typ_przekroju = "rurp";
    write_par(3, 8);
    const auto answer = [&](int button) {
        script<QV9>("QV9", [&, button](QV9& w) {
            click(w.cmdZw1[static_cast<std::size_t>(button)]);
            type(w.Text1[1], "3000");
            click(w.cmdOK);
        });
    };
    answer(1);
    qv.Zwichrzenie = 1;
    // An earlier run's linear moment with 80 kNm at the other end: asked nothing now, the record
    // carries no end moment, which the engine would take as the member's moment where it is larger.
    qv.Dane_zwichrzenia[kWSKobc] = 4;
    qv.Dane_zwichrzenia[kM2] = 80;
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(services.modal_windows, Names{"QV9"});
    EXPECT_EQ(texts(), Names{"Nie zachodzi zwichrzenie"});
    EXPECT_EQ(services.messages[0].caption, "Zwichrzenie");
    EXPECT_EQ(services.messages[0].style, ui::vbInformation);
    EXPECT_EQ(qv.Zwichrzenie, 0);
    ASSERT_TRUE(exists("qvsys.bel"));
    EXPECT_EQ(lines("qvsys.bel").at(4), ".0");  // M2 0 in the mask "#######.0#####"

    // As a cantilever the engine has no such limit: the wizard goes on to the load type.
    services.modal_windows.clear();
    folder_.remove("qvsys.bel");
    qv.Zwichrzenie = 1;
    answer(0);
    script<GM3>("GM3", [&](GM3& w) {
        click(w.cmdObc[0]);
        click(w.cmdOK);
    });
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(services.modal_windows, (Names{"QV9", "GM3"}));
    EXPECT_EQ(qv.Zwichrzenie, 1);
    EXPECT_EQ(bel().load.value, 1);
}

TEST_F(LateralBuckling, MissingPropertiesFileStopsTheRun) {
    qv.Typ_przekroju = "rurp";
    folder_.remove("qvsys.par");
    script<QV9>("QV9", [&](QV9& w) {
        click(w.cmdZw1[1]);
        type(w.Text1[1], "3000");
        click(w.cmdOK);
    });
    open_wizard(qv, ctx);
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(exists("qvsys.bel"));
}

TEST_F(LateralBuckling, CancelWritesNothing) {
    qv.Typ_przekroju = "dipe";
    folder_.write("qvsys.bel", "old");
    script<QV9>("QV9", [&](QV9& w) { click(w.cmdCancel); });
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(file("qvsys.bel"), "old");
}

// ---- The detail dialogs through the wizard ----

TEST_F(LateralBuckling, BeamWithLinearMomentAsksMomentAndRestraint) {
    qv.Typ_przekroju = "dipe";
    qv.Sily[1] = 40;
    qv.Rodzaj_obciazenia = 2;
    qv.Warunki_brzegowe = 2;
    script<QV9>("QV9", [&](QV9& w) {
        click(w.cmdZw1[1]);
        type(w.Text1[1], "4000");
        click(w.cmdOK);
    });
    script<GM3>("GM3", [&](GM3& w) {
        EXPECT_EQ(w.cmdObc[0]->text(), QStringLiteral("Moment zm. liniowo"));
        EXPECT_EQ(w.Label1->text(), QStringLiteral("Mx= 40.0 kNm"));
        EXPECT_TRUE(w.row->underlined(2));
        click(w.cmdObc[0]);
        screenshot(w, "GM3.png");
        click(w.cmdOK);
    });
    script<GM7>("GM7", [&](GM7& w) {
        EXPECT_EQ(w.Label1->text(), QStringLiteral("Moment zginający na drugim końcu belki [kNm]"));
        type(w.Text1, "-20");
        click(w.cmdOK);
    });
    script<GM6>("GM6", [&](GM6& w) {
        click(w.cmdWarB[0]);
        click(w.cmdOK);
    });
    EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
    EXPECT_EQ(services.modal_windows, (Names{"QV9", "GM3", "GM7", "GM6"}));
    EXPECT_EQ(closed, (std::vector<bool>{true, true, true, true}));
    const exchange::LateralBucklingFile b = bel();
    EXPECT_EQ(b.bracing.value, 2);
    EXPECT_EQ(b.load.value, 4);
    EXPECT_EQ(b.restraint.value, 1);
    EXPECT_DOUBLE_EQ(b.M2_kNm.value, -20);
    EXPECT_DOUBLE_EQ(b.l1_mm.value, 4000);
    EXPECT_DOUBLE_EQ(b.lo_mm.value, 4000);  // not compressed: lo takes l1
    EXPECT_DOUBLE_EQ(b.ao_mm.value, 0);
    EXPECT_EQ(qv.Rodzaj_obciazenia, 0);
    EXPECT_EQ(qv.Warunki_brzegowe, 0);
}

// The captions number the dialogs in the order they come: a beam under a distributed load asks
// the end restraint before the load position, and reads (1), (2), (3), (4); under a linearly
// varying moment the moment at the other end comes third, proposed as M1 (the uniform moment).
TEST_F(LateralBuckling, CaptionsNumberTheDialogsInTheOrderTheyCome) {
    struct Case {
        const char* name;
        int load;  // GM3's button
        Names dialogs, captions;
    };
    const Case cases[] = {
        {"DistributedLoad",
         1,
         {"QV9", "GM3", "GM6", "GM4"},
         {"Zwichrzenie (1)", "Zwichrzenie (2 - rodzaj obciążenia)", "Zwichrzenie (3 - warunki brzegowe)",
          "Zwichrzenie (4 - położenie obciążenia)"}},
        {"LinearMoment",
         0,
         {"QV9", "GM3", "GM7", "GM6"},
         {"Zwichrzenie (1)", "Zwichrzenie (2 - rodzaj obciążenia)", "Zwichrzenie (3 - moment zginający)",
          "Zwichrzenie (4 - warunki brzegowe)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.modal_windows.clear();
        qv.Typ_przekroju = "dipe";
        qv.Sily[1] = 40;
        Names captions;
        const auto caption = [&](QWidget& w) { captions.push_back(w.windowTitle().toStdString()); };
        script<QV9>("QV9", [&](QV9& w) {
            caption(w);
            click(w.cmdZw1[1]);
            type(w.Text1[1], "4000");
            click(w.cmdOK);
        });
        script<GM3>("GM3", [&](GM3& w) {
            caption(w);
            click(w.cmdObc[static_cast<std::size_t>(c.load)]);
            click(w.cmdOK);
        });
        script<GM7>("GM7", [&](GM7& w) {
            caption(w);
            EXPECT_EQ(text_of(w.Text1), "40.0");
            click(w.cmdOK);
        });
        script<GM6>("GM6", [&](GM6& w) {
            caption(w);
            click(w.cmdOK);
        });
        script<GM4>("GM4", [&](GM4& w) {
            caption(w);
            click(w.cmdOK);
        });
        EXPECT_FALSE(Pytaj_o_zwichrzenie(qv, ctx));
        EXPECT_EQ(services.modal_windows, c.dialogs);
        EXPECT_EQ(captions, c.captions);
        if (c.load == 0) {
            EXPECT_DOUBLE_EQ(bel().M2_kNm.value, 40);
        }
    }
}

TEST_F(LateralBuckling, GM3PicturesBySignAndCantileverRefusesAHiddenType) {
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieTarcza;
    qv.Sily[1] = 0;  // a zero moment counts as negative here
    open<GM3>("GM3", [&](GM3& w) {
        EXPECT_EQ(w.Picture1[0]->property("picture").toString(), QStringLiteral("GZ26.bmp"));
        click(w.cmdOK);
    });
    qv.Dane_zwichrzenia[kWSKprzyp] = kWspornik;
    qv.Rodzaj_obciazenia = 3;
    open<GM3>("GM3", [&](GM3& w) {
        EXPECT_EQ(w.Picture1[0]->property("picture").toString(), QStringLiteral("GZ21a.bmp"));
        EXPECT_TRUE(w.cmdObc[3]->isHidden());
        EXPECT_EQ(w.cmdObc[0]->text(), QStringLiteral("Stały moment"));
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        click(w.cmdObc[2]);
        click(w.cmdOK);
    });
    EXPECT_EQ(texts(), Names{"Musisz określić przypadek obciążenia!"});
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKobc], 3);  // "Siła skupiona" of a cantilever
    EXPECT_EQ(closed, (std::vector<bool>{true, true}));
}

TEST_F(LateralBuckling, DiaphragmAndLoadPositionProposeFromTheDrawnSection) {
    // A welded I h 500, bf 300 drawn by the main window's three views: its extents stay behind.
    qv.Typ_przekroju = "dtss";
    qv.Grupa_przekroju = 7;
    qv.Przekroj[3] = core::Slot::real(50);
    qv.Przekroj[4] = core::Slot::real(30);
    qv.Przekroj[5] = core::Slot::real(1.6);
    qv.Przekroj[6] = core::Slot::real(1.0);
    ui::RecordingCanvas canvas(400, 300);
    drawing::take_drawing_result(qv, drawing::Rysuj_przekroj_z_widokami(
                                         canvas, 6000, 4500, drawing::drawing_input(qv, folder_.path())));
    ASSERT_FLOAT_EQ(qv.Zasieg_x, 300);
    ASSERT_FLOAT_EQ(qv.Zasieg_y, 500);
    qv.Dane_zwichrzenia[kYc] = 50;
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieTarcza;
    qv.Dane_zwichrzenia[kWSKobc] = 5;
    qv.Sily[1] = 40;
    open<GM2>("GM2", [&](GM2& w) {
        EXPECT_EQ(text_of(w.Text1), "160");  // 50 < 300/2: 150 + 10
        type(w.Text1, "-175");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kYc], -175);
    open<GM4>("GM4", [&](GM4& w) {
        EXPECT_EQ(text_of(w.Text1), "250");
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("Gz18.bmp"));
        type(w.Text1, "abc");
        click(w.cmdOK);
        type(w.Text1, "-250");
        click(w.cmdOK);
    });
    EXPECT_EQ(texts(), Names{"Podany ciąg znaków nie tworzy liczby"});
    EXPECT_EQ(qv.Dane_zwichrzenia[kAo], -250);
    EXPECT_EQ(qv.Polozenie_obciazenia, core::kTak);
    const QImage saved(QString::fromStdString((folder_.path() / "Gzsys.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    const QImage shown(QString::fromStdString((folder_.path() / "Gz18.bmp").string()));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        saved.save(QString::fromStdString((fs::path(dir) / "Gzsys.png").string()));
}

TEST_F(LateralBuckling, GM4SavesAnEmptyPictureWhenItsFileIsMissing) {
    qv.Zasieg_y = 400;
    qv.Dane_zwichrzenia[kWSKprzyp] = kWspornik;
    qv.Sily[1] = 10;
    folder_.remove("Gz16.bmp");
    folder_.write("Gzsys.bmp", "an earlier run's sketch");
    open<GM4>("GM4", [&](GM4& w) { click(w.cmdOK); });
    const QImage saved(QString::fromStdString((folder_.path() / "Gzsys.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(170, 100));  // the box of 2580 x 1530 twips, border excluded
    EXPECT_EQ(saved.pixelColor(85, 50), QColor(Qt::white));
}

TEST_F(LateralBuckling, GM6InTheDiaphragmCaseFallsBackToHingedEnds) {
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieTarcza;
    qv.Warunki_brzegowe = 1;
    open<GM6>("GM6", [&](GM6& w) {
        EXPECT_TRUE(w.cmdWarB[1]->isHidden());
        EXPECT_TRUE(w.cmdWarB[0]->font().underline());
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Warunki_brzegowe, 0);
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKwar], 1);
}

// The end condition a first run proposes (the shipped configuration's last choice) is the
// conservative one: hinged ends, the fork supports of the usual beam. For an IPE 300 of 4 m under
// a uniform moment (Iy 603.8 cm4, IT 20.12 cm4, Iomega 125 900 cm6, E 205, G 80 GPa): Ny = π²E Iy /
// l² = 763.5 kN, Mcr = √(Ny (π²E Iomega / l² + G IT)) = √(763 532 N · 3.2017e10 N mm²) = 156.4 kNm;
// MR = 1.07 · 557.1 cm3 · 215 MPa = 128.2 kNm, λL = 1.15 √(128.2 / 156.4) = 1.041, φL = (1 +
// λL^5)^-0.4 = 0.726. Restrained warping would raise Mcr and give φL = 0.907, not on the safe side.
TEST_F(LateralBuckling, GM6ProposesHingedEndsOnAFirstRun) {
    ASSERT_FALSE(core::Czytaj_cfg(qv, ctx)) << "the shipped qvsys.cfg";
    EXPECT_EQ(qv.Warunki_brzegowe, 0);
    qv.Dane_zwichrzenia[kWSKprzyp] = kBelkaBezStezen;
    open<GM6>("GM6", [&](GM6& w) {
        EXPECT_EQ(w.cmdWarB[0]->text(), QStringLiteral("Końce przegubowe"));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(w.cmdWarB[i]->font().underline(), i == 0) << i;
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKwar], 1);
}

TEST_F(LateralBuckling, GM7ComparesMagnitudes) {
    qv.Sily[1] = -40;
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieRyglami;
    qv.Dane_zwichrzenia[kM2] = -12.5f;  // an earlier run's
    open<GM7>("GM7", [&](GM7& w) {
        EXPECT_EQ(w.Label2->text(), QStringLiteral("M1= -40.0 kNm"));
        EXPECT_EQ(w.Label1->text(),
                  QStringLiteral("Moment zginający na drugim końcu odcinka między stężeniami [kNm]"));
        // M1 proposed: the uniform moment.
        EXPECT_EQ(text_of(w.Text1), "-40.0");
        type(w.Text1, "40.1");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        // Nothing of a refused answer is kept (the close box would leave it for a later run).
        EXPECT_FLOAT_EQ(qv.Dane_zwichrzenia[kM2], -12.5f);
        type(w.Text1, "40");
        click(w.cmdOK);
    });
    // The box and the bound said, as GL4 says its own (moment_beyond_applied).
    EXPECT_EQ(texts(), Names{"Za duży moment zginający!\r\nMoment zginający na drugim końcu odcinka między "
                             "stężeniami = 40.1 kNm: dopuszczalne są wartości od -40 do 40 kNm."});
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_EQ(qv.Dane_zwichrzenia[kM2], 40);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

// The number boxes of the detail dialogs refuse a number beyond single precision by their ranges, as
// typed, with the wizard's caption; nothing is stored and the dialog stays open until a number within
// its range is given.
TEST_F(LateralBuckling, DetailBoxesRefuseANumberBeyondSinglePrecisionByTheirRange) {
    qv.Sily[1] = -40;  // M1 of GM7
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieRyglami;
    struct Case {
        const char* nazwa;
        void (LateralBuckling::*odpowiedz)(const char*, std::size_t, const char*, const char*);
        std::size_t slot;
        const char* wpisany;
        std::string komunikat;
    };
    const std::string polozenie = " mm: dopuszczalne są wartości od -1 000 000 do 1 000 000 mm.";
    const Case cases[] = {
        {"GM2", &LateralBuckling::refused_then<GM2>, kYc, "1e40", "Położenie tarczy yc = 1e40" + polozenie},
        {"GM4", &LateralBuckling::refused_then<GM4>, kAo, "-1e39",
         "Odległość obciążenia od osi obojętnej ao = -1e39" + polozenie},
        {"GM7", &LateralBuckling::refused_then<GM7>, kM2, "-1E+39",
         "Za duży moment zginający!\r\nMoment zginający na drugim końcu odcinka między stężeniami = -1E+39 "
         "kNm: dopuszczalne są wartości od -40 do 40 kNm."},
        {"GM9", &LateralBuckling::refused_then<GM9>, kMcr, "1e40",
         "Krytyczny moment zginający Mcr = 1e40 kNm: dopuszczalne są wartości większe od 0 do 100 000 000 "
         "kNm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        services.messages.clear();
        closed.clear();
        qv.Dane_zwichrzenia[c.slot] = 7;
        (this->*c.odpowiedz)(c.nazwa, c.slot, c.wpisany, "20");
        EXPECT_EQ(texts(), Names{c.komunikat});
        EXPECT_EQ(services.messages[0].caption, "Zwichrzenie");
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(qv.Dane_zwichrzenia[c.slot], 20);
        EXPECT_EQ(closed, std::vector<bool>{true});
    }
}

TEST_F(LateralBuckling, GM5OffersTheLastWeldingKind) {
    qv.Rodzaj_spawania = 1;
    open<GM5>("GM5", [&](GM5& w) {
        EXPECT_TRUE(w.Option1[1]->isChecked());
        EXPECT_FALSE(w.Option1[0]->isChecked());
        click(w.Option1[0]);
        EXPECT_FALSE(w.Option1[1]->isChecked());
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Rodzaj_spawania, 0);
    EXPECT_EQ(qv.Dane_zwichrzenia[kWSKspaw], 0);
}

// The window's background as it is built.
template <class Okno>
QColor background(core::QV11& qv, core::Context& ctx) {
    Okno okno(qv, ctx, nullptr);
    return okno.palette().color(QPalette::Window);
}

// The detail dialogs in light cyan, the welding kind GM5 in light blue (red and green 192, blue 255).
TEST_F(LateralBuckling, DetailDialogsKeepTheirBackgrounds) {
    struct Case {
        const char* okno;
        QColor (*tlo)(core::QV11&, core::Context&);
        QColor oczekiwane;
    };
    const QColor turkusowy(192, 255, 255), niebieski(192, 192, 255);
    for (const Case& c : {Case{"GM2", background<GM2>, turkusowy}, Case{"GM3", background<GM3>, turkusowy},
                          Case{"GM4", background<GM4>, turkusowy}, Case{"GM6", background<GM6>, turkusowy},
                          Case{"GM7", background<GM7>, turkusowy}, Case{"GM9", background<GM9>, turkusowy},
                          Case{"GM5", background<GM5>, niebieski}}) {
        const QColor tlo = c.tlo(qv, ctx);
        EXPECT_EQ(tlo, c.oczekiwane) << c.okno << " " << tlo.name().toStdString();
    }
}

}  // namespace
}  // namespace dialogs
