// QV1: the menus beside the section choice: the configuration window, the two beam calculators,
// the help note and the about box, and F1 for the help page of the window's help context.
#include <QAction>

#include "app/core/about.h"
#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"

namespace section {

void QV1::connect_program_menus() {
    const std::pair<const char*, void (QV1::*)()> menus[] = {
        {"mnuKonfiguracja", &QV1::mnuKonfiguracja_Click},
        {"mnuBelka1", &QV1::mnuBelka1_Click},
        {"mnuBelkaW", &QV1::mnuBelkaW_Click},
        {"mnuKorzystanie", &QV1::mnuKorzystanie_Click},
        {"mnuOProgramie", &QV1::mnuOProgramie_Click},
    };
    for (const auto& [name, handler] : menus) {
        connect(menu_item(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler] { run_guarded(ctx_.services, [this, handler] { (this->*handler)(); }); });
    }
}

void QV1::mnuKonfiguracja_Click() { ctx_.services.show_modeless("GZ3"); }

void QV1::mnuBelka1_Click() { ctx_.services.show_modal("Belka_dane"); }

void QV1::mnuBelkaW_Click() { ctx_.services.show_modal("Belkac_dane"); }

void QV1::mnuKorzystanie_Click() { ctx_.services.msg_box("Dla wywołania pomocy naciśnij klawisz F1"); }

void QV1::mnuOProgramie_Click() { ctx_.services.msg_box(core::take_about_title(qv_)); }

}  // namespace section
