/*
 * Builds the window both results windows share. The constructor lays out the toolbar, O&K, the
 * light yellow diagram box with its axis line and the pairs' description, all placed in twips
 * turned into pixels. Form_Load centres the window and moves the axis to mid-height. Toolbar keys
 * either close the window, print through the caller's DrukStrony in one of three modes, or ask for
 * the task name, written straight into the calculator's state. Only accept() leaves it, since
 * closeEvent ignores the close and reject() does nothing, so Escape does not close it either.
 */
#include "app/beam_single/windows/results_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "app/beam_single/windows/controls.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

OknoWynikow::OknoWynikow(core::QV11& qv, core::Context& ctx, const QString& nazwa, int width, int height,
                         int pct_top, int ok_top, int lewa, std::string& nazwa_zadania, DrukStrony drukuj,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qv_(qv),
      ctx_(ctx),
      nazwa_zadania_(nazwa_zadania),
      print_(std::move(drukuj)) {
    setObjectName(nazwa);
    setWindowTitle(QStringLiteral("W Y N I K I"));
    setModal(true);
    setFont(window_font(9.75));
    setFixedSize(ui::twips_size(width, height));
    Toolbar1 = toolbar(this, QStringLiteral("Toolbar1"), 600,
                       {{"Wroc", "Wróć"},
                        {"Drukuj", "Drukuj"},
                        {"Drukujw", "Drukuj..."},
                        {"ZapiszEMF", "Zapisz EMF..."},
                        {"Nazwa", "Nazwa zadania"},
                        {"Podglad", "Podgląd"}},
                       [this](const QString& key) { Toolbar1_ButtonClick(key); });

    cmdOK =
        named(new QPushButton(QStringLiteral("O&K"), this), QStringLiteral("cmdOK"), 8040, ok_top, 1335, 615);
    cmdOK->setFont(window_font(12, true));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    pctWyniki =
        new ui::PictureBox(this, ui::twips_size(kSzerokoscWykresow, kWysokoscPolaWykresow), {255, 255, 192});
    pctWyniki->setObjectName(QStringLiteral("pctWyniki"));
    pctWyniki->move(ui::twips_to_pixels(360), ui::twips_to_pixels(pct_top));
    pctWyniki->canvas().set_font({"MS Sans Serif", 8.25, false});
    os = new LiniaPozioma(pctWyniki, QStringLiteral("os"), vb_color(0x000040C0), 4);
    // A first position: Form_Load keeps 120 and 8760 and moves the line to 3015 / 2 = 1507 twips
    // (integer division).
    os->set_line(120, 8760, 1440);
    // 105 twips under the diagram box's bottom edge, pct_top + 3015 + 105.
    lblPary = label_at(this, QStringLiteral("lblPary"), QString::fromUtf8(kOpisPar), lewa,
                       pct_top + kWysokoscPolaWykresow + 105);
    lblPary->setFont(window_font(9.75, true));
    // The label's width follows its bold text.
    lblPary->adjustSize();
}

void OknoWynikow::Form_Load() {
    ui::Centruj_forme(*this);
    os->set_line(os->X1(), os->X2(), kWysokoscPolaWykresow / 2);
}

void OknoWynikow::cmdOK_Click() { accept(); }

void OknoWynikow::print_page(TrybDruku tryb) {
    // Without a print sequence every print key does nothing.
    if (!print_) return;
    // A message the sequence returns is shown with its own style and caption.
    if (const auto m = print_(tryb)) ctx_.services.msg_box(m->text, m->style, m->caption);
}

void OknoWynikow::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Wroc")) return cmdOK_Click();
    if (key == QLatin1String("Drukuj")) return print_page(TrybDruku::drukarka_domyslna);
    if (key == QLatin1String("Drukujw")) return print_page(TrybDruku::drukarka_z_oknem);
    if (key == QLatin1String("ZapiszEMF")) return print_page(TrybDruku::plik_emf);
    if (key == QLatin1String("Nazwa")) {
        const auto nazwa =
            ctx_.services.input_box("Podaj nazwę zadania", qv_.Tytul_programu, nazwa_zadania_, 220, 300);
        // When the input box gives no value, the task name becomes an empty string; through the
        // reference the calculator's own name changes, and with it the name the next print uses.
        nazwa_zadania_ = nazwa.value_or(std::string());
        return;
    }
    // Any other key falls through and does nothing.
    if (key == QLatin1String("Podglad"))
        ctx_.services.msg_box(kPodgladNieczynny, ui::vbInformation, "Przepraszamy!");
}

// No control box: the window is left only through its own buttons.
void OknoWynikow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace beam_single
