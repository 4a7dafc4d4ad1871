/*
 * Turns a constant table describing the main window's menu tree into Qt menus and actions. Each
 * entry is either a submenu or a leaf action, and names its parent by name. build_menus walks the
 * table in order: entries with no parent go on the menu bar, and the others go under the QMenu
 * registered earlier under their parent's name. Each created menu or action gets the entry's name
 * as its object name and the entry's enabled flag.
 */
#include "app/section/qv1_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <map>

#include "app/section/qv1.h"
#include "ui/qt/named_controls.h"

namespace section {

namespace {

// A submenu entry. It always has ma_podmenu set and is always enabled.
constexpr PozycjaMenu menu(std::string_view name, std::string_view caption, std::string_view parent) {
    return {name, caption, parent, true, true};
}
// A leaf action, enabled unless told otherwise; mnuDysk and mnuWywolanie start disabled this way.
constexpr PozycjaMenu item(std::string_view name, std::string_view caption, std::string_view parent,
                           bool enabled = true) {
    return {name, caption, parent, false, enabled};
}

// Order matters because parents are looked up as they are met. For example, mnuDwuteo names
// mnuWalcowany, which comes after mnuPrzekroj, which comes earlier still. mnuKonfiguracja and
// mnuKoniec are plain actions placed straight on the menu bar.
constexpr std::array kMenu{
    item("mnuKonfiguracja", "&Konfiguracja", ""),
    menu("mnuPrzekroj", "&Przekrój", ""),
    menu("mnuWalcowany", "&Walcowany (jednogał.)", "mnuPrzekroj"),
    menu("mnuDwuteo", "&Dwuteownik", "mnuWalcowany"),
    item("mnuDwutnorm", "I-Normalny", "mnuDwuteo"),
    item("mnuDwutpoc", "I-Pocieniony", "mnuDwuteo"),
    item("mnuDwutipe", "IPE", "mnuDwuteo"),
    item("mnuIPEAA", "IPE AA", "mnuDwuteo"),
    item("mnuHEA", "HEA", "mnuDwuteo"),
    item("mnuHEAA", "HEAA", "mnuDwuteo"),
    item("mnuHEB", "HEB", "mnuDwuteo"),
    item("mnuHEC", "HEC", "mnuDwuteo"),
    item("mnuHEM", "HEM", "mnuDwuteo"),
    item("mnuHL", "HL", "mnuDwuteo"),
    item("mnuBS", "BS-UB", "mnuDwuteo"),
    item("mnuBS2", "BS-UC", "mnuDwuteo"),
    item("mnuJIS", "JIS", "mnuDwuteo"),
    item("mnudwuw", "W (ASTM)", "mnuDwuteo"),
    item("mnuHP", "HP", "mnuDwuteo"),
    item("mnuHD", "HD", "mnuDwuteo"),
    item("mnuHEin", "inne HE", "mnuDwuteo"),
    menu("mnuCeown", "&Ceownik", "mnuWalcowany"),
    item("mnuCeoNorm", "&Normalny", "mnuCeown"),
    item("mnuCeoPoc", "&Pocieniony", "mnuCeown"),
    item("mnuCeoEkon", "&Ekonomiczny", "mnuCeown"),
    item("mnuCrow", "&Równoległościenny", "mnuCeown"),
    item("mnuC_ASTM", "ASTM lub JIS", "mnuCeown"),
    menu("mnuTeowy", "&Teowy", "mnuWalcowany"),
    item("mnuTeoInor", "1/2 I", "mnuTeowy"),
    item("mnuTeoIP", "1/2 IP", "mnuTeowy"),
    item("mnuTeoIPE", "1/2 IPE", "mnuTeowy"),
    item("mnuTeoHEB", "1/2 HEB", "mnuTeowy"),
    item("mnuTeowys", "Wysoki", "mnuTeowy"),
    menu("mnuKatown", "&Kątownik", "mnuWalcowany"),
    item("mnuKrowPN", "Równoram. PN/DIN/EN", "mnuKatown"),
    item("mnuKrowASTM", "Równoram. ASTM", "mnuKatown"),
    item("mnuKrowDINEU", "Równoram. DIN/EN", "mnuKatown"),
    item("mnuKnroPN", "Nierównoram. PN /EN", "mnuKatown"),
    item("mnuKnroASTM", "Nierównoram. ASTM", "mnuKatown"),
    item("mnuRura", "&Rura (jednogałęz.)", "mnuPrzekroj"),
    item("mnuSpawany", "&Spawany (jednogał.)", "mnuPrzekroj"),
    menu("mnuWielog", "Wielo&gałęziowy", "mnuPrzekroj"),
    item("mnuwxdt", "z dwuteown. walc.", "mnuWielog"),
    item("mnuw2cx", "z ceowników walc.", "mnuWielog"),
    item("mnukato", "z kątowników walc.", "mnuWielog"),
    menu("mnuwrokr", "z rur okrągłych", "mnuWielog"),
    item("mnuwrur", "z 3  rur", "mnuwrokr"),
    item("mnuw4ru", "z 4 rur", "mnuwrokr"),
    item("mnuw4kw", "z rur kwadratowych", "mnuWielog"),
    item("mnuwxds", "z dwuteown. spaw.", "mnuWielog"),
    item("mnuDysk", "z &Dysku", "mnuPrzekroj", false),
    menu("mnuMiniStatyka", "&Mini Statyka", ""),
    item("mnuBelka1", "Belka 1-przęsłowa", "mnuMiniStatyka"),
    item("mnuBelkaW", "Belka wieloprzęsł.", "mnuMiniStatyka"),
    menu("mnuPomoc", "Pomoc", ""),
    item("mnuWywolanie", "Wywołanie", "mnuPomoc", false),
    item("mnuKorzystanie", "&Korzystanie z progr.", "mnuPomoc"),
    item("mnuOProgramie", "&O programie...", "mnuPomoc"),
    item("mnuKoniec", "Konie&c", ""),
};

using ui::qs;

}  // namespace

// A read-only view over the static table, valid for the whole run of the program.
std::span<const PozycjaMenu> qv1_menu_items() { return kMenu; }

void QV1::build_menus() {
    QMenuBar* bar = menuBar();
    std::map<std::string_view, QMenu*> menus;
    for (const PozycjaMenu& p : kMenu) {
        // map::at throws std::out_of_range if the parent name has not been registered yet, which
        // is the case for a child listed before its parent or for a parent that is a leaf item.
        QMenu* parent = p.rodzic.empty() ? nullptr : menus.at(p.rodzic);
        QAction* action = nullptr;
        if (p.ma_podmenu) {
            // For a submenu, the action used from here on is the menu's own menuAction. Disabling
            // that action greys out the whole submenu entry in its parent.
            QMenu* m = parent ? parent->addMenu(qs(p.podpis)) : bar->addMenu(qs(p.podpis));
            m->setObjectName(qs(p.nazwa));
            // Only submenus enter the map, so only they can act as parents.
            menus[p.nazwa] = m;
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(qs(p.podpis)) : bar->addAction(qs(p.podpis));
            action->setObjectName(qs(p.nazwa));
        }
        action->setEnabled(p.wlaczona);
    }
}

}  // namespace section
