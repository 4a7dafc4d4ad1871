/*
 * Implements the shared base of the load windows: a modal dialog with a title bar and close box
 * only, whose helpers read a box's text into a number through liczba_z_pola with the context, show
 * values through the context locale's masks, pass messages to the services' message box and fix
 * the window's size in twips.
 */
#include "app/beam_single/windows/load_window.h"

#include <QLineEdit>
#include <limits>

#include "app/beam_single/beam_settings.h"
#include "app/beam_single/windows/controls.h"
#include "support/number_format.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/numeric_key_filter.h"

namespace beam_single {

// CustomizeWindowHint with only the title and close hints leaves the window no minimize or
// maximize button.
OknoObciazenia::OknoObciazenia(core::Context& ctx, const QString& nazwa, const QString& tytul,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName(nazwa);
    setWindowTitle(tytul);
    setFont(window_font(8.25));
    setModal(true);
}

void OknoObciazenia::centre() { ui::Centruj_forme(*this); }

core::Single OknoObciazenia::number_in(const QLineEdit* box) const {
    return liczba_z_pola(box->text().toStdString(), ctx_);
}

core::Single OknoObciazenia::position_in(const QLineEdit* box) const {
    // Trimmed first, so a box of blanks alone also gives NaN and never reaches number_in.
    if (box->text().trimmed().isEmpty()) return std::numeric_limits<core::Single>::quiet_NaN();
    return number_in(box);
}

QString OknoObciazenia::formatted(core::Single value, const char* mask) const {
    return qs(support::format_mask(value, mask, ctx_.locale));
}

QString OknoObciazenia::kept(core::Single value, const char* mask) const {
    return qs(support::format_as_stored(value, mask, ctx_.locale));
}

void OknoObciazenia::show_message(const Message& m) const {
    ctx_.services.msg_box(m.text, m.style, m.caption);
}

// Only the boxes that exist at the call get the filter, so a window calls this after its rows are
// created.
void OknoObciazenia::install_numeric_filter() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) ui::NumericKeyFilter::install(box, ctx_.services);
}

// A fixed size: the user cannot resize the window.
void OknoObciazenia::set_client_size(int width, int height) { setFixedSize(ui::twips_size(width, height)); }

}  // namespace beam_single
