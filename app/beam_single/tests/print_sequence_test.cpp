// The print sequence with a stand-in renderer: the job file, the start in the program folder, the
// wait, and what the renderer's result makes the window show.
#include "app/beam_single/print_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "beams.h"
#include "page_fixture.h"
#include "ui/services.h"

namespace beam_single {
namespace {

namespace fs = std::filesystem;
using namespace beam_test;

class DrukBelki : public PageTest {
protected:
    DrukBelki() {
        std::ofstream(folder.path() / "Drovix") << "stand-in";
        auto d = belka(0, 0, 6000);
        sila(d, 10, 3000);
        wynik = oblicz(d, qv.Tytul_programu).value();
    }

    // A renderer that records its start and leaves `w_x` (nothing when empty) as its result.
    Renderer renderer(std::optional<std::string> w_x) {
        Renderer r;
        r.uruchom = [this, w_x](const fs::path& program, const std::vector<std::string>& args) {
            started = program;
            started_in = fs::current_path();
            arguments = args.size();
            if (w_x) std::ofstream(folder.path() / "W_X.TXT", std::ios::binary) << *w_x;
            return std::variant<long, platform::StartFailure>(4242L);
        };
        r.czekaj = [this](core::Long pid, core::Long time_ms) {
            waited_pid = pid;
            waited_ms = time_ms;
            return core::kTak;
        };
        return r;
    }

    std::string plik(const std::string& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    KeepWorkingDirectory keep;
    BeamResults wynik;
    std::optional<fs::path> started;
    fs::path started_in;
    std::size_t arguments = 99;
    core::Long waited_pid = 0, waited_ms = 0;
};

TEST_F(DrukBelki, WritesTheJobStartsTheRendererInTheProgramFolderAndWaits) {
    const auto m =
        Drukuj_belke(TrybDruku::plik_emf, wynik, nazwa_zadania, qv, ctx, now, renderer("           1\r\n"));
    EXPECT_FALSE(m);
    const fs::path dir = fs::absolute(folder.path());
    // "ZapiszEMF": mode 2 and the margins, then SCRATCH's full path with forward slashes.
    EXPECT_EQ(plik("W_TJ.txt"), "2, 0.85, 0.5, 1.0\r\n" + dir.generic_string() + "/SCRATCH\r\n");
    EXPECT_EQ(zapisy(plik("SCRATCH")).front().rekord, "1,177.,0.,1");
    ASSERT_TRUE(started);
    EXPECT_EQ(*started, dir / "Drovix");
    EXPECT_TRUE(started->is_absolute());
    EXPECT_EQ(fs::canonical(started_in), fs::canonical(dir));
    EXPECT_EQ(arguments, 0u);
    EXPECT_EQ(waited_pid, 4242);
    EXPECT_EQ(waited_ms, -1);
}

TEST_F(DrukBelki, JobLineOfEachMode) {
    std::ostringstream a, b, c;
    pisz_W_TJ(a, TrybDruku::drukarka_z_oknem, "/p");
    pisz_W_TJ(b, TrybDruku::drukarka_domyslna, "/p");
    pisz_W_TJ(c, TrybDruku::drukarka_domyslna, "/p", fs::path("/d/Belka B-1.pdf"));
    EXPECT_EQ(a.str(), "1, 0.85, 0.5, 1.0\r\n/p/SCRATCH\r\n");
    EXPECT_EQ(b.str(), "-1, 0.85, 0.5, 1.0\r\n/p/SCRATCH\r\n");
    EXPECT_EQ(c.str(), "-1, 0.85, 0.5, 1.0\r\n/p/SCRATCH\r\n/d/Belka B-1.pdf\r\n");
}

// Without a printer set up, a print asks for its PDF file as the report's printing does: the save
// dialog titled "Podaj nazwę pliku PDF wydruku" with the task name proposed, a bare name in the program
// folder, ".pdf" added; the job names the file for the renderer, and the message names it after the print.
struct PytaniePdf {
    std::string nazwa;
    TrybDruku tryb;
    std::optional<bool> drukarka;          // what the desktop says; nothing: not asked
    std::optional<std::string> odpowiedz;  // the save dialog's answer; nothing: Cancel
    bool pyta;                             // the save dialog is shown
    std::optional<std::string> pdf;        // the job's third line, <folder> the program folder
};

class PytanieOPdf : public DrukBelki, public ::testing::WithParamInterface<PytaniePdf> {};

TEST_P(PytanieOPdf, AsTheReportsPrinting) {
    const PytaniePdf& c = GetParam();
    const std::string dir = fs::absolute(folder.path()).generic_string();
    const auto w_folderze = [&](std::string t) {
        if (const auto at = t.find("<folder>"); at != std::string::npos) t.replace(at, 8, dir);
        return t;
    };
    if (c.odpowiedz) services.file_answers = {w_folderze(*c.odpowiedz)};
    Renderer r = renderer("          -7\r\n");
    if (c.drukarka) r.jest_drukarka = [d = *c.drukarka] { return d; };
    const auto m = Drukuj_belke(c.tryb, wynik, nazwa_zadania, qv, ctx, now, r);

    ASSERT_EQ(services.file_requests.size(), c.pyta ? 1u : 0u);
    if (c.pyta) {
        const ui::FileDialogRequest& q = services.file_requests[0];
        EXPECT_EQ(q.title, "Podaj nazwę pliku PDF wydruku");
        EXPECT_EQ(q.filter, "Dokument PDF (*.pdf)|*.pdf");
        EXPECT_EQ(q.default_name, "Belka B-1.pdf");
        EXPECT_EQ(q.default_extension, "pdf");
        EXPECT_EQ(fs::path(q.initial_folder), folder.path());
    }
    if (c.pyta && !c.odpowiedz) {
        // Cancel: nothing written, nothing started, nothing to say, no page number taken.
        EXPECT_FALSE(m);
        EXPECT_FALSE(started);
        EXPECT_EQ(qv.Numer_strony, 1);
        EXPECT_FALSE(fs::exists(folder.path() / "W_TJ.txt"));
        return;
    }
    const std::string job = plik("W_TJ.txt");
    const std::string dwie_linie =
        std::to_string(static_cast<int>(c.tryb)) + ", 0.85, 0.5, 1.0\r\n" + dir + "/SCRATCH\r\n";
    EXPECT_EQ(job, dwie_linie + (c.pdf ? w_folderze(*c.pdf) + "\r\n" : ""));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Brak drukarki: wydruk zapisano do pliku " +
                           w_folderze(c.pdf.value_or("<folder>/$a1.pdf")) + ".");
}

INSTANTIATE_TEST_SUITE_P(
    BezDrukarki, PytanieOPdf,
    ::testing::Values(
        PytaniePdf{"DefaultPrinterBareName", TrybDruku::drukarka_domyslna, false, "wydruk", true,
                   "<folder>/wydruk.pdf"},
        PytaniePdf{"PrintDialogFullPathKept", TrybDruku::drukarka_z_oknem, false, "<folder>/wyniki/B1.pdf",
                   true, "<folder>/wyniki/B1.pdf"},
        PytaniePdf{"Cancelled", TrybDruku::drukarka_domyslna, false, std::nullopt, true, std::nullopt},
        // A printer set up: no question, the job as ever.
        PytaniePdf{"PrinterSetUp", TrybDruku::drukarka_domyslna, true, std::nullopt, false, std::nullopt},
        // A metafile: its name is the renderer's own question.
        PytaniePdf{"Metafile", TrybDruku::plik_emf, false, std::nullopt, false, std::nullopt},
        // Not known here: the renderer alone decides, into $a1.pdf beside the job.
        PytaniePdf{"NotKnown", TrybDruku::drukarka_z_oknem, std::nullopt, std::nullopt, false, std::nullopt}),
    [](const auto& info) { return info.param.nazwa; });

// What the renderer's result makes the window show, and the page number the next printout
// starts with: the page printed (on paper or into the PDF file) took number 4, a page not printed
// took none.
struct Wynik {
    std::string nazwa;
    std::optional<std::string> w_x;  // nothing: the renderer left no result
    bool wydrukowana;
    std::optional<std::string> tekst;
    int styl = ui::vbExclamation;
};

class WynikDrukowania : public DrukBelki, public ::testing::WithParamInterface<Wynik> {};

TEST_P(WynikDrukowania, IsShownOrNot) {
    qv.Numer_strony = 4;
    const auto m = Drukuj_belke(TrybDruku::drukarka_domyslna, wynik, nazwa_zadania, qv, ctx, now,
                                renderer(GetParam().w_x));
    const auto z = zapisy(plik("SCRATCH"));
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const Zapis& r) { return r.tekst == "Strona 4"; }));
    EXPECT_EQ(qv.Numer_strony, GetParam().wydrukowana ? 5 : 4);
    ASSERT_EQ(m.has_value(), GetParam().tekst.has_value());
    if (!m) return;
    std::string want = *GetParam().tekst;
    if (const auto at = want.find("<folder>"); at != std::string::npos)
        want.replace(at, 8, fs::absolute(folder.path()).generic_string());
    EXPECT_EQ(m->text, want);
    EXPECT_EQ(m->style, GetParam().styl);
    EXPECT_EQ(m->caption, "Drukuj");
}

INSTANTIATE_TEST_SUITE_P(W_X, WynikDrukowania,
                         ::testing::Values(Wynik{"Printed", "           1\r\n", true, std::nullopt},
                                           Wynik{"Cancelled", "           0\r\n", false, std::nullopt},
                                           Wynik{"NoPrinterPdf", "          -7\r\n", true,
                                                 "Brak drukarki: wydruk zapisano do pliku <folder>/$a1.pdf.",
                                                 ui::vbInformation},
                                           Wynik{"PlotFileUnreadable", "          -1\r\n", false,
                                                 "Blad nr -1: Nie można odczytać pliku rysunku."},
                                           Wynik{"JobNotStarted", "          -5\r\n", false,
                                                 "Blad nr -5: Nie można rozpocząć wydruku."},
                                           Wynik{"DefaultPrinterUnusable", "          -6\r\n", false,
                                                 "Blad nr -6: Nie można otworzyć drukarki domyślnej."},
                                           Wynik{"UnknownCode", "         -99\r\n", false, "Blad nr -99"},
                                           Wynik{"NoResult", std::nullopt, false, "Blad nr 53"},
                                           Wynik{"ResultNoNumber", "x\r\n", false, "Blad nr 53"}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(DrukBelki, AResultLeftByAnEarlierPrintDoesNotCount) {
    std::ofstream(folder.path() / "w_x.txt") << "           1\r\n";
    const auto m = Drukuj_belke(TrybDruku::drukarka_domyslna, wynik, nazwa_zadania, qv, ctx, now,
                                renderer(std::nullopt));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Blad nr 53");
}

TEST_F(DrukBelki, NoRendererInTheProgramFolder) {
    fs::remove(folder.path() / "Drovix");
    const auto m = Drukuj_belke(TrybDruku::drukarka_z_oknem, wynik, nazwa_zadania, qv, ctx, now,
                                renderer("           1\r\n"));
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (Message{"Blad nr 53", ui::vbExclamation, "Drukuj"}));
    EXPECT_FALSE(started);
}

TEST_F(DrukBelki, ARendererThatCannotStart) {
    Renderer r = renderer(std::nullopt);
    r.uruchom = [](const fs::path&, const std::vector<std::string>&) {
        return std::variant<long, platform::StartFailure>(platform::StartFailure{"no"});
    };
    const auto m = Drukuj_belke(TrybDruku::drukarka_z_oknem, wynik, nazwa_zadania, qv, ctx, now, r);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Blad nr 75");
}

TEST_F(DrukBelki, AProgramFolderThatCannotBeWrittenStartsNothing) {
    // A folder below a plain file can be written by no one.
    std::ofstream(folder.path() / "plik") << "x";
    ctx.program_dir = folder.path() / "plik" / "folder";
    const auto m =
        Drukuj_belke(TrybDruku::drukarka_z_oknem, wynik, nazwa_zadania, qv, ctx, now, renderer("1"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Blad nr 75");
    EXPECT_FALSE(started);
}

TEST_F(DrukBelki, AnEmptyTaskNameIsAskedForBeforeThePageIsWritten) {
    nazwa_zadania.clear();
    services.input_answers = {std::string("Rygiel R-2")};
    EXPECT_FALSE(
        Drukuj_belke(TrybDruku::drukarka_z_oknem, wynik, nazwa_zadania, qv, ctx, now, renderer("1")));
    EXPECT_EQ(services.input_prompts, std::vector<std::string>{"Podaj nazwę zadania"});
    const auto z = zapisy(plik("SCRATCH"));
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const Zapis& r) { return r.tekst == "Rygiel R-2"; }));
}

TEST(W_X, ReadsTheRightAlignedInteger) {
    EXPECT_EQ(czytaj_W_X("           2\r\n"), 2);
    EXPECT_EQ(czytaj_W_X("          -7\r\n"), -7);
    EXPECT_EQ(czytaj_W_X(""), std::nullopt);
    EXPECT_EQ(czytaj_W_X("  1 2"), std::nullopt);
    EXPECT_EQ(czytaj_W_X("99999999999999"), std::nullopt);
}

}  // namespace
}  // namespace beam_single
