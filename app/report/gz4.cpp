/*
 * Runs the results window. Loading clears its canvas, builds the report into that canvas and the
 * shared model, shows the model's pictures at their places and sets how far the view scrolls. The
 * vertical scroll bar moves the canvas widget up, and the wheel and the page, arrow, Home and End
 * keys drive that scroll bar. Menu items save the report as a document or as text, or go back or
 * end; those last two hide the window and emit powrot or koniec. A close that comes from the
 * window system is refused, which leaves the menus as the way out.
 */
#include "app/report/gz4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/core/page_header.h"
#include "app/report/report_build.h"
#include "app/report/text_export.h"
#include "app/report/word_export.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/qt_picture.h"

namespace report {

GZ4::GZ4(core::QV11& qv, core::Context& ctx, ModelRaportu& model)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qv_(qv),
      ctx_(ctx),
      model_(model) {
    setObjectName(QStringLiteral("GZ4"));
    setWindowTitle(QStringLiteral("WY N I K I  -  PN-90/B-03200"));
    build_controls();
    build_menus();
}

GZ4::~GZ4() = default;

// Clears the canvas and builds at the current local time. The other overload takes the canvas and
// the time as arguments.
core::StepResult GZ4::Form_Load() {
    Picture2->canvas().cls();
    return Form_Load(Picture2->canvas(), core::czas_lokalny());
}

core::StepResult GZ4::Form_Load(ui::Canvas& canvas, const std::tm& teraz) {
    ui::Centruj_forme(*this);
    setCursor(Qt::WaitCursor);
    // A build error is returned only after the menu, the pictures and the scroll range are
    // updated.
    const core::StepResult blad = build_report(qv_, ctx_, canvas, model_, teraz);
    mnuNastepny->setVisible(model_.mnuNastepny_widoczny);
    show_pictures();
    set_scroll_end(koniec_raportu(model_, canvas.current_y()));
    unsetCursor();
    return blad;
}

// The canvas is shifted up by the scroll value, so that value is the view's pixel offset.
void GZ4::VScroll_Change() { Picture2->move(0, -VScroll->value()); }

// The report ends at the lower of the text end and each visible picture's bottom, plus
// kMarginesDolny, capped at kWysokoscPlotna. For example, text ending at 800.2 and a picture
// ending at 950.4 give 951 plus the margin.
int koniec_raportu(const ModelRaportu& model, double y_konca) {
    double dol = y_konca;
    for (const ObrazRaportu& o : model.obrazki)
        if (o.widoczny) dol = std::max(dol, o.polozenie.y + o.obraz.height_px);
    return std::min(kWysokoscPlotna, static_cast<int>(std::ceil(dol)) + kMarginesDolny);
}

void GZ4::set_scroll_end(int koniec_px) {
    const int widok = Picture2->parentWidget()->height();
    // For example, an end of 2000 with a 600-pixel view gives a range of 0 to 1400. A report
    // shorter than the view gets 0, so it does not scroll.
    VScroll->setRange(0, std::max(0, koniec_px - widok));
}

void GZ4::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel (120 eighths of a degree) moves the system's lines, each a small step.
    const int kroki = event->angleDelta().y() * QApplication::wheelScrollLines() / 120;
    VScroll->setValue(VScroll->value() - kroki * VScroll->singleStep());
    event->accept();
}

void GZ4::keyPressEvent(QKeyEvent* event) {
    // Keys go through slider actions, so they keep the scroll bar's own step sizes and limits.
    const auto krok = [this](QAbstractSlider::SliderAction a) { VScroll->triggerAction(a); };
    switch (event->key()) {
        case Qt::Key_PageDown:
            return krok(QAbstractSlider::SliderPageStepAdd);
        case Qt::Key_PageUp:
            return krok(QAbstractSlider::SliderPageStepSub);
        case Qt::Key_Down:
            return krok(QAbstractSlider::SliderSingleStepAdd);
        case Qt::Key_Up:
            return krok(QAbstractSlider::SliderSingleStepSub);
        case Qt::Key_Home:
            return krok(QAbstractSlider::SliderToMinimum);
        case Qt::Key_End:
            return krok(QAbstractSlider::SliderToMaximum);
        default:
            QMainWindow::keyPressEvent(event);
    }
}

ui::PictureBox* GZ4::picture_box(Obrazek k) const {
    switch (k) {
        case Obrazek::Picture3:
            return Picture3;
        case Obrazek::Picture4:
            return Picture4;
        case Obrazek::Picture5x:
            return Picture5[0];
        case Obrazek::Picture5y:
            return Picture5[1];
        case Obrazek::Picture6:
            return Picture6;
        case Obrazek::Picture7:
            return Picture7;
    }
    // nullptr is reached only for a value outside the listed enumerators.
    return nullptr;
}

void GZ4::show_pictures() {
    // Each index from 0 to kLiczbaObrazkow-1 is cast to an Obrazek, so picture_box must have a box
    // for every one of those values.
    for (int k = 0; k < kLiczbaObrazkow; ++k) {
        const auto rodzaj = static_cast<Obrazek>(k);
        const ObrazRaportu& o = model_.obrazek(rodzaj);
        ui::PictureBox* box = picture_box(rodzaj);
        if (!o.widoczny) {
            box->hide();
            continue;
        }
        // The box takes the picture's size; the drawing of Picture3 has the box's own size.
        box->set_picture(ui::image_view(o.obraz).copy(), true);
        // Positions are truncated to whole pixels.
        box->move(static_cast<int>(o.polozenie.x), static_cast<int>(o.polozenie.y));
        box->show();
    }
}

void GZ4::mnuPowrot_Click() {
    // The task name is cleared and the first set reset before powrot is emitted.
    qv_.Nazwa_zadania.clear();
    qv_.Pierwszy_zestaw = 1;
    hide();
    emit powrot();
}

void GZ4::mnuKoniec_Click() {
    hide();
    emit koniec();
}

// Each save stamps the current local time.
void GZ4::mnuZapiszdoc_Click() { Zapisz_dokument(qv_, ctx_, model_, core::czas_lokalny()); }

void GZ4::mnuZapisztxt_Click() { Zapisz_tekst(qv_, ctx_, model_, core::czas_lokalny()); }

void GZ4::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window system and is ignored; a close the program itself
    // sends is accepted.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

// Searches every child QAction by object name and returns the first match, or nullptr when none
// has the name.
QAction* GZ4::menu_item(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

}  // namespace report
