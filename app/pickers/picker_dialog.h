#pragma once
// The frame of the pickers' windows: a modal dialog whose menus stand in a menu bar above the
// form's area, which has the form's size, colour and font; the menus are built from a table and
// found by name, as the handlers and the tests name them.
#include <QDialog>
#include <QFont>
#include <QRgb>
#include <QString>
#include <functional>
#include <span>

#include "ui/qt/named_controls.h"

class QAction;
class QMenu;
class QMenuBar;

namespace ui {
class Services;
}

namespace pickers {

// One entry of a menu table: a menu (podmenu) or an item, under its parent (empty: the menu bar).
struct PozycjaMenu {
    const char* nazwa;
    const char* podpis;
    const char* rodzic;
    bool podmenu = false;
    bool wlaczona = true;
};

using ui::named;

class OknoWybieraka : public QDialog {
    Q_OBJECT
public:
    // The menu item or menu of that name; nullptr if none.
    QAction* menu_item(const QString& name) const;
    QMenu* menu(const QString& name) const;

protected:
    OknoWybieraka(const QString& nazwa, ui::Services& services, QWidget* parent);

    // The form's area below the menu bar: `width` x `height` twips in the form's colour and font.
    QWidget* build_area(int width_twips, int height_twips, QRgb tlo, const QFont& font);
    void build_menus(std::span<const PozycjaMenu> menu);
    // `handler` under the program's error trap (section::run_guarded), to connect to a control.
    std::function<void()> guarded(std::function<void()> handler) const;

private:
    QMenuBar* bar_ = nullptr;
    ui::Services& services_;
};

}  // namespace pickers
