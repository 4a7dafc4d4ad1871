// "&Drukuj" of the results window: the printer or the PDF file, the job, and its message.
#include <algorithm>
#include <ctime>
#include <memory>

#include "app/core/page_header.h"
#include "app/report/export_file.h"
#include "app/report/gz4.h"
#include "app/report/print_job.h"
#include "app/report/report_header.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/printer.h"

namespace report {

namespace {

// The print job's pages on the printer object.
class StronyDrukarki : public StronyWydruku {
public:
    explicit StronyDrukarki(ui::Printer& p) : p_(p) {}
    ui::Canvas& canvas() override { return p_; }
    std::optional<BladDruku> new_page() override { return blad(p_.new_page()); }
    std::optional<BladDruku> end_doc() override { return blad(p_.end_doc()); }
    void kill_doc() override { p_.kill_doc(); }

private:
    static std::optional<BladDruku> blad(const std::optional<ui::PrinterError>& e) {
        if (!e) return std::nullopt;
        return BladDruku{e->number, e->text};
    }
    ui::Printer& p_;
};

// The task name as a file name: no folder separators.
std::string nazwa_pliku(std::string nazwa) {
    std::replace_if(
        nazwa.begin(), nazwa.end(), [](char z) { return z == '/' || z == '\\'; }, '_');
    return nazwa.empty() ? "raport" : nazwa;
}

// The job; a failure is shown.
bool wydrukuj(core::QV11& qv, core::Context& ctx, const ModelRaportu& model, StronyWydruku& strony,
              const std::tm& czas) {
    const std::optional<BladDruku> blad = drukuj_raport(qv, ctx, model, strony, czas);
    if (blad) ctx.services.msg_box(komunikat_bledu_druku(*blad, ctx.locale), ui::vbExclamation, kTytulDruku);
    return !blad;
}

}  // namespace

bool GZ4::Drukuj(StronyWydruku& strony, const std::tm& czas) {
    prepare_task_name(qv_, ctx_);
    return wydrukuj(qv_, ctx_, model_, strony, czas);
}

void GZ4::mnuDrukuj_Click() {
    const std::tm czas = core::czas_lokalny();
    prepare_task_name(qv_, ctx_);
    std::unique_ptr<ui::Printer> drukarka;
    const bool na_drukarce = ui::Printer::has_system_printer();
    if (na_drukarce) {
        drukarka = ui::Printer::system_printer();
    } else {
        const auto plik = zapytaj_o_plik(ctx_, core::plik_pdf(nazwa_pliku(qv_.Nazwa_zadania) + ".pdf"));
        if (!plik) return;
        drukarka = std::make_unique<ui::Printer>(plik->string());
    }
    StronyDrukarki strony(*drukarka);
    // On the printer the job goes as the system sends any job; a PDF in the printer's place is
    // named, so the user knows where the report went.
    if (!wydrukuj(qv_, ctx_, model_, strony, czas) || na_drukarce) return;
    ctx_.services.msg_box("Brak drukarki: raport zapisano do pliku " + drukarka->device_name() + ".",
                          ui::vbInformation, kTytulDruku);
}

}  // namespace report
