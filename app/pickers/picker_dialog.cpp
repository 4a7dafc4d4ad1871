/*
 * Sets up the modal frame shared by the picker windows. The constructor makes a zero-margin
 * vertical layout that holds the menu bar. build_area then adds the fixed-size form area below it,
 * which is why build_area must come after the constructor, since it uses layout(). build_menus
 * fills the bar from a table, and menu_item and menu find controls again by object name. guarded
 * wraps each handler in the program's error trap before it is connected.
 */
#include "app/pickers/picker_dialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <map>
#include <string_view>

#include "app/section/qv1_guard.h"
#include "ui/qt/twips.h"

namespace pickers {

OknoWybieraka::OknoWybieraka(const QString& nazwa, ui::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(nazwa);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the layout's size: the area's fixed size plus the menu bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // no resizing by the user
    bar_ = new QMenuBar(this);
    layout->setMenuBar(bar_);
}

// Checking the menu name first means a menu's own action is returned, so enabling or hiding it
// acts on the whole menu. Otherwise findChild searches every level, which finds items that belong
// to submenus.
QAction* OknoWybieraka::menu_item(const QString& name) const {
    if (QMenu* m = menu(name)) return m->menuAction();
    return findChild<QAction*>(name);
}

QMenu* OknoWybieraka::menu(const QString& name) const { return findChild<QMenu*>(name); }

std::function<void()> OknoWybieraka::guarded(std::function<void()> handler) const {
    // services_ is captured by reference, so the wrapped handler must not outlive this window.
    return [&services = services_, handler = std::move(handler)] { section::run_guarded(services, handler); };
}

QWidget* OknoWybieraka::build_area(int width_twips, int height_twips, QRgb tlo, const QFont& font) {
    auto* area = new QWidget(this);
    area->setObjectName(objectName() + QStringLiteral("_obszar"));
    area->setFixedSize(ui::twips_size(width_twips, height_twips));
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(tlo));
    palette.setColor(QPalette::WindowText, Qt::black);
    area->setPalette(palette);
    area->setFont(font);
    layout()->addWidget(area);
    return area;
}

void OknoWybieraka::build_menus(std::span<const PozycjaMenu> pozycje) {
    std::map<std::string_view, QMenu*> menus;
    for (const PozycjaMenu& p : pozycje) {
        const std::string_view rodzic = p.rodzic;
        // at() throws if the parent has not yet been built, so a table must list each menu before
        // its items.
        QMenu* parent = rodzic.empty() ? nullptr : menus.at(rodzic);
        const QString podpis = QString::fromUtf8(p.podpis);
        QAction* action = nullptr;
        if (p.podmenu) {
            QMenu* m = parent ? parent->addMenu(podpis) : bar_->addMenu(podpis);
            m->setObjectName(QString::fromLatin1(p.nazwa));
            menus[p.nazwa] = m;
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(podpis) : bar_->addAction(podpis);
            action->setObjectName(QString::fromLatin1(p.nazwa));
        }
        // For a menu, the flag goes on its menu action and enables or disables the whole menu.
        action->setEnabled(p.wlaczona);
    }
}

}  // namespace pickers
