#pragma once
// The continuous beam's results window Belka_wync: the diagrams of bending moment, shear force
// and deflection, the supports' reactions and moments, the extremes, and the toolbar that prints
// the continuous beam's page; it behaves as the single span's results window.
#include <array>

#include "app/beam_multi/computation.h"
#include "app/beam_single/windows/results_window.h"

namespace beam_multi {

class Belka_wync : public beam_single::OknoWynikow {
    Q_OBJECT
public:
    Belka_wync(core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania, beam_single::DrukStrony drukuj,
               QWidget* parent = nullptr);

    // The diagrams drawn into pctWyniki (its axis moved by the computed shift) and the labels'
    // texts: one reaction label per support node, the others hidden.
    void show_results(const WynikiObliczen& w);

    QLabel* Label1 = nullptr;         // "Wykresy momentów zginających, sił poprzecznych  i ugięć:"
    QLabel* Label4 = nullptr;         // "Reakcje:"
    std::array<QLabel*, 6> Label5{};  // per solver node
    std::array<QLabel*, 2> Label2{};  // largest and smallest moment
    QLabel* Label6 = nullptr;         // largest shear force
    std::array<QLabel*, 2> Label3{};  // largest and smallest deflection
};

}  // namespace beam_multi
