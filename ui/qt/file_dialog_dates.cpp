#include "ui/qt/file_dialog_dates.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace ui {

namespace {

const QLocale& polish() {
    static const QLocale locale(QLocale::Polish, QLocale::Poland);
    return locale;
}

// The file system's model as the dialog shows it, but for the dates, which the model writes in
// the system's locale.
class PolishDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return polish().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void show_dates_in_polish(QFileDialog& dialog) {
    dialog.setProxyModel(new PolishDates(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    // The widest date of the form, with the margins the view leaves around a cell's text.
    const QString widest =
        polish().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int needed = view->fontMetrics().horizontalAdvance(widest) + 2 * margin;
    view->header()->resizeSection(kDateColumn, std::max(view->header()->sectionSize(kDateColumn), needed));
}

}  // namespace ui
