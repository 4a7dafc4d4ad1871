/*
 * Registers the single-span calculator's windows by name with the services. Each callback, when
 * run, builds its window over the shared beam state, runs its load and shows it modal, and the
 * window is destroyed when exec returns. Each load window works on a list over belka.dane made
 * fresh for that opening, so it sees the current loads. The results window opens only while a
 * computation result exists.
 */
#include "app/beam_single/windows/single_span_windows.h"

#include "app/beam_single/beam_printout.h"
#include "app/beam_single/load_lists.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/belka_wyn.h"
#include "app/beam_single/windows/desktop_renderer.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/load_edit_windows.h"

namespace beam_single {

namespace {

// A load window over one list of the beam, loaded and shown modal.
template <class Okno, class Lista>
void show_load_window(std::unique_ptr<Lista> lista, core::Context& ctx) {
    // The list lives in this function's scope and is destroyed only after exec returns, so it
    // outlives the window that holds a reference to it.
    Okno okno(*lista, ctx);
    // Loaded before exec, so the window is already sized, centred and filled when it shows.
    okno.Form_Load();
    okno.exec();
}

}  // namespace

std::unique_ptr<Belka_dane> make_Belka_dane(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
                                            std::function<void()> odblokuj_akceptacje) {
    auto okno = std::make_unique<Belka_dane>(qv, ctx, belka, std::move(odblokuj_akceptacje));
    okno->Form_Load();
    return okno;
}

std::unique_ptr<Belka_wyn> make_Belka_wyn(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka) {
    auto okno =
        std::make_unique<Belka_wyn>(qv, ctx, belka.Nazwa_zadania, [&qv, &ctx, &belka](TrybDruku tryb) {
            return Drukuj_belke(tryb, *belka.wynik, belka.Nazwa_zadania, qv, ctx, desktop_renderer());
        });
    okno->Form_Load();
    // Dereferences wynik, so the caller must first check that a computation result exists.
    okno->show_results(*belka.wynik);
    return okno;
}

void register_single_span_windows(core::QV11& qv, core::Context& ctx, SingleSpanBeam& belka,
                                  std::function<void()> odblokuj_akceptacje) {
    ui::Services& s = ctx.services;
    // The unblocking callback is copied into the lambda; qv, ctx and belka are referenced, so they
    // must outlive the registration.
    s.register_window("Belka_dane", [&qv, &ctx, &belka, odblokuj_akceptacje] {
        make_Belka_dane(qv, ctx, belka, odblokuj_akceptacje)->exec();
    });
    s.register_window("Belka_P", [&] { show_load_window<Belka_P>(force_list(belka.dane), ctx); });
    s.register_window("Belka_M", [&] { show_load_window<Belka_M>(moment_list(belka.dane), ctx); });
    s.register_window("Belka_q", [&] { show_load_window<Belka_q>(distributed_load_list(belka.dane), ctx); });
    s.register_window("Belka_edytP", [&] { show_load_window<Belka_edytP>(force_list(belka.dane), ctx); });
    s.register_window("Belka_edytM", [&] { show_load_window<Belka_edytM>(moment_list(belka.dane), ctx); });
    s.register_window("Belka_edytq",
                      [&] { show_load_window<Belka_edytq>(distributed_load_list(belka.dane), ctx); });
    s.register_window("Belka_wyn", [&] {
        // With no computation yet, nothing opens and nothing is said.
        if (belka.wynik) make_Belka_wyn(qv, ctx, belka)->exec();
    });
}

}  // namespace beam_single
