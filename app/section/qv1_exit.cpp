// QV1: leaving the program through "Konie&c". What must outlive the run is written first: the
// configuration with the kept section, and run mode 0 for the outside program's next hand-over.
#include <QAction>
#include <QCloseEvent>

#include "app/core/configuration.h"
#include "app/core/handover_files.h"
#include "app/core/kept_section.h"
#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"

namespace section {

void QV1::connect_exit() {
    connect(menu_item(QStringLiteral("mnuKoniec")), &QAction::triggered, this,
            [this] { run_guarded(ctx_.services, [this] { mnuKoniec_Click(); }); });
}

bool QV1::mnuKoniec_Click() {
    // The configuration writes the kept section: one accepted in this run, or else what the files
    // keep as they are (a choice left unaccepted, a kept section the start could not show).
    if (const core::StepResult blad = core::Zapisz_cfg(qv_, ctx_); blad && !end_despite_error(blad->text))
        return false;
    if (const core::StepResult blad = core::Zeruj_MS0(qv_, ctx_); blad && !end_despite_error(blad->text))
        return false;
    core::close_MS2(qv_);
    emit koniec_programu();
    return true;
}

void QV1::remember_section() { core::keep_current_section(qv_); }

// A file that could not be written: the user decides whether to end without it or to stay (and,
// say, free the disk). The window has no close box, so staying must never be the only way.
bool QV1::end_despite_error(const std::string& tekst) {
    return ctx_.services.msg_box(tekst + "\r\n\r\nZakończyć program mimo to?",
                                 ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                                 qv_.Tytul_programu) == ui::vbYes;
}

void QV1::closeEvent(QCloseEvent* event) {
    bool koniec = false;
    run_guarded(ctx_.services, [&] { koniec = mnuKoniec_Click(); });
    if (koniec)
        event->accept();
    else
        event->ignore();
}

}  // namespace section
