/*
 * Builds the continuous beam's results window and fills it in. The constructor places the heading,
 * the reaction labels and the extreme-value labels at fixed positions. Everything below the pairs'
 * description sits one kWierszPar lower, and all six reaction labels start hidden. show_results
 * then draws the diagrams, moves the axis line and sets every label from etykiety_wynikow, so it
 * can be called again for each new set of results.
 */
#include "app/beam_multi/windows/belka_wync.h"

#include <QLabel>

#include "app/beam_multi/diagram_drawing.h"
#include "app/beam_multi/result_labels.h"
#include "app/beam_single/windows/controls.h"
#include "ui/qt/picture_box.h"

namespace beam_multi {

using beam_single::indexed;
using beam_single::kWierszPar;
using beam_single::label_at;
using beam_single::set_label_text;

Belka_wync::Belka_wync(core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania,
                       beam_single::DrukStrony drukuj, QWidget* parent)
    : OknoWynikow(qv, ctx, QStringLiteral("Belka_wync"), 9615, 6735 + kWierszPar + 60, 1320,
                  6000 + kWierszPar, 120, nazwa_zadania, std::move(drukuj), parent) {
    Label1 = label_at(this, QStringLiteral("Label1"),
                      QStringLiteral("Wykresy momentów zginających, sił poprzecznych  i ugięć:"), 120, 960);
    Label1->setFont(beam_single::window_font(12));
    Label1->adjustSize();
    // The results one row under the pairs' description.
    constexpr int y = kWierszPar;
    Label4 = label_at(this, QStringLiteral("Label4"), QStringLiteral("Reakcje:"), 120, 4440 + y);
    // Vertical positions of the reaction rows, one per possible solver node; the loop indexes both
    // kY and Label5 with i, so kY needs at least as many entries as Label5 has labels.
    constexpr std::array<int, 6> kY{4800, 5130, 5475, 5805, 6150, 6480};
    for (std::size_t i = 0; i < Label5.size(); ++i) {
        Label5[i] = label_at(this, indexed("Label5", static_cast<int>(i)), {}, 240, kY[i] + y);
        // Stays hidden until show_results has a text for this node.
        Label5[i]->hide();
    }
    Label2[0] =
        label_at(this, indexed("Label2", 0), QStringLiteral("Max. moment zginający = "), 4680, 4440 + y);
    Label2[1] =
        label_at(this, indexed("Label2", 1), QStringLiteral("Min. moment zginający = "), 4680, 4800 + y);
    Label6 = label_at(this, QStringLiteral("Label6"), QStringLiteral("Ekstremalna siła poprzeczna = "), 4680,
                      5280 + y);
    Label3[0] = label_at(this, indexed("Label3", 0), QStringLiteral("Maksymalne ugięcie = "), 4680, 5760 + y);
    Label3[1] =
        label_at(this, indexed("Label3", 1), QStringLiteral("Minimalne  ugięcie  =  "), 4680, 6120 + y);
}

void Belka_wync::show_results(const WynikiObliczen& w) {
    rysuj_wykresy(pctWyniki->canvas(), kOsBelka_wync, w);
    // The axis line keeps its ends and moves down from its current Y1 by the diagram scale just
    // computed.
    os->set_line(os->X1(), os->X2(), os->Y1() + w.skale.Skala_wykresu);

    const EtykietyWynikow e = etykiety_wynikow(w, ctx_.locale);
    for (std::size_t i = 0; i < 2; ++i) {
        set_label_text(Label2[i], e.Label2[i]);
        set_label_text(Label3[i], e.Label3[i]);
    }
    set_label_text(Label6, e.Label6);
    for (std::size_t i = 0; i < Label5.size(); ++i) {
        // A label shows only when etykiety_wynikow produced that index and gave it a value. For
        // example, with three entries, labels 3 to 5 hide, and so does any entry without a value.
        const bool jest = i < e.Label5.size() && e.Label5[i].has_value();
        Label5[i]->setVisible(jest);
        if (jest) set_label_text(Label5[i], *e.Label5[i]);
    }
}

}  // namespace beam_multi
