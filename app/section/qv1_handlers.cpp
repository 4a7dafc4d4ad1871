// QV1: the parts of the form's logic, the handlers routed to them, and the error trap they share.
#include <QPushButton>
#include <exception>
#include <functional>

#include "app/core/steel_grades.h"
#include "app/section/help_key.h"
#include "app/section/qv1.h"
#include "app/section/qv1_check_options.h"
#include "app/section/qv1_forces.h"
#include "app/section/qv1_guard.h"
#include "app/section/qv1_section_choice.h"
#include "support/file_names.h"
#include "support/number_format.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"

namespace section {

void run_guarded(ui::Services& services, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        services.msg_box("Inny błąd", ui::vbExclamation);
    }
}

void QV1::connect_handlers() {
    wybor_ = std::make_unique<WyborPrzekroju>(*this, qv_, ctx_);
    opcje_ = std::make_unique<OpcjeSprawdzenia>(*this, qv_, ctx_);
    sily_ = std::make_unique<SilyQV1>(*this, qv_, ctx_);
    wybor_->connect_controls();
    opcje_->connect_controls();
    sily_->connect_controls();
    // The acceptance and the check run have their own error traps.
    connect(cmdWlasciwosci, &QPushButton::clicked, this, [this] { cmdWlasciwosci_Click(); });
    connect(cmdDalej, &QPushButton::clicked, this, [this] { cmdDalej_Click(); });
}

void QV1::Picture1_Click(int index) { wybor_->Picture1_Click(index); }
WynikKontroli QV1::check_section_entry() { return wybor_->check_section_entry(); }
WynikKontroli QV1::Kontrola_przekroju(Przebieg przebieg) { return wybor_->Kontrola_przekroju(przebieg); }
void QV1::add_pipe_steels() { wybor_->add_pipe_steels(); }
const ZadanieWybieraka& QV1::picker_request() const { return wybor_->picker_request(); }

void QV1::Opcje_oslabienia() { opcje_->Opcje_oslabienia(); }
void QV1::Odslon_zebra(core::Integer A) { opcje_->Odslon_zebra(A); }
void QV1::Pokaz_zebra() { opcje_->Pokaz_zebra(); }
void QV1::write_rib_spacings() { opcje_->write_rib_spacings(); }
void QV1::Stezenia() { opcje_->Stezenia(); }
void QV1::Spawalnicze() { opcje_->Spawalnicze(); }

void QV1::Form_Paint() { sily_->Form_Paint(); }
void QV1::Pokaz_sily() { sily_->Pokaz_sily(); }
void QV1::Pokaz_Ms() { sily_->Pokaz_Ms(); }
void QV1::show_force_set() { sily_->show_force_set(); }

// A thickness beyond the grade's table: the user gives the strengths (or cancels the run).
void QV1::Pytaj_o_stal(core::Single& tmax) {
    if (core::Pytaj_o_stal(qv_, ctx_, tmax) == core::PrzyciskiQV1::Odblokuj) unlock_buttons();
}

void QV1::set_help_context(int kontekst) {
    setProperty("HelpContextID", kontekst);
    Picture2->setProperty("HelpContextID", kontekst);
}

int QV1::HelpContextID() const { return help_context(*this); }

}  // namespace section
