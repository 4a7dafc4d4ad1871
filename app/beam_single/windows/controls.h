#pragma once
// What the beam windows build their controls with: fonts, named controls placed in twips, labels
// sized to their caption, a label that reports clicks, a line control over a picture box (the
// toolkit's Line, drawn above the picture and not part of its image), and a toolbar whose buttons
// are told apart by their keys.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "app/section/window_font.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/twips.h"

class QPushButton;
class QToolBar;

namespace ui {
class PictureBox;
}

namespace beam_single {

// The windows' font "MS Sans Serif" at `points`, as the design application's windows have it.
inline QFont window_font(double points, bool bold = false) { return section::window_font(points, bold); }

using ui::indexed;
using ui::named;
using ui::qs;

// A button named `nazwa` with its caption, at (left, top) in twips.
QPushButton* button(QWidget* parent, const char* nazwa, const char* podpis, int left, int top, int width,
                    int height = 435);

// A label sized to its caption, at (left, top) in twips.
QLabel* label_at(QWidget* parent, const QString& nazwa, const QString& podpis, int left, int top);

// A label's caption set from a text of ours and the label sized to it.
void set_label_text(QLabel* label, std::string_view text);

// A label whose click runs its Click handler.
class KlikanaEtykieta : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The toolkit's line control inside a picture box: from (X1, Y) to (X2, Y) of the box's drawing
// area [twips], `width_px` wide; it stands above the picture, so it is not part of its image.
class LiniaPozioma : public QWidget {
public:
    LiniaPozioma(ui::PictureBox* box, const QString& nazwa, QColor kolor, int width_px);
    // Moves the line (both ends) to these coordinates of the box's drawing area [twips].
    void set_line(int X1, int X2, int Y);
    int X1() const { return X1_; }
    int X2() const { return X2_; }
    int Y1() const { return Y_; }

private:
    ui::PictureBox* box_;
    int width_px_;
    int X1_ = 0, X2_ = 0, Y_ = 0;
};

// A toolbar across the top of `parent`, `height` twips high, one button per key (the key is the
// action's name, the caption its text); a button press calls `na_klawisz` with its key.
QToolBar* toolbar(QWidget* parent, const QString& nazwa, int height,
                  std::initializer_list<std::pair<const char*, const char*>> klawisze_i_podpisy,
                  std::function<void(const QString&)> na_klawisz);

// The colour of the toolkit's number &H00BBGGRR&.
QColor vb_color(unsigned long bgr);

}  // namespace beam_single
