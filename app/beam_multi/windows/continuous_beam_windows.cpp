/*
 * Registers with the UI services, under their names, handlers that build each continuous-beam
 * window when it is asked for and run it modally. All handlers capture the calculator's state, the
 * QV11 state and the context by reference, so these must outlive the registration. The data
 * window's handler also keeps its own copy of the acceptance callback. The load windows are the
 * single span's classes over lists built on the continuous beam, in the `kOknaCiagle` variant. The
 * results window is built only when a computation has left results, and its print keys reach the
 * continuous beam's page through `print_page`.
 */
#include "app/beam_multi/windows/continuous_beam_windows.h"

#include <ctime>

#include "app/beam_multi/load_lists.h"
#include "app/beam_multi/page_writer.h"
#include "app/beam_multi/windows/belka_wync.h"
#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_multi/windows/belkappc.h"
#include "app/beam_single/print_sequence.h"
#include "app/beam_single/windows/desktop_renderer.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/load_edit_windows.h"
#include "app/core/page_header.h"

namespace beam_multi {

namespace {

// The window holds the list by reference; the `unique_ptr` parameter keeps the list alive until
// `exec` returns, since both end with this call.
template <class Okno, class Lista>
void show_load_window(std::unique_ptr<Lista> lista, core::Context& ctx) {
    Okno okno(*lista, ctx, kOknaCiagle);
    okno.Form_Load();
    okno.exec();
}

// The continuous beam's page through the renderer.
std::optional<beam_single::Message> print_page(beam_single::TrybDruku tryb, StanBelkiCiaglej& stan,
                                               core::QV11& qv, core::Context& ctx) {
    // Local time is read once and captured, so every call of the drawing callback stamps the page
    // with the same time.
    const std::tm now = core::czas_lokalny();
    return beam_single::drukuj_strone(
        tryb, stan.Nazwa_zadania, ctx,
        [&](std::ostream& out) {
            // `*stan.wyniki` needs results to exist; this is reached only from a results window,
            // which is built only when they do.
            return Rysunek_belkic(out, stan.belka, *stan.wyniki, stan.Nazwa_zadania, qv, ctx, now);
        },
        qv.Numer_strony, beam_single::desktop_renderer());
}

}  // namespace

std::unique_ptr<Belkac_dane> make_Belkac_dane(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                                              std::function<void()> odblokuj_akceptacje) {
    // `Form_Load` runs before the window is returned, so callers get a window already loaded.
    auto okno = std::make_unique<Belkac_dane>(qv, ctx, stan, std::move(odblokuj_akceptacje));
    okno->Form_Load();
    return okno;
}

std::unique_ptr<Belka_wync> make_Belka_wync(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan) {
    auto okno = std::make_unique<Belka_wync>(
        qv, ctx, stan.Nazwa_zadania,
        [&qv, &ctx, &stan](beam_single::TrybDruku tryb) { return print_page(tryb, stan, qv, ctx); });
    okno->Form_Load();
    okno->show_results(*stan.wyniki);
    return okno;
}

void register_continuous_beam_windows(core::QV11& qv, core::Context& ctx, StanBelkiCiaglej& stan,
                                      std::function<void()> odblokuj_akceptacje) {
    using beam_single::Belka_edytM;
    using beam_single::Belka_edytP;
    using beam_single::Belka_edytq;
    using beam_single::Belka_M;
    using beam_single::Belka_P;
    using beam_single::Belka_q;
    ui::Services& s = ctx.services;
    // The callback is copied into the handler, because the parameter ends with this call; the
    // other three are captured by reference.
    s.register_window("Belkac_dane", [&qv, &ctx, &stan, odblokuj_akceptacje] {
        make_Belkac_dane(qv, ctx, stan, odblokuj_akceptacje)->exec();
    });
    // The dialog reads the mode the data window left in `stan` and leaves its answer there for the
    // data window to act on after `exec`.
    s.register_window("Belkappc", [&] {
        Belkappc okno(stan, ctx);
        okno.Form_Load();
        okno.exec();
    });
    // Each opening builds a fresh list over `stan.belka`, so what the window accepts goes straight
    // into the continuous beam's loads.
    s.register_window("Belka_Pc", [&] { show_load_window<Belka_P>(force_list(stan.belka), ctx); });
    s.register_window("Belka_Mc", [&] { show_load_window<Belka_M>(moment_list(stan.belka), ctx); });
    s.register_window("Belka_qc", [&] { show_load_window<Belka_q>(distributed_load_list(stan.belka), ctx); });
    s.register_window("Belka_edytPc", [&] { show_load_window<Belka_edytP>(force_list(stan.belka), ctx); });
    s.register_window("Belka_edytMc", [&] { show_load_window<Belka_edytM>(moment_list(stan.belka), ctx); });
    s.register_window("Belka_edytqc",
                      [&] { show_load_window<Belka_edytq>(distributed_load_list(stan.belka), ctx); });
    s.register_window("Belka_wync", [&] {
        // Without results nothing is shown, because `make_Belka_wync` dereferences them.
        if (stan.wyniki) make_Belka_wync(qv, ctx, stan)->exec();
    });
}

}  // namespace beam_multi
