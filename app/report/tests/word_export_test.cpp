// "Zapisz jako dokum. &Word'a 97" on the real results window: the saved document opened again,
// its text in order, its pictures at their places, the task name and header, Cancel and the
// failures to write.
#include "app/report/word_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "app/core/handover_files.h"
#include "app/report/gz7.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "platform/bitmap_file.h"
#include "support/file_names.h"
#include "ui/qt/tests/qt_app.h"

namespace report_testing {
namespace {

const std::string S10(report::kSpacje10);
const std::string kWciecie(60, ' ');

// Saves the built report under `name` (the save dialog's answer) and opens the file.
std::optional<Dokument> save(Report& r, const std::string& name, const std::string& file) {
    r.services.file_answers.push_back(name);
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    return open_document(r.c.folder() / file);
}

// The document's paragraphs: the header, the description indented by 60 blanks, properties,
// steel and forces, `srodek`, the results, and the empty paragraph after the last line end.
std::vector<std::string> expected_text(const Report& r, const std::vector<std::string>& srodek) {
    const core::QV11& qv = r.qv;
    std::vector<std::string> t;
    for (std::size_t k = 1; k <= 8; ++k)
        t.push_back(k == 4 || k == 8 ? qv.Naglowek[8].substr(0, 150) : qv.Naglowek[k]);
    // The document's first page is its page 1, whatever page the shared count was at.
    const std::string& strona = qv.Teksty[54];
    t[5] = qv.Naglowek[6].substr(0, qv.Naglowek[6].rfind(strona)) + strona + "1";
    const auto raport = exported_lines(r, srodek, kWciecie);
    t.insert(t.end(), raport.begin(), raport.end());
    t.push_back("");
    return t;
}

// The text area of the document's A4 page between its 2 cm margins: 595.3 - 2 * 56.7 pt.
constexpr double kSzerokoscTekstu_pt = 481.9;

struct Miejsce {
    const char* name;
    const char* plik;            // the picture's file, for its size
    std::string akapit;          // the text of the paragraph it stands above
    std::optional<double> x_pt;  // where it stands right of the text area's left edge; none:
                                 // hidden, or moved with its row
};

// Each picture in its order, of its own size (pixels at 96 dpi, 9525 EMU each), anchored at the
// top of the paragraph its block is followed by, with the text above and below it; a placeholder
// hidden behind the text. The visible pictures of one paragraph stand side by side, left to
// right in their order, inside the text area.
void expect_pictures(const Report& r, const Dokument& d, const std::vector<Miejsce>& miejsca) {
    ASSERT_EQ(d.pictures.size(), miejsca.size());
    const word_test::Placement* poprzedni = nullptr;
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
        const Miejsce& m = miejsca[i];
        const word_test::Placement& p = d.pictures[i];
        SCOPED_TRACE(m.name);
        EXPECT_EQ(p.name, m.name);
        ASSERT_LT(p.paragraph, d.paragraphs.size());
        EXPECT_EQ(d.paragraphs[p.paragraph], m.akapit);
        const bool zaslepka = std::string(m.plik) == "qvrys0.bmp";
        EXPECT_EQ(p.hidden, zaslepka);
        if (zaslepka) {
            // Hidden, behind the text and without a size: it shows nowhere.
            EXPECT_EQ(p.wrap, "wp:wrapNone");
            EXPECT_EQ(p.cx_emu, 0);
            continue;
        }
        const auto obraz = platform::read_bitmap_file(support::resolve(r.c.folder(), m.plik));
        ASSERT_TRUE(obraz) << m.plik;
        EXPECT_EQ(p.cx_emu, obraz->width * 9525LL) << m.plik;
        EXPECT_EQ(p.cy_emu, obraz->height * 9525LL) << m.plik;
        EXPECT_EQ(p.wrap, "wp:wrapTopAndBottom");
        EXPECT_EQ(p.v_from, "paragraph");
        EXPECT_EQ(p.y_emu, emu(3));  // the gap above a picture
        if (m.x_pt) {
            EXPECT_EQ(p.x_emu, emu(*m.x_pt));
        }
        EXPECT_GE(p.x_emu, 0);
        EXPECT_LE(p.x_emu + p.cx_emu, emu(kSzerokoscTekstu_pt) + 1);
        if (poprzedni && poprzedni->paragraph == p.paragraph) {
            EXPECT_LE(poprzedni->x_emu + poprzedni->cx_emu, p.x_emu) << "lies over " << poprzedni->name;
        }
        poprzedni = &p;
    }
}

// A member check with N >= 0: the header asked for once, the description indented, placeholders
// for the type picture, the sketch and the two buckling schemes, and no buckling lines.
TEST(WordExport, TensionMemberCheck) {
    Report r;
    checked(r, 0, 100);
    r.qv.Rysunek_typu.clear();
    r.qv.Tytul_projektu = "Hala magazynowa";
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    const auto d = save(r, "raport", "raport.docx");  // ".docx" added
    ASSERT_TRUE(d);
    ASSERT_EQ(r.services.file_requests.size(), 1u);
    EXPECT_EQ(r.services.file_requests[0].title, "Podaj nazwę dokumentu Word'a");
    EXPECT_EQ(r.services.file_requests[0].filter,
              "plik wyników (*.docx)|*.docx|wszystkie pliki (*.docx)|*.*");
    EXPECT_EQ(r.services.beeps, 1);
    EXPECT_EQ(r.qv.Naglowek[7], "Hala A");
    EXPECT_EQ(d->paragraphs, expected_text(r, {}));
    EXPECT_EQ(d->paragraphs[4], "Hala magazynowa");
    EXPECT_EQ(d->paragraphs[6], "Hala A");
    EXPECT_EQ(d->paragraphs[8], kWciecie + "IPE300");
    // 75 pt = 952 500 EMU.
    EXPECT_EQ(emu(75), 952500);
    const report::GraniceBlokow& g = r.g();
    const std::string wyniki =
        d->paragraphs.at(d->paragraphs.size() - 1 - r.lines(g.Wyniki_od, g.Wyniki_do).size());
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", r.line(g.Charakterystyki_od), 75},
                     {"Picture 3", "qvrys0.bmp", r.line(g.Stal_od), {}},
                     {"Picture 4", "qvrys0.bmp", r.line(g.Stal_od), {}},
                     {"Picture 5", "qvrys0.bmp", wyniki, {}},
                     {"Picture 6", "qvrys0.bmp", wyniki, {}}});
    // GZ7 is gone once the document is saved.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "GZ7");
}

// A section check: the type picture, the sketch's placeholder, and the results after the forces.
TEST(WordExport, SectionCheck) {
    Report r;
    checked(r, 1, -100);
    r.qv.Rysunek_typu = "QVdtss.bmp";
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    const auto d = save(r, "przekroj.docx", "przekroj.docx");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->paragraphs, expected_text(r, {}));
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", r.line(r.g().Charakterystyki_od), 75},
                     {"Picture 3", "qvrys3.bmp", r.line(r.g().Stal_od), 250},
                     {"Picture 4", "qvrys0.bmp", r.line(r.g().Stal_od), {}}});
}

// The number after `poczatek` in `tekst`; -1 when it is not there.
double number_after(const std::string& tekst, const std::string& poczatek) {
    const auto at = tekst.find(poczatek);
    return at == std::string::npos ? -1 : std::strtod(tekst.c_str() + at + poczatek.size(), nullptr);
}

// The paragraph that starts with `poczatek`, or "".
std::string paragraph(const Dokument& d, const std::string& poczatek) {
    for (const std::string& p : d.paragraphs)
        if (p.starts_with(poczatek)) return p;
    ADD_FAILURE() << "no paragraph starts with " << poczatek;
    return {};
}

// The compressed and bent IPE 300 through the real engines, with lateral-torsional buckling and
// the load position confirmed: the buckling schemes and the load position placed, and the lines
// the screen shows in Greek written with the letters.
TEST(WordExport, CompressedMemberWithLoadPosition) {
    Report r;
    ipe300_column(r);
    confirmed_load_position(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    ASSERT_EQ(r.qv.Polozenie_obciazenia, -1);
    r.services.input_answers.push_back("Słup S-1");
    const auto d = save(r, "slup.docx", "slup.docx");
    ASSERT_TRUE(d);
    // The schemes and the load position after the lateral-torsional buckling lines, above the
    // end moments: asked for at 260, 360 and 450 pt, the row passes the right margin with the
    // load position's 170 pixels (127.5 pt) and moves left as a whole, its gaps kept.
    const report::GraniceBlokow& g = r.g();
    ASSERT_NE(g.Zginanie_od, 0);
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", r.line(g.Charakterystyki_od), 75},
                     {"Picture 3", "qvrys0.bmp", r.line(g.Stal_od), {}},
                     {"Picture 4", "qvrys0.bmp", r.line(g.Stal_od), {}},
                     {"Picture 5", "qvrys4.bmp", r.line(g.Zginanie_od), {}},
                     {"Picture 6", "qvrys5.bmp", r.line(g.Zginanie_od), {}},
                     {"Picture 7", "Gzsys.bmp", r.line(g.Zginanie_od), {}}});
    const auto& P = d->pictures;
    ASSERT_EQ(P.size(), 6u);
    EXPECT_EQ(P[4].x_emu - P[3].x_emu, emu(100));
    EXPECT_EQ(P[5].x_emu - P[4].x_emu, emu(90));
    EXPECT_NEAR(static_cast<double>(P[5].x_emu + P[5].cx_emu), static_cast<double>(emu(kSzerokoscTekstu_pt)),
                12700);

    const auto& T = r.qv.Teksty;
    // The buckling lines: the length about x as stored, μx of the dialog's 1.0 after ten blanks.
    EXPECT_EQ(paragraph(*d, T[1] + "X: L= "), T[1] + "X: L= 4 000 mm");
    EXPECT_EQ(paragraph(*d, S10 + "μx"), S10 + "μx = 1.0");
    // Rolled I section: αpx = 1.07, after text 45 and four blanks.
    EXPECT_EQ(paragraph(*d, T[45]).rfind(T[45] + "    αpx = 1.070", 0), 0u);
    // φx 0.990 (curve a, λ̄ 0.381) and, ten blanks on, φy 0.418 (curve b, λ̄ 1.416).
    const std::string fi = paragraph(*d, T[46]);
    EXPECT_NEAR(number_after(fi, T[46] + "  φx = "), 0.990, 1.1e-3) << fi;
    EXPECT_NEAR(number_after(fi, S10 + "φy = "), 0.418, 1.1e-3) << fi;
    // φL = (1 + 1.041^5)^(-1/2.5) = 0.726 for λL = 1.15 sqrt(128.2 / 156.4).
    EXPECT_NEAR(number_after(paragraph(*d, T[47]), T[47] + "Φ = "), 0.726, 1.1e-3);
    // The plain spellings are the text file's, not the document's.
    for (const std::string& p : d->paragraphs) {
        EXPECT_EQ(p.find("alfa"), std::string::npos) << p;
        EXPECT_EQ(p.find("mix"), std::string::npos) << p;
    }

    // LibreOffice Writer opens it (converted to PDF headless, its own profile): its pages with the
    // letters and values; their pictures are saved for a look.
    const std::filesystem::path folder = r.c.folder(), pdf = folder / "slup.pdf", txt = folder / "slup.txt";
    ASSERT_TRUE(word_test::run(
        "/usr/bin/soffice",
        {"--headless", "--norestore", "-env:UserInstallation=file://" + (folder / "profile").string(),
         "--convert-to", "pdf", "--outdir", folder.string(), (folder / "slup.docx").string()}));
    ASSERT_TRUE(word_test::run("/usr/bin/pdftotext", {"-enc", "UTF-8", pdf.string(), txt.string()}));
    const std::string tekst = word_test::read_text(txt);
    // (The PDF's text runs blanks together.)
    for (const char* l : {"IPE300", "Słup S-1", "αpx = 1.070", "μx = 1.0", "Φ = 0.726"})
        EXPECT_NE(tekst.find(l), std::string::npos) << l << "\nin:\n" << tekst;
    // The pictures take bands of their own between the blocks: two pages.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 2) << "pages";
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(word_test::run(
            "/usr/bin/pdftoppm",
            {"-r", "110", "-png", pdf.string(), (std::filesystem::path(dir) / "word_ipe300_slup").string()}));
    }
}

// A welded I of unequal flanges buckles in torsion too: its length and factor (Sendal's 2 500 mm
// and 0.85 in qvsys.slu) make one paragraph, ten blanks apart.
TEST(WordExport, TorsionalBucklingLinesFormOneParagraph) {
    Report r;
    chain_test::typ(r.c, "dtsn");
    chain_test::sily(r.qv, -100, 0, 0, 0, 0);
    r.qv.Rodzaj_sprawdzenia = 0;
    r.qv.Nr_mi = {1, 4};
    r.stm(0);
    Slu s;
    s.mu_t = 0.85f, s.L_t = 2500;
    r.slu(s);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.messages.clear();  // no properties to draw the section from: said by the build
    r.qv.Nazwa_zadania = "Hala A";
    const auto d = save(r, "skret.docx", "skret.docx");
    ASSERT_TRUE(d);
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(paragraph(*d, T[10]), T[10] + "φ= 2 500 mm" + S10 + "μφ= 0.850");
    EXPECT_EQ(r.lines(r.g().Wyboczenie_do - 1, r.g().Wyboczenie_do),
              (std::vector<std::string>{T[10] + "fi= 2 500 mm", "mifi= 0.850"}));
}

// A multi-branch member: its sketch is the fourth picture, beside the type picture.
TEST(WordExport, MultiBranchMemberSketch) {
    Report r;
    laced_four_angles(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.qv.Nazwa_zadania = "Hala A";
    const auto d = save(r, "krata.docx", "krata.docx");
    ASSERT_TRUE(d);
    const report::GraniceBlokow& g = r.g();
    const std::string po_wyboczeniu =
        d->paragraphs.at(d->paragraphs.size() - 1 - r.lines(g.Wyniki_od, g.Wyniki_do).size());
    expect_pictures(
        r, *d,
        {{"Picture 2", "qvrys1.bmp", r.line(g.Charakterystyki_od), 75},
         {"Picture 3", "qvrys3.bmp", r.line(g.Stal_od), {}},
         {"Picture 4", "qvrys2.bmp", r.line(g.Stal_od), {}},
         {"Picture 5", "qvrys4.bmp", g.Zginanie_od ? r.line(g.Zginanie_od) : po_wyboczeniu, 260},
         {"Picture 6", "qvrys5.bmp", g.Zginanie_od ? r.line(g.Zginanie_od) : po_wyboczeniu, 360}});
    EXPECT_EQ(d->paragraphs[8], kWciecie + "L80x80x8");
}

// The task name is asked while it is empty (twice at most), Cancel saves nothing, and later
// documents of the same report reuse its header with the page number counted then.
TEST(WordExport, TaskNameCancelAndSecondDocument) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers = {std::string(), std::string("Hala A")};
    r.services.file_answers.push_back(std::nullopt);
    const auto before = word_test::snapshot(r.c.folder());
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_EQ(r.services.input_prompts.size(), 2u);
    EXPECT_EQ(r.qv.Nazwa_zadania, "Hala A");
    EXPECT_EQ(word_test::snapshot(r.c.folder()), before);
    EXPECT_EQ(r.services.beeps, 1);
    EXPECT_TRUE(r.services.messages.empty());

    const core::Integer strona = r.qv.Numer_strony;
    const auto a = save(r, "a.docx", "a.docx");
    const auto b = save(r, "b.docx", "b.docx");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(r.services.input_prompts.size(), 2u);
    EXPECT_EQ(r.qv.Numer_strony, strona);
    // Each document carries the time it was made: the two may be a minute apart.
    auto bez_czasu = [](std::vector<std::string> akapity) {
        akapity.at(5).erase(0, akapity[5].find(' ', akapity[5].find(':')));
        return akapity;
    };
    EXPECT_EQ(bez_czasu(a->paragraphs), bez_czasu(b->paragraphs));
    EXPECT_TRUE(a->paragraphs[5].ends_with(r.qv.Teksty[54] + "1")) << a->paragraphs[5];
}

// Run mode 1 never asks: the header carries the member and force set the report was built for.
TEST(WordExport, HandedOverMemberNeverAsks) {
    Report r;
    checked(r, 1, -100);
    r.qv.Tryb_pracy = 1;
    r.qv.Nazwa_elementu = "S1";
    r.qv.Nr_zestawu = 2;
    r.qv.Liczba_zestawow = 2;
    ASSERT_EQ(core::Zapisz_MS3(r.qv, r.c.ctx), std::nullopt);
    ASSERT_EQ(r.build(), std::nullopt);
    const core::Integer strona = r.qv.Numer_strony;
    const auto d = save(r, "s1.docx", "s1.docx");
    ASSERT_TRUE(d);
    EXPECT_TRUE(r.services.input_prompts.empty());
    EXPECT_EQ(d->paragraphs[6], "Element S1-zestaw sił nr 2");
    EXPECT_EQ(r.qv.Numer_strony, strona + 1);
}

// A picture the report left that is gone stops the export before the dialog, saying which.
TEST(WordExport, MissingPictureSaysWhichAndSavesNothing) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.qv.Nazwa_zadania = "Hala A";
    r.c.remove("qvrys1.bmp");
    r.okno().mnuZapiszdoc->trigger();
    ASSERT_EQ(r.services.messages.size(), 1u);
    EXPECT_NE(r.services.messages[0].text.find("qvrys1.bmp"), std::string::npos)
        << r.services.messages[0].text;
    EXPECT_TRUE(r.services.file_requests.empty());
    EXPECT_EQ(r.services.beeps, 0);
}

TEST(GZ7, NoteWindow) {
    ui::testing::application();
    report::GZ7 okno;
    EXPECT_EQ(okno.windowTitle(), "Form1");
    EXPECT_EQ(okno.Label1->text(), "Trwa przygotowanie danych dla nowego dokumentu Word'a");
    EXPECT_EQ(okno.Label1->font().pointSize(), 12);
    EXPECT_TRUE(okno.Label1->wordWrap());
    EXPECT_EQ(okno.Label1->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// ---- Failures to write, for both exports ----------------------------------------------------

struct Zapis {
    const char* name;
    QAction* report::GZ4::*menu;
    const char* plik;
    const char* komunikat;  // how the message begins, before the file's path
};

struct Przeszkoda {
    const char* name;
    bool folder_at_the_name;  // else the write fails after its bytes, over an earlier file
};

class SaveFails : public ::testing::TestWithParam<std::tuple<Zapis, Przeszkoda>> {};

TEST_P(SaveFails, SaysWhyAndLeavesTheFolderAsItWas) {
    const auto& [zapis, przeszkoda] = GetParam();
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.qv.Nazwa_zadania = "Hala A";
    const std::filesystem::path cel = r.c.folder() / zapis.plik;
    if (przeszkoda.folder_at_the_name) {
        std::filesystem::create_directory(cel);
        r.write(std::string(zapis.plik) + "/inny.txt", "x");
    } else {
        r.write(zapis.plik, "wcześniejszy");
    }
    const auto before = word_test::snapshot(r.c.folder());
    r.services.file_answers.push_back(cel.string());
    {
        std::optional<FailingWrite> pelny_dysk;
        if (!przeszkoda.folder_at_the_name) pelny_dysk.emplace(zapis.plik);
        (r.okno().*zapis.menu)->trigger();
    }
    ASSERT_EQ(r.services.messages.size(), 1u);
    const std::string poczatek = zapis.komunikat + cel.string() + ": ";
    EXPECT_EQ(r.services.messages[0].text.rfind(poczatek, 0), 0u) << r.services.messages[0].text;
    EXPECT_GT(r.services.messages[0].text.size(), poczatek.size() + 1);  // and the reason
    // The earlier file byte for byte, and no temporary file left.
    EXPECT_EQ(word_test::snapshot(r.c.folder()), before);
    EXPECT_EQ(r.services.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SaveFails,
    ::testing::Combine(::testing::Values(Zapis{"Word", &report::GZ4::mnuZapiszdoc, "raport.docx",
                                               "Nie można zapisać dokumentu "},
                                         Zapis{"Text", &report::GZ4::mnuZapisztxt, "raport.wyn",
                                               "Nie można zapisać pliku "}),
                       ::testing::Values(Przeszkoda{"FolderAtTheName", true},
                                         Przeszkoda{"WriteFails", false})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace report_testing
