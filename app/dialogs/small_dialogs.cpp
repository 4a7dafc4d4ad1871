/*
 * Load, OK and Cancel handlers of the five small dialogs. Each Form_Load sets the title, centres
 * the window and fills the controls from the shared state through a helper. Each OK hands the
 * controls' values to a store or check function before unloading. ok_QV7, ok_GL5 and ok_GM8 return
 * a Refusal; when one is set, its message is shown and the dialog stays open for correction. The
 * Cancel handlers call their cancel function and then unload.
 */
#include "app/dialogs/small_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/program_files.h"
#include "app/dialogs/user_steel.h"
#include "exchange/file_names.h"

namespace dialogs {

// ---- QV2 ----

void QV2::Form_Load() {
    setWindowTitle(QStringLiteral("Wybór stateczności"));
    centre();
    // QV2_option's result indexes the two-button array directly.
    Option1[static_cast<std::size_t>(QV2_option(qv_))]->setChecked(true);
}

void QV2::cmdOK_Click() {
    ctx_.services.beep();
    // Only the second button maps to kNadkrytycznaOgraniczona; any other state, including neither
    // button checked, stores kKrytyczna.
    store_QV2(qv_, Option1[1]->isChecked() ? kNadkrytycznaOgraniczona : kKrytyczna);
    unload();
}

// ---- QV7 ----

void QV7::Form_Load() {
    setWindowTitle(QStringLiteral("Siła skupiona"));
    centre();
    const WidokQV7 w = load_QV7(qv_, ctx_.locale);
    Text1[0]->setText(QString::fromStdString(w.P));
    Text1[1]->setText(QString::fromStdString(w.Co));
    // Exactly one button ends up checked: ruchoma picks the first, otherwise the second.
    Option1[w.ruchoma ? 0 : 1]->setChecked(true);
    show_picture(Picture1, "QV7_Picture1.bmp");
    // The message is shown only after the fields and picture are filled.
    if (w.komunikat) ctx_.services.msg_box(*w.komunikat);
}

void QV7::cmdOK_Click() {
    if (const Refusal r = ok_QV7(qv_, Text1[0]->text().toStdString(), Text1[1]->text().toStdString(),
                                 Option1[0]->isChecked(), ctx_.locale))
        return show_message(*r);
    ctx_.services.beep();
    unload();
}

void QV7::cmdCancel_Click() {
    cancel_QV7(qv_);
    unload();
}

// ---- GN0 ----

void GN0::Form_Load() {
    setWindowTitle(QStringLiteral("Położenie siły skupionej"));
    centre();
    const int option = GN0_option(qv_);
    // A negative option leaves both buttons as built, with neither checked.
    if (option >= 0) Option1[static_cast<std::size_t>(option)]->setChecked(true);
}

void GN0::cmdOK_Click() {
    // With neither button checked, -1 is stored.
    store_GN0(qv_, Option1[0]->isChecked() ? kRozciagana : Option1[1]->isChecked() ? kSciskana : -1);
    unload();
}

// ---- GL5 ----

void GL5::Form_Load() {
    setWindowTitle(QString::fromStdString(std::string(kMimosrodVy)));
    centre();
    show_picture(Picture1, "GL5_Picture1.bmp");
    const auto par = core::czytaj_plik(ctx_.program_dir, exchange::kPropertiesFile.application);
    // A missing file is passed as nullopt, leaving GL5_limits to turn it into a failure or limits.
    const auto g = GL5_limits(par ? std::optional<std::string_view>(*par) : std::nullopt, ctx_.locale);
    if (!g) {
        show_message(g.failure());
        qv_.Anulowano = core::kTak;
        // Anulowano is set before unloading, so the caller sees a cancelled run.
        return unload();
    }
    // Kept for cmdOK_Click, which dereferences it; it is set only on this successful path.
    granice_ = *g;
    Label3[0]->setText(QString::fromStdString(g->Label3_min));
    Label3[1]->setText(QString::fromStdString(g->Label3_max));
    for (QLabel* l : Label3) l->adjustSize();
    Text1->setText(QString::fromStdString(load_GL5(qv_, *g, ctx_.locale)));
}

void GL5::cmdOK_Click() {
    if (const Refusal r = ok_GL5(qv_, *granice_, Text1->text().toStdString(), ctx_.locale))
        return show_message(*r);
    unload();
}

// ---- GM8 ----

void GM8::Form_Load() {
    setWindowTitle(QStringLiteral("Stal uzytkownika"));
    centre();
    const core::PolaGM8 p = load_GM8(qv_, ctx_.locale);
    Text1->setText(QString::fromStdString(p.nazwa));
    Text2[0]->setText(QString::fromStdString(p.fd));
    Text2[1]->setText(QString::fromStdString(p.Re));
    Text2[2]->setText(QString::fromStdString(p.Rm));
    (p.fokus == core::FokusGM8::Re ? Text2[1] : Text1)->setFocus();
}

void GM8::cmdOK_Click() {
    // Aggregate order is name, fd, Re, Rm, matching the box order.
    const core::PolaGM8 p{Text1->text().toStdString(), Text2[0]->text().toStdString(),
                          Text2[1]->text().toStdString(), Text2[2]->text().toStdString()};
    if (const Refusal r = ok_GM8(qv_, p, ctx_.locale)) return show_message(*r);
    unload();
}

void GM8::cmdCancel_Click() {
    cancel_GM8(qv_);
    unload();
}

}  // namespace dialogs
