#pragma once
// The controls of a window carry the names the form gives them, which the handlers and the tests
// find them by; an element of a control array is named as the toolkit names it, "Text1(3)".
#include <QString>
#include <string_view>

#include "ui/qt/twips.h"

namespace ui {

// Names a control; returns it for chained set-up.
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
// Names a control and lays it out where the form gives it (left, top, width, height in twips).
template <class W>
W* named(W* widget, const QString& name, int left, int top, int width, int height) {
    return place(named(widget, name), left, top, width, height);
}

// The name of element `index` of the control array `name`.
template <class Index>
QString indexed(const char* name, Index index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A text of ours (UTF-8) for Qt.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
