// GZ4: the menus that leave the report for other work: the next force set of a member handed
// over by the analysis program, a new task name for the printout, the two beam calculators.
#include <string>

#include "app/core/handover_files.h"
#include "app/core/page_header.h"
#include "app/report/gz4.h"
#include "app/report/report_screen.h"
#include "ui/qt/picture_box.h"

namespace report {

void GZ4::mnuNastepny_Click() {
    qv_.Pierwszy_zestaw = 0;
    if (!core::next_force_set(qv_)) {
        mnuNastepny->setVisible(false);
        return;
    }
    hide();
    emit nastepny_zestaw();
}

void GZ4::mnuTytul_Click() {
    // Where run mode 1 prints the task name, in its size; the size stays for what follows.
    ui::Canvas& plotno = Picture2->canvas();
    plotno.set_font_size(kTytulPt);
    if (!qv_.Nazwa_zadania.empty()) {
        plotno.move_to(200, 28);
        plotno.print_line(std::string(39, ' '));
    }
    // The printouts and documents after it carry the new name; an empty one is asked for again.
    core::Podaj_nazwe_zadania(qv_, ctx_);
}

void GZ4::mnuBelka2_Click() { ctx_.services.show_modal("Belka_dane"); }

void GZ4::mnuBelkaciag_Click() { ctx_.services.show_modal("Belkac_dane"); }

}  // namespace report
