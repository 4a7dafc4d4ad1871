// QV8A: the controls at their places (twips) and in their initial states.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/choice_row.h"
#include "app/dialogs/qv8a.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/symbol_font.h"
#include "ui/qt/twips.h"
#include "ui/qt/window_colours.h"

namespace dialogs {
namespace {

// The window size is in twips and is converted to pixels by twips_size; every position and size
// below is in twips as well.
constexpr int kSzerokosc = 13230;
constexpr int kWysokosc = 5430;
using ui::kJasnozolty;

// Picture boxes as the pictures' sizes ask, border included: a standard case and a frame member.
constexpr int kObrazek = 930;
// Frame cases get a picture and a button nearly twice as wide as the standard ones.
constexpr int kObrazekRamy = 1830;
constexpr int kWysokoscObrazka = 1350;
constexpr int kOdstep = 105;
constexpr int kLewy = 120;
// The length and μ boxes of both axes share this left edge, and cmdCancel uses it too.
constexpr int kKolumnaPol = 10335;  // the boxes of each row, right of its pictures

// Where the rows of each axis lie (headings, pictures, buttons).
struct RzadOsi {
    int naglowek, obrazki, przyciski;
};
// The Y rows lie exactly 2310 twips below the X rows. In each row the buttons start 1395 below the
// pictures, which is the picture height of 1350 plus 45.
constexpr RzadOsi kRzedy[2] = {{90, 360, 1755}, {2400, 2670, 4065}};

}  // namespace

void QV8A::build_controls() {
    setFixedSize(ui::twips_size(kSzerokosc, kWysokosc));
    set_background(QColor::fromRgb(kJasnozolty));
    const QFont bold = section::window_font(8.25, true);

    for (std::size_t a = 0; a < 2; ++a) {
        const RzadOsi& r = kRzedy[a];
        // The heading text is left empty here and set per axis by Form_Load.
        Label2[a] = caption_label(this, "", QString(), kLewy, r.naglowek);
        Label2[a]->setObjectName(indexed("Label2", a));
        Label2[a]->setFont(bold);
        Label2[a]->setToolTip(a == 0 ? QStringLiteral("tj. z płaszcz. YZ")
                                     : QStringLiteral("tj. z płaszcz. XZ"));

        // These references pick the axis's own arrays, so one loop body fills either
        // Picture1/cmdMi or Picture2/cmdMiy.
        auto& pictures = a == 0 ? Picture1 : Picture2;
        auto& buttons = a == 0 ? cmdMi : cmdMiy;
        rows[a] = new ChoiceRow(this);
        int left = kLewy;
        // Placement follows kKolejnoscPrzypadkow from left to right, while the arrays are indexed
        // by case number, so a control's slot need not match its position.
        for (int c : kKolejnoscPrzypadkow) {
            const auto i = static_cast<std::size_t>(c);
            const int width = frame_case(c) ? kObrazekRamy : kObrazek;
            pictures[i] = picture_box(this, "", left, r.obrazki, width, kWysokoscObrazka);
            pictures[i]->setObjectName(indexed(a == 0 ? "Picture1" : "Picture2", i));
            show_picture(pictures[i], case_picture(c));
            // Each button sits under its picture with the same left edge and width, and is 465
            // high.
            buttons[i] = named(new QPushButton(this), indexed(a == 0 ? "cmdMi" : "cmdMiy", i), left,
                               r.przyciski, width, 465);
            const std::string_view caption = case_caption(c);
            section::set_caption(*buttons[i],
                                 QString::fromStdString(symbol_caption(c) ? ui::symbol_font_text(caption)
                                                                          : std::string(caption)));
            // Registering both controls with the case number lets a click on either the picture or
            // the button emit chosen with that number.
            rows[a]->add(c, pictures[i], buttons[i]);
            // The next case starts after this one's width plus a 105 gap. For example, a standard
            // case at 120 puts the next at 120 + 930 + 105 = 1155.
            left += width + kOdstep;
        }

        // The boxes hang 120 below the picture top. For X (top 480), the length box is at 750, the
        // m label at 1260, and the μ box at 1215, 45 higher so its text lines up with the label.
        const int top = r.obrazki + 120;
        Label1[a] = caption_label(this, "",
                                  a == 0 ? QStringLiteral("Długość wyboczeniowa (X) [mm]")
                                         : QStringLiteral("Długość wyboczeniowa (Y) [mm]"),
                                  kKolumnaPol, top);
        Label1[a]->setObjectName(indexed("Label1", a));
        // The length box opens with 3000 until Form_Load replaces it.
        Text1[a] = named(new QLineEdit(QStringLiteral("3000"), this), indexed("Text1", a), kKolumnaPol,
                         top + 270, 1215, 315);
        numeric(Text1[a]);
        Label3[a] = caption_label(this, "", QString::fromStdString(ui::symbol_font_text("m =")), kKolumnaPol,
                                  top + 780);
        Label3[a]->setObjectName(indexed("Label3", a));
        Text2[a] = named(new QLineEdit(this), indexed("Text2", a), kKolumnaPol + 510, top + 735, 1215, 315);
    }

    // The torsional row, red, shown for the types that ask for it.
    constexpr int kSkret = 4770;
    const QColor red(255, 0, 0);
    Label2[2] = caption_label(this, "Label2(2)", QStringLiteral("Skręcanie"), kLewy, kSkret);
    Label2[2]->setFont(bold);
    Label2[2]->adjustSize();
    Label1[2] =
        caption_label(this, "Label1(2)", QStringLiteral("Długość wybocz. skrętnego [mm]"), 1260, kSkret);
    Text1[2] = named(new QLineEdit(QStringLiteral("3000"), this), QStringLiteral("Text1(2)"), 4020,
                     kSkret - 45, 1215, 315);
    numeric(Text1[2]);
    Label3[2] =
        caption_label(this, "Label3(2)", QString::fromStdString(ui::symbol_font_text("m =")), 5445, kSkret);
    Text2[2] = named(new QLineEdit(this), QStringLiteral("Text2(2)"), 5955, kSkret - 45, 1215, 315);
    Text2[2]->setToolTip(QStringLiteral("wg PN Zał.1 p.3.2 dla podparcia widełkowego można przyjąć 1.0"));
    // The colour is set both through set_text_colour and in the palette's Text role, which is the
    // role line edits draw typed text in. All five controls start hidden until Form_Load decides.
    for (QWidget* w : {static_cast<QWidget*>(Label2[2]), static_cast<QWidget*>(Label1[2]),
                       static_cast<QWidget*>(Label3[2]), static_cast<QWidget*>(Text1[2]),
                       static_cast<QWidget*>(Text2[2])}) {
        section::set_text_colour(w, red);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, red);
        w->setPalette(p);
        w->hide();
    }

    // OK ends at 8640 + 1575 = 10215, leaving 120 before Cancel at 10335. Both buttons share the
    // torsional row's band.
    cmdOK =
        named(new QPushButton(QStringLiteral("O&K"), this), QStringLiteral("cmdOK"), 8640, 4680, 1575, 495);
    cmdOK->setToolTip(QStringLiteral("Kontynuacja..."));
    cmdCancel = named(new QPushButton(QStringLiteral("&Anuluj"), this), QStringLiteral("cmdCancel"), 10335,
                      4680, 1575, 495);
}

}  // namespace dialogs
