/*
 * Builds the single-span results window over OknoWynikow and fills it from one computation's
 * results. The constructor places the captions in twips, each result label one kWierszPar row
 * lower, and hides the four reaction rows. show_results draws the diagrams into pctWyniki, moves
 * the axis line by the shift they return, and sets each label's text from etykiety_wynikow. A
 * reaction row is shown only when its text is present.
 */
#include "app/beam_single/windows/belka_wyn.h"

#include <QLabel>

#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/computation.h"
#include "app/beam_single/windows/controls.h"
#include "ui/qt/picture_box.h"

namespace beam_single {

Belka_wyn::Belka_wyn(core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania, DrukStrony drukuj,
                     QWidget* parent)
    : OknoWynikow(qv, ctx, QStringLiteral("Belka_wyn"), 9615, 6255 + kWierszPar, 1080, 5520 + kWierszPar, 240,
                  nazwa_zadania, std::move(drukuj), parent) {
    Label1 = label_at(this, QStringLiteral("Label1"), QStringLiteral("Wykresy momentów zginających i ugięć:"),
                      240, 720);
    Label1->setFont(window_font(12));
    Label1->adjustSize();
    // The results one row under the pairs' description.
    constexpr int y = kWierszPar;
    Label4 = label_at(this, QStringLiteral("Label4"), QStringLiteral("Reakcje:"), 240, 4320 + y);
    Label4->setFont(window_font(9.75, true));
    Label4->adjustSize();
    // Four rows, 360 twips apart, from 4680 + y. They stay hidden until show_results gives them a
    // text.
    for (int i = 0; i < 4; ++i) {
        Label5[static_cast<std::size_t>(i)] =
            label_at(this, indexed("Label5", i), {}, 720, 4680 + 360 * i + y);
        Label5[static_cast<std::size_t>(i)]->hide();
    }
    Label2[0] =
        label_at(this, indexed("Label2", 0), QStringLiteral("Max. moment zginający = "), 4560, 4320 + y);
    Label2[1] =
        label_at(this, indexed("Label2", 1), QStringLiteral("Min. moment zginający = "), 4560, 4680 + y);
    Label3 =
        label_at(this, QStringLiteral("Label3"), QStringLiteral("Maksymalne ugięcie = "), 4560, 5160 + y);
}

Integer Belka_wyn::show_results(const BeamResults& w) {
    const Integer skala = Rysuj_wykresy(pctWyniki->canvas(), w, kOsWynikow, kWysokoscWykresow);
    // The shift is added to the line's current Y and both ends are kept. A second call on the same
    // window would move the line again.
    os->set_line(os->X1(), os->X2(), os->Y1() + skala);

    const EtykietyWynikow e = etykiety_wynikow(w, ctx_.locale);
    set_label_text(Label2[0], e.Label2_0);
    set_label_text(Label2[1], e.Label2_1);
    set_label_text(Label3, e.Label3);
    // A row whose text is absent is hidden, so a support without that reaction or moment leaves no
    // empty line.
    for (std::size_t i = 0; i < Label5.size(); ++i) {
        Label5[i]->setVisible(e.Label5[i].has_value());
        if (e.Label5[i]) set_label_text(Label5[i], *e.Label5[i]);
    }
    return skala;
}

}  // namespace beam_single
