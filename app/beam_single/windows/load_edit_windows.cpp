#include "app/beam_single/windows/load_edit_windows.h"

#include <QLabel>
#include <QLineEdit>

namespace beam_single {

namespace {

// The rows of the list shown, the others hidden.
template <class... Kolumny>
void show_rows(int liczba, const Kolumny&... kolumny) {
    const auto show_column = [liczba](const auto& kolumna) {
        for (int r = 0; r < static_cast<int>(kolumna.size()); ++r)
            kolumna[static_cast<std::size_t>(r)]->setVisible(r < liczba);
    };
    (show_column(kolumny), ...);
}

template <class T>
T* w(const std::vector<T*>& kolumna, int r) {
    return kolumna[static_cast<std::size_t>(r)];
}

}  // namespace

void EdycjaPunktowych::Form_Load() {
    if (lista_.kind() == RodzajPunktowy::sila)
        Label1->setText(
            QStringLiteral("Możesz zmienić położenie i wielkość siły oraz wielkość współczynnika obc.") +
            QStringLiteral(" Aby usunąć siłę przypisz jej wartość zero."));
    const int n = lista_.count();
    for (int r = 0; r < n; ++r) {
        const WierszSily wpis = lista_.entry(r + 1);
        w(Text1, r)->setText(kept(wpis.wartosc, "#####0.0#"));
        w(Text3, r)->setText(kept(wpis.wsp, "#0.000"));
        w(Label6, r)->setText(formatted(lista_.design_value(r + 1), "#####0.0#"));
        w(Text2, r)->setText(kept(wpis.a_mm, "#####0"));
    }
    show_rows(n, Label2, Text1, Text3, Label6, Text2);
    centre();
}

void EdycjaPunktowych::cmdOK_Click() {
    std::vector<WierszSily> wiersze;
    for (int r = 0; r < lista_.count(); ++r) {
        WierszSily wiersz;
        wiersz.a_mm = position_in(w(Text2, r));
        wiersz.wsp = number_in(w(Text3, r));
        wiersz.wartosc = number_in(w(Text1, r));
        wiersze.push_back(wiersz);
    }
    if (auto m = lista_.accept_rows(wiersze)) return show_message(*m);
    accept();
}

void EdycjaPunktowych::refresh() {
    for (int r = 0; r < lista_.count(); ++r) {
        const core::Single wsp = number_in(w(Text3, r));
        const core::Single v = number_in(w(Text1, r));
        w(Label6, r)->setText(formatted(wsp * v, "#####0.0#"));
    }
}

void EdycjaPunktowych::tlbToolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Wroc")) go_back();
    if (key == QLatin1String("Odswiez")) refresh();
}

void Belka_edytq::Form_Load() {
    const int n = lista_.count();
    for (int r = 0; r < n; ++r) {
        const WierszObciazenia wpis = lista_.entry(r + 1);
        const auto obliczeniowe = lista_.design_values(r + 1);
        w(Text1, r)->setText(kept(wpis.qa, "#####0.0#"));
        w(Text2, r)->setText(kept(wpis.a_mm, "#####0"));
        w(Text3, r)->setText(kept(wpis.qb, "#####0.0#"));
        w(Text4, r)->setText(kept(wpis.b_mm, "#####0"));
        w(Text5, r)->setText(kept(wpis.wsp, "#0.000"));
        w(Label6, r)->setText(formatted(obliczeniowe[0], "#####0.0#"));
        w(Label7, r)->setText(formatted(obliczeniowe[1], "#####0.0#"));
    }
    show_rows(n, Label2, Text1, Text2, Text3, Text4, Text5, Label6, Label7);
    centre();
}

void Belka_edytq::cmdOK_Click() {
    std::vector<WierszObciazenia> wiersze;
    for (int r = 0; r < lista_.count(); ++r) {
        WierszObciazenia wiersz;
        wiersz.a_mm = position_in(w(Text2, r));
        wiersz.b_mm = position_in(w(Text4, r));
        wiersz.wsp = number_in(w(Text5, r));
        wiersz.qa = number_in(w(Text1, r));
        wiersz.qb = number_in(w(Text3, r));
        wiersze.push_back(wiersz);
    }
    if (auto m = lista_.accept_rows(wiersze)) return show_message(*m);
    accept();
}

void Belka_edytq::refresh() {
    for (int r = 0; r < lista_.count(); ++r) {
        const core::Single wsp = number_in(w(Text5, r));
        w(Label6, r)->setText(formatted(wsp * number_in(w(Text1, r)), "#####0.0#"));
        w(Label7, r)->setText(formatted(wsp * number_in(w(Text3, r)), "#####0.0#"));
    }
}

void Belka_edytq::tlbToolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Wroc")) go_back();
    if (key == QLatin1String("Odswiez")) refresh();
}

}  // namespace beam_single
