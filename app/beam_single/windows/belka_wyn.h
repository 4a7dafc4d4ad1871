#pragma once
// The single-span results window Belka_wyn: the diagrams of bending moment and deflection, the
// reactions and the extremes of the last computation, and the toolbar that prints its page.
// The computation shows it modal once its results are complete; `show_results` fills it.
#include <array>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/windows/results_window.h"

namespace beam_single {

class Belka_wyn : public OknoWynikow {
    Q_OBJECT
public:
    Belka_wyn(core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania, DrukStrony drukuj,
              QWidget* parent = nullptr);

    // The diagrams drawn into pctWyniki (its axis line moved by the diagram's shift), the labels'
    // texts; returns the shift [twips].
    Integer show_results(const BeamResults& w);

    QLabel* Label1 = nullptr;         // "Wykresy momentów zginających i ugięć:"
    QLabel* Label4 = nullptr;         // "Reakcje:"
    std::array<QLabel*, 4> Label5{};  // RA, RB, MA, MB rows, hidden until filled
    std::array<QLabel*, 2> Label2{};  // largest and smallest moment
    QLabel* Label3 = nullptr;         // largest deflection
};

}  // namespace beam_single
