// The layout of frmEdytor: controls, captions and places, apart from the handlers.
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "limits_editor/frm_edytor.h"
#include "ui/qt/image_file.h"
#include "ui/qt/twips.h"

namespace limits_editor {

namespace {

using ui::twips_to_pixels;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(ui::twips_rect(left, top, width, height));
}

// "MS Sans Serif" 9.75 pt; where it is missing, a sans serif one pixel smaller, so the
// captions fit the places laid out for the narrower original face.
QFont form_font() {
    QFont font;
    font.setFamilies({"MS Sans Serif"});
    if (QFontInfo(font).family() == "MS Sans Serif") {
        font.setPointSizeF(9.75);
    } else {
        font.setFamilies({"Liberation Sans", "Arial", "Sans Serif"});
        font.setPixelSize(12);
    }
    return font;
}

QPushButton* button(QWidget* parent, const char* caption, const char* tip, int left, int width) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setFont(form_font());
    b->setToolTip(QString::fromUtf8(tip));
    place(b, left, 5040, width, 615);
    return b;
}

QLabel* label(QWidget* parent, const char* caption) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setFont(form_font());
    return l;
}

}  // namespace

void frmEdytor::build_layout() {
    setWindowTitle(QString::fromUtf8("Edytor ograniczeń wymiarów dla Kastrela 2007"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twips_size(8130, 5850));

    Label4[0] =
        label(this,
              "To okno pozwala na obejrzenie i modyfikację niektórych ograniczeń wymiarowych programu "
              "Kastrel 2007, tzn. zmianę minimalnych i maksymalnych wymiarów dopuszczanych przez program. ");
    Label4[1] = label(this,
                      "Uwaga: to samo ograniczenie (np. grubości środnika lub wysokości profilu) bywa "
                      "wykorzystywane przez program kilkakrotnie, dla różnych profili.");
    place(Label4[0], 120, 120, 7815, 735);
    place(Label4[1], 120, 960, 6015, 735);
    QPalette blue = Label4[1]->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label4[1]->setPalette(blue);
    for (auto* l : Label4) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    icbProfil = new QComboBox(this);
    place(icbProfil, 120, 1800, 5655, 375);
    icbProfil->setIconSize(QSize(80, 21));
    icbProfil->setPlaceholderText(QString::fromUtf8("Wybierz grupę profili"));
    for (int g = 1; g <= kGroupCount; ++g) {
        const QImage icon = ui::load_image(program_folder_, group_icon_file_name(g), services_);
        icbProfil->addItem(QIcon(QPixmap::fromImage(icon)),
                           QString::fromUtf8(profile_groups()[static_cast<size_t>(g - 1)].text));
    }
    icbProfil->setCurrentIndex(-1);

    Label2 = label(this, "Min.");
    Label3 = label(this, "Max.");
    Label2->move(twips_to_pixels(3960), twips_to_pixels(2160));
    Label3->move(twips_to_pixels(5040), twips_to_pixels(2160));
    Label2->adjustSize();
    Label3->adjustSize();

    for (int r = 0; r < kMaxRows; ++r) {
        const int top = 2520 + 480 * r;
        Label1[r] = label(this, ("Wymiar" + std::to_string(r + 1)).c_str());
        place(Label1[r], 120, top, 3375, 255);
        Text1[r] = new QLineEdit(this);
        place(Text1[r], 3840, top, 855, 285);
        Text2[r] = new QLineEdit(this);
        place(Text2[r], 5040, top, 735, 285);
    }

    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new QLabel(this);
        Picture1[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Picture1[i]->setLineWidth(2);
        Picture1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    place(Picture1[0], 6360, 840, 1695, 1815);
    place(Picture1[1], 6360, 2760, 1695, 1815);

    cmdAkceptuj = button(this, "&Akceptuj", "Zapamiętanie wyświetlonych ograniczeń jako nowe", 120, 1335);
    cmdPrzywroc =
        button(this, "Przywróć poprzednie",
               "Przywrócenie wszystkich ograniczeń, które były przed uruchomieniem programu", 1800, 1815);
    cmdOryginal =
        button(this, "Przywróć &Oryginalne", "Przywrócenie wszystkich oryginalnych ograniczeń", 3960, 2055);
    cmdKoniec = button(this, "&Koniec (Zapamiętaj)",
                       "Zapisanie na dysku wszystkich ewentualnych zmian i wyjście z programu.", 6360, 1695);
    cmdAkceptuj->setEnabled(false);
    cmdPrzywroc->setEnabled(false);

    // Tab order as the controls stand on the form.
    setTabOrder(icbProfil, Text1[0]);
    for (int r = 0; r < kMaxRows; ++r) {
        setTabOrder(Text1[r], Text2[r]);
        if (r + 1 < kMaxRows) setTabOrder(Text2[r], Text1[r + 1]);
    }
    setTabOrder(Text2[kMaxRows - 1], cmdAkceptuj);
}

}  // namespace limits_editor
