#include "app/beam_single/windows/load_add_windows.h"

#include <QLineEdit>
#include <cmath>

namespace beam_single {

namespace {

// The number of the new load after the number label's caption ("Siła nr 3").
void append_number(QLabel* etykieta, const QString& numer) {
    etykieta->setText(etykieta->text() + numer);
    etykieta->adjustSize();
}

}  // namespace

void DodaniePunktowe::Form_Load() {
    centre();
    append_number(numer_, formatted(static_cast<core::Single>(lista_.count() + 1), "###"));
}

core::Single DodaniePunktowe::design_value() const {
    const core::Single k = number_in(Text1);
    const core::Single wsp = number_in(Text3);
    return wsp * k;
}

void DodaniePunktowe::cmdOK_Click() {
    WierszSily w;
    w.a_mm = position_in(Text2);
    w.wartosc = number_in(Text1);
    w.wsp = number_in(Text3);
    if (auto m = lista_.add(w)) return show_message(*m);
    accept();
}

void DodaniePunktowe::tlbBelka_ButtonClick(const QString& key) {
    if (key == QLatin1String("Anuluj")) go_back();
    if (key == QLatin1String("Odswiez")) refresh();
}

void Belka_P::show_design_force() {
    Label1[1]->setText(QStringLiteral("Siła obliczeniowa P ") + formatted(design_value(), "####0.0") +
                       QStringLiteral(" kN"));
}

void Belka_M::show_design_moment_typed() {
    Label5->setText(QStringLiteral("Moment obliczeniowy M ") + formatted(design_value(), "####0.0#"));
}

void Belka_M::refresh() {
    Label5->setText(QStringLiteral("Moment obliczeniowy M ") + formatted(design_value(), "####0.0") +
                    QStringLiteral(" kNm"));
}

void Belka_q::Form_Load() {
    centre();
    append_number(Ile_obc, formatted(static_cast<core::Single>(lista_.count() + 1), "###"));
    // A load over the whole beam, which OK accepts as it stands: the end b at the beam's end, in the
    // whole millimetres that lie on it.
    if (const core::Single L = lista_.length_mm(); L > 0)
        Text2[1]->setText(formatted(static_cast<core::Single>(std::floor(double(L) + 1e-3)), "#####0"));
}

void Belka_q::show_intensity(int i, core::Single wsp) {
    const core::Single q = number_in(Text1[static_cast<std::size_t>(i)]);
    Label5[static_cast<std::size_t>(i)]->setText((i == 0 ? QStringLiteral("Obciążenie obliczeniowe q1 = ")
                                                         : QStringLiteral("Obciążenie obliczeniowe q2 = ")) +
                                                 formatted(wsp * q, "###0.00") + QStringLiteral(" kN/m"));
}

void Belka_q::show_design_intensity(int i) { show_intensity(i, number_in(Text3)); }

void Belka_q::cmdOK_Click() {
    WierszObciazenia w;
    w.a_mm = position_in(Text2[0]);
    w.b_mm = position_in(Text2[1]);
    w.wsp = number_in(Text3);
    w.qa = number_in(Text1[0]);
    w.qb = number_in(Text1[1]);
    if (auto m = lista_.add(w)) return show_message(*m);
    accept();
}

void Belka_q::tlbBelka_ButtonClick(const QString& key) {
    if (key == QLatin1String("Anuluj")) go_back();
    if (key == QLatin1String("Odswiez")) {
        const core::Single wsp = number_in(Text3);
        show_intensity(0, wsp);
        show_intensity(1, wsp);
    }
}

}  // namespace beam_single
