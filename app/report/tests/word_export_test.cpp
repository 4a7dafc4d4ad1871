// "Zapisz jako dokum. &Word'a 97" on the real results window: the saved document opened again,
// its page header, its text in order with its subscripts, headings and columns, its pictures at
// their places with their blocks, the task name, Cancel and the failures to write; and the pages
// LibreOffice Writer lays out of it.
#include "app/report/word_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <regex>

#include "app/core/handover_files.h"
#include "app/core/page_header.h"
#include "app/report/gz7.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "platform/bitmap_file.h"
#include "support/file_names.h"
#include "ui/qt/tests/qt_app.h"

namespace report_testing {
namespace {

const std::string S10(report::kSpacje10);
const std::string kWciecie(60, ' ');

// A line of the model as the document holds it: each move to a column one tab.
std::string in_document(const report::WierszRaportu& w) {
    std::string t;
    std::size_t za = 0;
    for (const report::Wyroznienie& z : w.wyroznienia()) {
        t += w.tekst().substr(za, z.od - za);
        t += z.rodzaj == report::Wyroznienie::Rodzaj::Kolumna ? "\t" : w.tekst().substr(z.od, z.dlugosc);
        za = z.od + z.dlugosc;
    }
    return t + w.tekst().substr(za);
}

std::vector<std::string> in_document(const Report& r, int od, int do_) {
    std::vector<std::string> t;
    for (int n = od; od > 0 && n <= do_; ++n) t.push_back(in_document(r.model().wiersz_raportu(n)));
    return t;
}

// The document's lines: the description indented by 60 blanks with the section drawing's line
// under it, the properties (and the line of their pictures when they have any), steel and forces,
// `srodek`, the results, and the empty paragraph after the last line end. The header is a part of
// its own: no line of the body.
std::vector<std::string> expected_lines(const Report& r, const std::vector<std::string>& srodek,
                                        bool obrazy_wlasnosci = false) {
    const report::GraniceBlokow& g = r.g();
    std::vector<std::string> t;
    for (const std::string& l : r.lines(g.Opis_od, g.Opis_do)) t.push_back(kWciecie + l);
    t.push_back("");
    const auto add = [&t](const std::vector<std::string>& lines) {
        t.insert(t.end(), lines.begin(), lines.end());
    };
    add(in_document(r, g.Charakterystyki_od, g.Charakterystyki_do));
    if (obrazy_wlasnosci) t.push_back("");
    add(in_document(r, g.Stal_od, g.Stal_do));
    add(in_document(r, g.Sily_od, g.Sily_do));
    add(srodek);
    add(in_document(r, g.Wyniki_od, g.Wyniki_do));
    t.push_back("");
    return t;
}

// The page header on every page: the eight lines of the printout's header in 8 pt, its rules
// dashed lines, line 6 the date and time the document was made, "Strona " and the page's number.
void expect_header(const Report& r, const Dokument& d, const std::string& zadanie) {
    const auto pt8 = [](const std::string& t) { return t.empty() ? t : "<8 pt>" + t + "</>"; };
    const core::QV11& qv = r.qv;
    ASSERT_EQ(d.header.size(), 8u);
    EXPECT_EQ(d.header[0], pt8(qv.Naglowek[1]));
    EXPECT_EQ(d.header[1], pt8(qv.Naglowek[2]));
    EXPECT_EQ(d.header[2], pt8(qv.Naglowek[3]));
    EXPECT_EQ(d.header[4], pt8(qv.Tytul_projektu));
    EXPECT_TRUE(std::regex_match(d.header[5], std::regex(R"(<8 pt>\d\d/\d\d/\d\d     \d\d:\d\d\t)" +
                                                         qv.Teksty[54] + R"(</>\{PAGE\})")))
        << d.header[5];
    EXPECT_EQ(d.header[6], pt8(zadanie));
    for (std::size_t k : {3u, 7u}) {
        EXPECT_EQ(d.header[k], "") << k;
        EXPECT_TRUE(d.header_formats[k].rule_below) << k;
    }
    EXPECT_TRUE(std::none_of(d.lines.begin(), d.lines.end(),
                             [&](const std::string& l) { return l == qv.Naglowek[1]; }));
}

// The text area of the document's A4 page between its 2 cm margins: 595.3 - 2 * 56.7 pt.
constexpr double kSzerokoscTekstu_pt = 481.9;

struct Miejsce {
    const char* name;
    const char* plik;            // the picture's file, for its size
    std::string akapit;          // the paragraph it stands in
    std::optional<double> x_pt;  // where it stands right of the text area's left edge; none: moved
                                 // with its row
};

// Each picture in its order, named after its place, in its own size (its pixels at the file's
// resolution), inline in the paragraph of its block, none hidden: a place without its picture
// holds none. The pictures of one paragraph stand side by side, left to right in their order,
// inside the text area.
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
        EXPECT_FALSE(p.hidden);
        const auto obraz = platform::read_bitmap_file(support::resolve(r.c.folder(), m.plik));
        ASSERT_TRUE(obraz) << m.plik;
        EXPECT_NEAR(p.cx_emu, obraz->width * 914400.0 / obraz->dpi_x, 1) << m.plik;
        EXPECT_NEAR(p.cy_emu, obraz->height * 914400.0 / obraz->dpi_y, 1) << m.plik;
        EXPECT_TRUE(p.in_line);
        // Its block's lines on one page with it.
        EXPECT_TRUE(d.formats[p.paragraph].keep_together);
        if (m.x_pt) {
            EXPECT_NEAR(static_cast<double>(p.x_emu), static_cast<double>(emu(*m.x_pt)), 635);  // a twip
        }
        EXPECT_GE(p.x_emu, 0);
        EXPECT_LE(p.x_emu + p.cx_emu, emu(kSzerokoscTekstu_pt) + 635);
        if (poprzedni && poprzedni->paragraph == p.paragraph) {
            EXPECT_LE(poprzedni->x_emu + poprzedni->cx_emu, p.x_emu) << "lies over " << poprzedni->name;
        }
        poprzedni = &p;
    }
}

// Lines of `linie` joined as the lines of one paragraph.
std::string joined(const std::vector<std::string>& linie) {
    std::string t;
    for (std::size_t i = 0; i < linie.size(); ++i) t += (i == 0 ? "" : "\n") + linie[i];
    return t;
}

// A member check with N >= 0: the header asked for once, the description indented, the section
// drawing its one picture (no type picture, sketch or buckling schemes, and nothing standing in
// for them), and no buckling lines.
TEST(WordExport, TensionMemberCheck) {
    Report r;
    checked(r, 0, 100);
    r.qv.Rysunek_typu.clear();
    r.qv.Tytul_projektu = "Hala magazynowa";
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    const auto d = save_document(r, "raport", "raport.docx");  // ".docx" added
    ASSERT_TRUE(d);
    ASSERT_EQ(r.services.file_requests.size(), 1u);
    EXPECT_EQ(r.services.file_requests[0].title, "Podaj nazwę dokumentu Word'a");
    EXPECT_EQ(r.services.file_requests[0].filter,
              "plik wyników (*.docx)|*.docx|wszystkie pliki (*.docx)|*.*");
    EXPECT_EQ(r.services.beeps, 1);
    EXPECT_EQ(r.qv.Naglowek[7], "Hala A");
    expect_header(r, *d, "Hala A");
    EXPECT_EQ(d->header[4], "<8 pt>Hala magazynowa</>");
    EXPECT_EQ(d->lines, expected_lines(r, {}));
    EXPECT_EQ(d->lines[0], kWciecie + "IPE300");
    // 75 pt = 952 500 EMU.
    EXPECT_EQ(emu(75), 952500);
    expect_pictures(r, *d, {{"Picture 2", "qvrys1.bmp", kWciecie + "IPE300\n", 75}});
    // GZ7 is gone once the document is saved.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "GZ7");
}

// A section check: the type picture on a line under the properties, no sketch, and the results
// after the forces.
TEST(WordExport, SectionCheck) {
    Report r;
    checked(r, 1, -100);
    r.qv.Rysunek_typu = "QVdtss.bmp";
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    const auto d = save_document(r, "przekroj.docx", "przekroj.docx");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lines, expected_lines(r, {}, true));
    const report::GraniceBlokow& g = r.g();
    auto wlasnosci = in_document(r, g.Charakterystyki_od, g.Charakterystyki_do);
    wlasnosci.push_back("");
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", kWciecie + "IPE300\n", 75},
                     {"Picture 3", "qvrys3.bmp", joined(wlasnosci), 250}});
}

// The number after `poczatek` in `tekst`; -1 when it is not there.
double number_after(const std::string& tekst, const std::string& poczatek) {
    const auto at = tekst.find(poczatek);
    return at == std::string::npos ? -1 : std::strtod(tekst.c_str() + at + poczatek.size(), nullptr);
}

// The line that starts with `poczatek`, or "".
std::string line(const std::vector<std::string>& lines, const std::string& poczatek) {
    for (const std::string& l : lines)
        if (l.starts_with(poczatek)) return l;
    ADD_FAILURE() << "no line starts with " << poczatek;
    return {};
}

// The document's lines with their fonts marked (word_fixture.h).
std::vector<std::string> marked_lines(const Dokument& d) {
    std::vector<std::string> lines;
    for (const std::string& p : d.marked) {
        std::size_t start = 0;
        for (std::size_t end; (end = p.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(p.substr(start, end - start));
        lines.push_back(p.substr(start));
    }
    return lines;
}

// The pages LibreOffice Writer lays out of the document: as many as the document counted (the page
// number the next printout takes is `nastepna`, the first page's `pierwsza`), each with the header,
// its task name and its number; the buckling schemes on the page of their captions and of the
// buckling and lateral-torsional buckling lines they belong to. The pages are saved for a look.
void expect_pages(const Report& r, const std::filesystem::path& docx, const std::string& zadanie,
                  const std::string& nazwa, int pierwsza, int nastepna) {
    const auto pdf = word_test::convert_to_pdf(docx);
    ASSERT_TRUE(pdf);
    const auto pages = pdf_pages(*pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pierwsza + static_cast<int>(pages.size()), nastepna);
    const auto& T = r.qv.Teksty;
    for (std::size_t s = 0; s < pages.size(); ++s) {
        SCOPED_TRACE("page " + std::to_string(s + 1));
        EXPECT_NE(pages[s].find(zadanie), std::string::npos);
        EXPECT_NE(pages[s].find(T[54] + std::to_string(pierwsza + static_cast<int>(s))), std::string::npos)
            << pages[s];
        // The text runs blanks together; the first header line is there.
        EXPECT_NE(pages[s].find(T[69].substr(0, 10)), std::string::npos);
        if (pages[s].find(T[11] + "X") == std::string::npos) continue;
        EXPECT_NE(pages[s].find(T[11] + "Y"), std::string::npos);
        EXPECT_NE(pages[s].find(T[7]), std::string::npos) << "buckling lines away from their schemes";
        EXPECT_NE(pages[s].find(T[13]), std::string::npos)
            << "lateral-torsional buckling away from its picture";
    }
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                            [&](const std::string& p) { return p.find(T[11] + "X") != std::string::npos; }),
              1);
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(word_test::run("/usr/bin/pdftoppm", {"-r", "110", "-png", pdf->string(),
                                                         (std::filesystem::path(dir) / nazwa).string()}));
    }
}

// The compressed and bent IPE 300 through the real engines, with lateral-torsional buckling and
// the load position confirmed: the buckling schemes and the load position placed with their
// block, the lines the screen shows in Greek written with the letters and their subscripts.
TEST(WordExport, CompressedMemberWithLoadPosition) {
    Report r;
    ipe300_column(r);
    confirmed_load_position(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    ASSERT_EQ(r.qv.Polozenie_obciazenia, -1);
    r.services.input_answers.push_back("Słup S-1");
    r.qv.Numer_strony = 0;  // a stored 0: the pages from 1
    const auto d = save_document(r, "slup.docx", "slup.docx");
    ASSERT_TRUE(d);
    // The schemes and the load position after the lateral-torsional buckling lines, in one
    // paragraph with them and above the end moments: asked for at 260, 360 and 450 pt, the row
    // passes the right margin with the load position's 170 pixels (127.5 pt) and moves left as a
    // whole, its gaps kept; "Schemat X" and "Schemat Y" on the line under them.
    const report::GraniceBlokow& g = r.g();
    ASSERT_NE(g.Zginanie_od, 0);
    const auto& T = r.qv.Teksty;
    const auto blok = std::find_if(d->paragraphs.begin(), d->paragraphs.end(),
                                   [&](const std::string& p) { return p.find(T[7]) != std::string::npos; });
    ASSERT_NE(blok, d->paragraphs.end());
    EXPECT_NE(blok->find(T[13]), std::string::npos);  // the lateral-torsional buckling lines
    EXPECT_TRUE(blok->ends_with("\t" + T[11] + "X\t" + T[11] + "Y")) << *blok;
    EXPECT_EQ(*(blok + 1), in_document(r.model().wiersz_raportu(g.Zginanie_od)));
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", kWciecie + "IPE300\n", 75},
                     {"Picture 5", "qvrys4.bmp", *blok, {}},
                     {"Picture 6", "qvrys5.bmp", *blok, {}},
                     {"Picture 7", "Gzsys.bmp", *blok, {}}});
    const auto& P = d->pictures;
    ASSERT_EQ(P.size(), 4u);
    EXPECT_NEAR(static_cast<double>(P[2].x_emu - P[1].x_emu), static_cast<double>(emu(100)), 1270);
    EXPECT_NEAR(static_cast<double>(P[3].x_emu - P[2].x_emu), static_cast<double>(emu(90)), 1270);
    EXPECT_NEAR(static_cast<double>(P[3].x_emu + P[3].cx_emu), static_cast<double>(emu(kSzerokoscTekstu_pt)),
                12700);

    // The buckling lines: the length about x as stored, μx of the dialog's 1.0 in the indent.
    EXPECT_EQ(line(d->lines, T[1] + "X: L= "), T[1] + "X: L= 4 000 mm");
    const auto m = marked_lines(*d);
    EXPECT_EQ(line(m, "\tμ"), "\tμ_{x} = 1.0");
    // Rolled I section: αpx = 1.07, after text 45 and four blanks.
    EXPECT_EQ(line(m, T[45]).rfind(T[45] + "    α_{px} = 1.070", 0), 0u);
    // φx 0.990 (curve a, λ̄ 0.381) and, ten blanks on, φy 0.418 (curve b, λ̄ 1.416).
    const std::string fi = line(m, T[46]);
    EXPECT_NEAR(number_after(fi, T[46] + "  φ_{x} = "), 0.990, 1.1e-3) << fi;
    EXPECT_NEAR(number_after(fi, S10 + "φ_{y} = "), 0.418, 1.1e-3) << fi;
    // φL = (1 + 1.041^5)^(-1/2.5) = 0.726 for λL = 1.15 sqrt(128.2 / 156.4).
    EXPECT_NEAR(number_after(line(m, T[47]), T[47] + "Φ = "), 0.726, 1.1e-3);
    // The lateral-torsional buckling data with l1 and ao as the printout shows them.
    EXPECT_EQ(line(m, T[15]), T[15] + "_{1} = 4 000 mm");
    EXPECT_EQ(line(m, T[32]), T[32] + "150" + T[33] + "_{o})");
    // The plain spellings are the text file's, not the document's.
    for (const std::string& p : d->paragraphs) {
        EXPECT_EQ(p.find("alfa"), std::string::npos) << p;
        EXPECT_EQ(p.find("mix"), std::string::npos) << p;
    }
    expect_pages(r, r.c.folder() / "slup.docx", "Słup S-1", "word_ipe300_slup", 1, r.qv.Numer_strony);
}

// The long member report: a welded I 600 / 300 / 20 / 8 of 18G2 in class 4 under N, Mx, My and Vy
// with lateral-torsional buckling through the wizard. Its columns at tab stops, its subscripts and
// underlined headings as the printout has them; in Writer its pages each with the header and
// its page number, the buckling block whole with its pictures.
TEST(WordExport, LongMemberReport) {
    Report r;
    long_welded_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.services.input_answers.push_back("Belka B-1");
    r.qv.Numer_strony = 12;  // as the configuration or the printouts before left it
    const auto d = save_document(r, "dlugi.docx", "dlugi.docx");
    ASSERT_TRUE(d);
    const auto& T = r.qv.Teksty;
    const auto m = marked_lines(*d);
    // The forces' values in the printout's value column, 32 mm (90.7 pt = 1814 twips) right of
    // the left one: My and Ms under Mx, Vy under Vx.
    for (const char* nazwa : {"Mx=", "My=", "Ms=", "Vx=", "Vy="})
        EXPECT_TRUE(std::any_of(d->lines.begin(), d->lines.end(), [&](const std::string& l) {
            return l.find(std::string("\t") + nazwa) != std::string::npos;
        })) << nazwa;
    const auto forces = std::find_if(d->paragraphs.begin(), d->paragraphs.end(), [](const std::string& p) {
        return p.find("\tMy=") != std::string::npos;
    });
    ASSERT_NE(forces, d->paragraphs.end());
    using Tabs = std::vector<std::pair<std::string, long long>>;
    EXPECT_EQ(d->formats[static_cast<std::size_t>(forces - d->paragraphs.begin())].tabs,
              (Tabs{{"left", 1814}}));
    // The resistances indented, the second of each pair in the second column (85 mm, 4819 twips).
    const auto para = [&](const std::string& poczatek) {
        const auto p = std::find_if(d->marked.begin(), d->marked.end(),
                                    [&](const std::string& t) { return t.starts_with(poczatek); });
        return p == d->marked.end() ? std::size_t{0} : static_cast<std::size_t>(p - d->marked.begin());
    };
    const std::size_t mr = para("\tM_{R} = 1 ");
    ASSERT_NE(mr, 0u);
    EXPECT_TRUE(std::regex_match(d->marked[mr],
                                 std::regex(R"(\tM_\{R\} = [\d ]+\.\d kNm\tM_\{R,V\} = [\d ]+\.\d kNm)")))
        << d->marked[mr];
    EXPECT_EQ(d->formats[mr].tabs, (Tabs{{"left", 283}, {"left", 4819}}));  // 5 mm: the indent
    EXPECT_TRUE(std::regex_match(d->marked[mr + 1],
                                 std::regex(R"(\tV_\{R\} = [\d ]+\.\d kN\tV_\{R,N\} = +[\d ]+\.\d kN)")))
        << d->marked[mr + 1];
    // Class 4: the heading underlined, a point larger, the class in the middle column (55 mm);
    // the shear classes with their subscripts; the compression resistance N_Rc.
    const std::size_t klasa = para("<11 pt><u>" + T[74] + "</u></>\t");
    ASSERT_NE(klasa, 0u);
    EXPECT_EQ(d->marked[klasa], "<11 pt><u>" + T[74] + "</u></>\t4");
    EXPECT_EQ(d->formats[klasa].tabs, (Tabs{{"left", 3118}}));
    EXPECT_EQ(line(m, T[76] + "V"), T[76] + "V_{y}");
    EXPECT_TRUE(line(m, "\tN_{Rc} = ").size() > 8);
    for (int naglowek : {52, 48})
        EXPECT_EQ(line(m,
                       "<11 pt>"
                       "<u>" +
                           T[naglowek]),
                  "<11 pt><u>" + T[naglowek] + "</u></>");
    expect_pages(r, r.c.folder() / "dlugi.docx", "Belka B-1", "word_long_member", 12, r.qv.Numer_strony);
}

// A welded I of unequal flanges buckles in torsion too: its length and factor (Sendal's 2 500 mm
// and 0.85 in qvsys.slu) make one line, ten blanks apart, φ their subscript.
TEST(WordExport, TorsionalBucklingLinesFormOneLine) {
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
    const auto d = save_document(r, "skret.docx", "skret.docx");
    ASSERT_TRUE(d);
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(line(marked_lines(*d), T[10]), T[10] + "_{φ}= 2 500 mm" + S10 + "μ_{φ}= 0.850");
    EXPECT_EQ(r.lines(r.g().Wyboczenie_do - 1, r.g().Wyboczenie_do),
              (std::vector<std::string>{T[10] + "fi= 2 500 mm", "mifi= 0.850"}));
}

// A multi-branch member: its sketch is the fourth picture, beside the type picture.
TEST(WordExport, MultiBranchMemberSketch) {
    Report r;
    laced_four_angles(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.qv.Nazwa_zadania = "Hala A";
    const auto d = save_document(r, "krata.docx", "krata.docx");
    ASSERT_TRUE(d);
    const report::GraniceBlokow& g = r.g();
    auto wlasnosci = in_document(r, g.Charakterystyki_od, g.Charakterystyki_do);
    wlasnosci.push_back("");
    const auto& T = r.qv.Teksty;
    const auto blok = std::find_if(d->paragraphs.begin(), d->paragraphs.end(),
                                   [&](const std::string& p) { return p.find(T[7]) != std::string::npos; });
    ASSERT_NE(blok, d->paragraphs.end());
    expect_pictures(r, *d,
                    {{"Picture 2", "qvrys1.bmp", d->paragraphs[0], 75},
                     {"Picture 3", "qvrys3.bmp", joined(wlasnosci), {}},
                     {"Picture 4", "qvrys2.bmp", joined(wlasnosci), {}},
                     {"Picture 5", "qvrys4.bmp", *blok, 260},
                     {"Picture 6", "qvrys5.bmp", *blok, 360}});
    EXPECT_EQ(d->lines[0], kWciecie + "4-gałęziowy z L80x80x8");  // named as the main window names it
}

// The task name is asked while it is empty (twice at most), Cancel saves nothing and leaves the
// page number, and later documents of the same report go on numbering their pages (one each).
TEST(WordExport, TaskNameCancelAndSecondDocument) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.qv.Numer_strony = 3;
    r.services.input_answers = {std::string(), std::string("Hala A")};
    r.services.file_answers.push_back(std::nullopt);
    const auto before = word_test::snapshot(r.c.folder());
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_EQ(r.services.input_prompts.size(), 2u);
    EXPECT_EQ(r.qv.Nazwa_zadania, "Hala A");
    EXPECT_EQ(word_test::snapshot(r.c.folder()), before);
    EXPECT_EQ(r.services.beeps, 1);
    EXPECT_TRUE(r.services.messages.empty());
    EXPECT_EQ(r.qv.Numer_strony, 3);

    const auto a = save_document(r, "a.docx", "a.docx");
    EXPECT_EQ(r.qv.Numer_strony, 4);
    const auto b = save_document(r, "b.docx", "b.docx");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(r.services.input_prompts.size(), 2u);
    EXPECT_EQ(r.qv.Numer_strony, 5);
    EXPECT_EQ(a->paragraphs, b->paragraphs);
    EXPECT_NE(a->parts.at("word/document.xml").find("<w:pgNumType w:start=\"3\"/>"), std::string::npos);
    EXPECT_NE(b->parts.at("word/document.xml").find("<w:pgNumType w:start=\"4\"/>"), std::string::npos);
    expect_header(r, *a, "Hala A");
}

// The document carries the time it is made, in its header on every page, whenever the task name
// was given (here by a printout at 9:05).
TEST(WordExport, HeaderCarriesTheTimeTheDocumentIsMade) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    RecordingPrinter p;
    ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
    std::tm teraz = fixed_time();
    teraz.tm_hour = 14, teraz.tm_min = 37, teraz.tm_mday = 3;
    r.services.file_answers.push_back("pozniej.docx");
    report::Zapisz_dokument(r.qv, r.c.ctx, r.model(), teraz);
    const auto d = open_document(r.c.folder() / "pozniej.docx");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->header.size(), 8u);
    EXPECT_EQ(d->header[5],
              "<8 pt>" + core::data_i_godzina(r.c.ctx, teraz) + "\t" + r.qv.Teksty[54] + "</>{PAGE}");
    EXPECT_NE(d->header[5].find("14:37"), std::string::npos);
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
    r.qv.Numer_strony = 7;
    const auto d = save_document(r, "s1.docx", "s1.docx");
    ASSERT_TRUE(d);
    EXPECT_TRUE(r.services.input_prompts.empty());
    expect_header(r, *d, "Element S1-zestaw sił nr 2");
    EXPECT_EQ(r.qv.Numer_strony, 8);  // one page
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
