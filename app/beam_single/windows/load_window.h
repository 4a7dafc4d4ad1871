#pragma once
// What every load window of the beam calculators shares: a modal window left through its accept
// (OK) or its way back without a change (the add windows' "Anuluj", the edit windows' "Wróć"),
// which Escape and the close box (Alt+F4) take too, so that no window holds the user whose entries
// it refuses; and the reading and showing of its numbers (boxes read as core::Liczba_z_tekstu reads them,
// with the blanks that group digits taken out; numbers shown with the window's masks in the locale's
// separator).
#include <QDialog>
#include <QString>

#include "app/beam_single/message.h"
#include "app/core/basic_types.h"
#include "app/core/context.h"

class QLineEdit;

namespace beam_single {

class OknoObciazenia : public QDialog {
    Q_OBJECT
public:
    // True once the window was left through its accept (OK).
    bool accepted() const { return result() == QDialog::Accepted; }

protected:
    OknoObciazenia(core::Context& ctx, const QString& nazwa, const QString& tytul, QWidget* parent);

    // Centres the window on the screen, as every load window does when it loads.
    void centre();
    core::Single number_in(const QLineEdit* box) const;
    // A position box: as number_in, but an empty box (or blanks) is no position, NaN, which the
    // accept names, never 0 mm.
    core::Single position_in(const QLineEdit* box) const;
    QString formatted(core::Single value, const char* mask) const;
    // A kept value in a box the user may leave as it is: with the decimals it was typed with
    // (support::format_as_stored), so that OK keeps it (a load at 1250.5 mm stays there).
    QString kept(core::Single value, const char* mask) const;
    void show_message(const Message& m) const;
    // The window's client area in twips.
    void set_client_size(int width, int height);
    // Every box of the window takes only the keys of a number.
    void install_numeric_filter();

    // The way back without a change; Escape and the close box run it too (QDialog::reject).
    void go_back() { reject(); }

    core::Context& ctx_;
};

}  // namespace beam_single
