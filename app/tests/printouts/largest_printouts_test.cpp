// The largest printouts the design application writes pass the renderer's bounds untouched: the
// single-span and the continuous beam's page with the longest load lists their calculators take,
// written by the application's own page writers with their two pictures drawn as the
// computations draw them, run through the build's Drovix as metafiles and, without a printer, as
// a PDF file. They stand far below each bound: the bounds refuse only what no real printout has.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/beam_multi/computation.h"
#include "app/beam_multi/diagram_drawing.h"
#include "app/beam_multi/node_table.h"
#include "app/beam_multi/page_writer.h"
#include "app/beam_multi/sketch.h"
#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/beam_printout.h"
#include "app/beam_single/beam_sketch.h"
#include "app/beam_single/computation.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "exchange/plot_result_codes.h"
#include "renderer/plot_bounds.h"
#include "support/testing/program_folder.h"
#include "tests/support/run_program.h"
#include "ui/qt/painter_canvas.h"
#include "ui/scripted_services.h"

namespace {

namespace fs = std::filesystem;

void printouts_ensure_qt() {
    static int argc = 1;
    static char name[] = "kastrel_largest_printouts_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QGuiApplication(argc, argv);
    }
}

// A picture of a window's picture box, `width` × `height` twips at 15 twips to a pixel.
template <class Draw>
void save_picture(const fs::path& file, int width, int height, Draw draw) {
    ui::PainterCanvas canvas(width / 15, height / 15);
    canvas.set_scale_mode(ui::ScaleMode::twips);
    draw(canvas);
    ASSERT_TRUE(canvas.save(file));
}

class LargestPrintouts : public ::testing::Test {
protected:
    void SetUp() override {
        printouts_ensure_qt();
        folder.lay_out_from_build({"Drovix"});
        qv.Teksty[54] = "Strona ";
        qv.Teksty[68] = "KASTREL 2007";
        qv.Teksty[69] = " - statyka";
        qv.Tytul_projektu = "Hala magazynowa z suwnicą, nawa środkowa";
        qv.Tytul_programu = "Kastrel 2007";
        qv.Numer_strony = 1;
        now.tm_year = 2024 - 1900;
        now.tm_mday = 5;
    }

    // The single span with 7 distributed loads, 10 forces and 10 moments (every list full).
    std::string single_span_page() {
        using namespace beam_single;
        BeamData d;
        d.Podpora_lewa = 1;
        d.L_belki = 6000;
        d.Jx_belki = 8356;  // IPE 300
        const auto put = [](auto& k, auto& a, auto& wsp, auto& dd, Integer i, Single v, Single x) {
            const auto s = static_cast<std::size_t>(i);
            k[s] = v, a[s] = x, wsp[s] = 1.35f, dd[s] = 1.35f * v;
        };
        for (int i = 0; i < kMaxObciazen; ++i) {
            const auto s = static_cast<std::size_t>(++d.Liczbaq);
            d.Obc_a[s] = 500.0f * i, d.Obc_b[s] = 500.0f * i + 2500;
            d.Obc_qa_k[s] = d.Obc_qb_k[s] = 1.0f + i, d.Obc_wsp[s] = 1.2f;
            d.Obc_qa_d[s] = d.Obc_qb_d[s] = 1.2f * (1.0f + i);
        }
        for (int i = 0; i < kMaxSil; ++i)
            put(d.Sila_k, d.Sila_a, d.Sila_wsp, d.Sila_d, ++d.LiczbaP, 2.0f + i, 500.0f + 500 * i);
        for (int i = 0; i < kMaxMomentow; ++i)
            put(d.Moment_k, d.Moment_a, d.Moment_wsp, d.Moment_d, ++d.LiczbaM, 1.0f + i, 300.0f + 550 * i);
        const auto r = oblicz(d, qv.Tytul_programu);
        EXPECT_TRUE(r.ok());
        if (!r.ok()) return {};
        const OsBelki os{240, 6000, 3000};
        save_picture(folder.path() / "belka1.bmp", 6495, 3975, [&](ui::Canvas& c) {
            Rysuj_szkic(c, d, os);
            Rysuj_os_szkicu(c, os);
        });
        save_picture(folder.path() / "belka2.bmp", 6495, 3015, [&](ui::Canvas& c) {
            Rysuj_os_wykresu(c, kOsUkryta, Rysuj_wykresy(c, r.value(), kOsUkryta, kWysokoscWykresow));
        });
        std::ostringstream out;
        EXPECT_EQ(pisz_strone_belki(out, r.value(), "Belka B-1 nad bramą wjazdową", qv, ctx, now), 2);
        return out.str();
    }

    // The continuous beam with every support it takes, 8 distributed loads, 20 forces and 10
    // moments.
    std::string continuous_page() {
        using namespace beam_multi;
        BelkaCiagla b;
        b.Jx_belki = 8356;
        b.E_belki = kE210;
        for (Single x = 1000; x < 6000 && mozna_dodac_podpore(Numeruj_podpory(b.wezly)); x += 1000)
            Dodaj_podpore(b.wezly, x);
        EXPECT_FALSE(mozna_dodac_podpore(Numeruj_podpory(b.wezly)));
        for (std::size_t i = 0; i < kMaxObciazenCiaglych; ++i)
            b.obciazenia.Obcc.push_back({2, 3, 1.2f, 2.4f, 3.6f, 0, 6});
        for (std::size_t i = 0; i < kMaxSil; ++i)
            b.obciazenia.Silac.push_back({5, 1.35f, 6.75f, 0.25f * static_cast<Single>(i + 1)});
        for (std::size_t i = 0; i < kMaxMomentow; ++i)
            b.obciazenia.Momentc.push_back({1, 1.1f, 1.1f, 0.5f * static_cast<Single>(i + 1)});
        const auto w = Oblicz(b);
        EXPECT_TRUE(w.ok());
        if (!w.ok()) return {};
        save_picture(folder.path() / "belka1.bmp", 6495, 4815, [&](ui::Canvas& c) {
            draw_sketch(c, kOsSzkicu, b, Numeruj_podpory(b.wezly));
            beam_single::Rysuj_os_szkicu(c, kOsSzkicu);
        });
        save_picture(folder.path() / "belka2.bmp", 6495, 3015, [&](ui::Canvas& c) {
            rysuj_wykresy(c, kOsBelka_ukr, *w);
            rysuj_os_wydruku(c, kOsBelka_ukr, w->skale.Skala_wykresu);
        });
        std::string nazwa = "Belka ciągła C-1, oś A, poziom +6,00";
        std::ostringstream out;
        EXPECT_EQ(Rysunek_belkic(out, b, *w, nazwa, qv, ctx, now), 2);
        return out.str();
    }

    // Drovix run in the program folder on `scratch` with job line `mode`; its W_X.TXT.
    std::string print(const std::string& scratch, const std::string& mode) {
        folder.write("SCRATCH", scratch);
        folder.write("W_TJ.txt",
                     mode + ", 0.85, 0.5, 1.0\r\n" + (folder.path() / "SCRATCH").string() + "\r\n");
        EXPECT_EQ(kastrel_test::run_program(folder.path() / "Drovix", folder.path()), 0);
        return folder.bytes("W_X.TXT");
    }

    void passes_untouched(const std::string& scratch) {
        ASSERT_FALSE(scratch.empty());
        // As metafiles: two pages, each a file of its own.
        EXPECT_EQ(print(scratch, "-2"), "           2\r\n");
        ASSERT_TRUE(folder.exists("$a1.emf") && folder.exists("$a1_1.emf"));
        EXPECT_FALSE(folder.exists("$a1_2.emf"));
        const std::uintmax_t emf_bytes =
            fs::file_size(folder.path() / "$a1.emf") + fs::file_size(folder.path() / "$a1_1.emf");
        // The first page's pictures are in it: more than their pixels (433 × 265 and 433 × 201
        // at 3 bytes at least).
        EXPECT_GT(emf_bytes, 433u * (265 + 201) * 3);
        // Far below the bounds: a tenth of the pages, the plot file's size and the drawing's cost
        // (the metafiles' bytes and the lines read) would still pass.
        EXPECT_LE(2 * 5, renderer::kMaxPages);
        EXPECT_LE(scratch.size() * 10, renderer::kPlotSizeLimit);
        EXPECT_LE((emf_bytes + scratch.size()) * 10, renderer::kMaxDrawingCost);

        // On paper (no printer: into $a1.pdf beside the job).
        EXPECT_EQ(print(scratch, "-1"),
                  std::string(10, ' ') + std::to_string(exchange::plot_result::kPrintedToPdf) + "\r\n");
        EXPECT_TRUE(folder.exists("$a1.pdf"));
    }

    support::testing::ProgramFolder folder;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services, support::Locale::comma()};
    core::QV11 qv;
    std::tm now{};
};

TEST_F(LargestPrintouts, SingleSpanBeamPage) { passes_untouched(single_span_page()); }

TEST_F(LargestPrintouts, ContinuousBeamPage) { passes_untouched(continuous_page()); }

}  // namespace
