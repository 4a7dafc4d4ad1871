#pragma once
// Fonts and captions of the design application's windows.
#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;
class QWidget;

namespace section {

// The windows' font "MS Sans Serif" at `points`, drawn on this system by a sans-serif font of
// similar width (Liberation Sans, else Arial, else the default sans serif).
QFont window_font(double points, bool bold);

// A caption broken into lines at blanks so that it fits `width_px` in `font`; the toolkit's
// option buttons and check boxes wrap their caption, Qt's do not.
QString wrap_caption(const QString& caption, const QFont& font, int width_px);

// Sets the caption of an option button, check box or command button, wrapped to the width the
// control leaves for text; the caption as given is kept in the property "caption".
void set_caption(QAbstractButton& button, const QString& caption);

// The colour of a control's text (a label's caption).
void set_text_colour(QWidget* widget, const QColor& colour);

}  // namespace section
