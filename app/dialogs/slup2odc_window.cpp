/*
 * Drives the two-segment column dialog. The constructor builds the controls and wires both
 * buttons. Form_Load fills the controls from open_slup2odc for the case of the remembered scheme.
 * The compute click gathers the six boxes, runs oblicz_mi and stores the result. Powrot_sl_2odc is
 * set to 1 on load and is cleared only after a successful computation, so every other way out
 * leaves it 1. Form_Load sets case_ and the compute click dereferences it, so a click must follow
 * a load that found a case.
 */
#include "app/dialogs/slup2odc_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/exchange_files.h"
#include "app/dialogs/frame_bracing.h"

namespace dialogs {

Slup2odc::Slup2odc(core::QV11& qv, core::Context& ctx, QWidget* parent)
    : Dialog(qv, ctx, parent, "Slup2odc") {
    build_controls();
    connect(cmdWroc, &QPushButton::clicked, this, [this] { cmdWroc_Click(); });
    connect(cmdOblicz_mi, &QPushButton::clicked, this, [this] { cmdOblicz_mi_Click(); });
}

void Slup2odc::Form_Load() {
    // Back in the frame dialog unless the factor was computed.
    qv_.Powrot_sl_2odc = 1;
    setWindowTitle(QStringLiteral("Słup dwuodcinkowy"));
    centre();
    case_ = scheme_case(qv_.Schemat_wybrany.schemat);
    // Returns before case_ is dereferenced; Powrot_sl_2odc stays 1.
    if (!case_) return unload();  // not a scheme of the column: nothing to compute
    const Slup2odcView v = open_slup2odc(qv_, *case_, ctx_.locale);
    setWindowTitle(QString::fromStdString(v.caption));
    show_picture(Picture1, "Slup2odc_" + std::to_string(case_->block) + ".bmp");
    for (std::size_t i = 0; i < 2; ++i) {
        Label5[i]->setText(QString::fromStdString(v.Label5[i]));
        Label5[i]->adjustSize();
        Text1[i]->setText(QString::fromStdString(v.boxes.Text1[i]));
        Text2[i]->setText(QString::fromStdString(v.boxes.Text2[i]));
        Text3[i]->setText(QString::fromStdString(v.boxes.Text3[i]));
        // The boxes of the segment whose index equals v.member are disabled and the other
        // segment's stay editable; for example, member 0 locks the upper row.
        const bool other = static_cast<int>(i) != v.member;
        for (QLineEdit* box : {Text1[i], Text2[i], Text3[i]}) box->setEnabled(other);
    }
}

void Slup2odc::cmdWroc_Click() {
    qv_.Powrot_sl_2odc = 1;
    unload();
}

void Slup2odc::cmdOblicz_mi_Click() {
    Slup2odcBoxes boxes;
    for (std::size_t i = 0; i < 2; ++i) {
        boxes.Text1[i] = Text1[i]->text().toStdString();
        boxes.Text2[i] = Text2[i]->text().toStdString();
        boxes.Text3[i] = Text3[i]->text().toStdString();
    }
    const auto result = oblicz_mi(boxes, *case_, ctx_.program_dir, ctx_.locale, qv_.Blad_liczby);
    // A failed computation shows its message and leaves the dialog open with Powrot_sl_2odc still
    // 1.
    if (!result) return show_message(result.failure());
    store_result(qv_, *result);
    qv_.Powrot_sl_2odc = 0;
    // The result's segment value is stored at the index given by the frame axis.
    qv_.Odcinek_slupa[static_cast<std::size_t>(frame_axis(qv_))] = result->Odcinek_slupa;
    // The result is stored and Powrot_sl_2odc cleared before the file is written, so a failed
    // write shows a critical message with those values already set and the dialog open.
    if (const core::StepResult failed = core::Zapisz_slu(qv_, ctx_))
        return show_message({failed->text, ui::vbCritical, std::string(kUwaga)});
    unload();
}

}  // namespace dialogs
