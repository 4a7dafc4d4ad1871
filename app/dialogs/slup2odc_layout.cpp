// Slup2odc: the controls at their places (twips) and in their initial states.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/slup2odc_window.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/symbol_font.h"
#include "ui/qt/twips.h"

namespace dialogs {
namespace {

// Fixed client size in twips; setFixedSize converts it, and the edge frame is then sized from the
// resulting width and height.
constexpr int kSzerokoscOkna = 6945;
constexpr int kWysokoscOkna = 3840;
constexpr int kOpisy = 2460;  // the captions of a segment's boxes
constexpr int kPola = 4620;   // its boxes
// Left edge of the unit captions, past the boxes: 4620 + 1575 = 6195, leaving a 105-twip gap.
constexpr int kJednostki = 6300;
// The lower block starts 1545 twips below the upper one; its last caption then sits at 1695 + 1155
// = 2850, above the buttons at 3210.
constexpr std::array<int, 2> kOdcinki{150, 1695};  // top of each segment's block

// Creates the caption through caption_label with an empty name, then gives it the indexed object
// name so the two segments' labels differ.
QLabel* label(QWidget* parent, const char* name, std::size_t i, const QString& text, int left, int top) {
    QLabel* l = caption_label(parent, "", text, left, top);
    l->setObjectName(indexed(name, i));
    return l;
}

// Every box shares the left edge kPola and the size 1575×315 twips; only its top varies.
QLineEdit* box(QWidget* parent, const char* name, std::size_t i, int top) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(indexed(name, i));
    return ui::place(b, kPola, top, 1575, 315);
}

}  // namespace

void Slup2odc::build_controls() {
    // Borderless: the window draws its own edge.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ui::twips_size(kSzerokoscOkna, kWysokoscOkna));
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame's geometry is taken after setFixedSize, so it covers the whole fixed window.
    edge->setGeometry(0, 0, width(), height());

    Picture1 = picture_box(this, "Picture1", 120, 150, 2130, 3480);

    constexpr std::array<const char*, 2> kNaglowki{"Odcinek górny:", "Odcinek dolny:"};
    for (std::size_t i = 0; i < 2; ++i) {
        const int top = kOdcinki[i];
        // Bold header; Form_Load later replaces its text and calls adjustSize so the new text
        // fits.
        Label5[i] = label(this, "Label5", i, QString::fromUtf8(kNaglowki[i]), kOpisy, top);
        Label5[i]->setFont(section::window_font(9.75, true));
        Label1[i] = label(this, "Label1", i, QStringLiteral("Długość "), kOpisy, top + 375);
        // Each box top is 45 twips above its caption's top, on all three rows, which are 390 twips
        // apart.
        Text1[i] = box(this, "Text1", i, top + 330);
        Label2[i] = label(this, "Label2", i, QStringLiteral("mm"), kJednostki, top + 375);
        Label3[i] = label(this, "Label3", i, QStringLiteral("Moment bezwładności "), kOpisy, top + 765);
        Text2[i] = box(this, "Text2", i, top + 720);
        Label4[i] = label(this, "Label4", i, QStringLiteral("cm4"), kJednostki, top + 765);
        Label6[i] = label(this, "Label6", i, QStringLiteral("Siła podłużna"), kOpisy, top + 1155);
        Text3[i] = box(this, "Text3", i, top + 1110);
        Label7[i] = label(this, "Label7", i, QStringLiteral("kN"), kJednostki, top + 1155);
    }

    // Picture buttons on the form; here captions with what they do.
    cmdWroc = new QPushButton(QStringLiteral("<< Powrót"), this);
    cmdWroc->setObjectName(QStringLiteral("cmdWroc"));
    ui::place(cmdWroc, kOpisy, 3210, 1800, 465);
    cmdWroc->setToolTip(QStringLiteral("Powrót do wyboru warunków podparcia"));
    // The caption is built as a std::string with the symbol-font text for "m" appended, then
    // converted.
    cmdOblicz_mi = new QPushButton(QString::fromStdString("Oblicz " + ui::symbol_font_text("m")), this);
    cmdOblicz_mi->setObjectName(QStringLiteral("cmdOblicz_mi"));
    // The compute button lines up with the boxes' column and width, and the back button with the
    // captions.
    ui::place(cmdOblicz_mi, kPola, 3210, 1575, 465);
    cmdOblicz_mi->setToolTip(QStringLiteral("Oblicz współczynnik długości wyboczeniowej"));
}

}  // namespace dialogs
