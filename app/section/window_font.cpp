#include "app/section/window_font.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

namespace section {

QFont window_font(double points, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString wrap_caption(const QString& caption, const QFont& font, int width_px) {
    const QFontMetrics metrics(font);
    // A caption that fits is one line: measured once instead of word by word.
    if (!caption.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(caption) <= width_px) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width_px) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

void set_caption(QAbstractButton& button, const QString& caption) {
    // An option's or check box's indicator and its gap take about 20 pixels of the control's
    // width, a command button's bevel and margins about 10.
    const int reserved = qobject_cast<QPushButton*>(&button) ? 10 : 20;
    button.setText(wrap_caption(caption, button.font(), button.width() - reserved));
    button.setProperty("caption", caption);
}

void set_text_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace section
