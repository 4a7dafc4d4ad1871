#include "app/section/qv1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <string>

#include "app/section/qv1_menus.h"
#include "ui/qt/centre_window.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/qt/twips.h"
#include "ui/scripted_services.h"

namespace {

// What a user sees of a control: its caption or text as the window shows it.
QString caption_of(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QVariant caption = b->property("caption");
        return caption.isValid() ? caption.toString() : b->text();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

class QV1Window : public ::testing::Test {
protected:
    QV1Window() { ui::testing::application(); }
    void SetUp() override {
        window_ = std::make_unique<section::QV1>(qv_, ctx_);
        window_->show();
    }
    QWidget* control(const char* name) { return window_->findChild<QWidget*>(QString::fromUtf8(name)); }

    core::QV11 qv_;
    ui::ScriptedServices services_;
    core::Context ctx_{".", services_};
    std::unique_ptr<section::QV1> window_;
};

struct ControlCase {
    const char* name;
    int left, top, width, height;  // twips; width 0: sizes itself
    bool visible;
    bool enabled;
    const char* caption;
};

TEST_F(QV1Window, ControlsAtTheirPlacesInTheirInitialState) {
    const ControlCase cases[] = {
        {"Label1(0)", 120, 720, 615, 375, true, true, "Stal"},
        {"CmbStal", 120, 1080, 3135, 315, true, true, ""},
        {"Label4", 120, 1440, 0, 0, false, true, "Label4"},
        {"cmbProfil", 120, 2160, 1815, 360, false, true, "cmbProfil"},
        {"chkZebra", 120, 4680, 1695, 375, true, true, "Żebra długie"},
        {"frmStezenia", 120, 6360, 3495, 735, false, true, "Stężenia"},
        {"optSkratow", 1680, 360, 1695, 255, true, true, "Skratowanie"},  // inside frmStezenia
        {"Label2(7)", 2040, 5880, 2000, 495, false, true, "Wymiar 8"},
        {"Text1(1)", 4200, 2160, 855, 420, false, true, "10"},
        {"Text1(12)", 4200, 5760, 855, 420, false, true, "100"},
        {"Picture1(7)", 8520, 120, 900, 900, false, true, ""},
        {"Picture1(8)", 7560, 90, 900, 900, false, true, ""},
        {"Picture3", 5160, 1200, 3975, 2775, true, true, ""},
        {"lblSila(1)", 9480, 1200, 615, 375, true, true, "N [kN]"},
        {"Text1(6)", 10200, 1080, 1095, 420, true, true, "0"},
        {"Text1(10)", 10200, 3000, 1095, 420, false, true, "0"},
        {"chkObcpx", 7320, 4080, 3855, 495, true, false, "Środnik obciążony siłą  skupioną"},
        {"optZammim", 3600, 240, 1935, 735, true, true, "Przekroju osłabionego zamocowaniem mimośrodowym"},
        {"ChkSpawal", 3840, 6600, 3015, 495, true, true, "Naprężenia spawalnicze"},
        {"cmdWlasciwosci", 7320, 6480, 1695, 615, true, true, "Akceptacja przekroju"},
        {"cmdDalej", 9480, 6480, 1695, 615, true, true, "&Dalej..."},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        const QRect expected = ui::twips_rect(c.left, c.top, c.width, c.height);
        EXPECT_EQ(w->pos(), expected.topLeft());
        if (c.width > 0) {
            EXPECT_EQ(w->size(), expected.size());
        }
        EXPECT_EQ(!w->isHidden(), c.visible);
        EXPECT_EQ(w->isEnabled(), c.enabled);
        EXPECT_EQ(caption_of(w).toStdString(), c.caption);
    }
}

TEST_F(QV1Window, DesignValuesOfOptionsAndBoxes) {
    EXPECT_TRUE(window_->optPrzewi->isChecked());
    EXPECT_FALSE(window_->optEle->isChecked() || window_->optPrz->isChecked() ||
                 window_->optOslot->isChecked() || window_->optZammim->isChecked());
    EXPECT_EQ(window_->ChkZebrak->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(window_->ChkSpawal->isChecked());
    for (int i : {0, 2, 3, 4, 5, 11, 12}) EXPECT_EQ(window_->Text1[i]->text(), "100") << i;
    EXPECT_EQ(window_->Text1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(window_->Text1[7]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(window_->Text2->text(), "");
    EXPECT_EQ(window_->lblSila[1]->toolTip(), "Soła podłużna");
    EXPECT_EQ(window_->Text1[6]->toolTip(), "Siła podłużna");
    EXPECT_EQ(window_->chkObcpx->toolTip(), "por. p. 4.2.4 PN");
    EXPECT_EQ(window_->Picture3->toolTip(), "Czerwone strzałki pokazują dodatni kierunek sił");
}

TEST_F(QV1Window, FontsAndColours) {
    EXPECT_DOUBLE_EQ(window_->cmdDalej->font().pointSizeF(), 12.0);
    EXPECT_TRUE(window_->cmdDalej->font().bold());
    EXPECT_TRUE(window_->Text1[0]->font().bold());
    EXPECT_FALSE(window_->Text1[6]->font().bold());
    EXPECT_DOUBLE_EQ(window_->Label2[0]->font().pointSizeF(), 9.75);
    EXPECT_FALSE(window_->Label2[0]->font().bold());
    EXPECT_TRUE(window_->Label1[0]->font().bold());
    EXPECT_DOUBLE_EQ(window_->CmbStal->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(window_->optEle->font().pointSizeF(), 8.25);
    EXPECT_EQ(window_->Label3->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(window_->Label3->font().pointSizeF(), 12.0);

    const QImage shot = window_->grab().toImage();
    // The working area is light green; the picture buttons' drawing area grey.
    const QPoint in_area = window_->centralWidget()->mapTo(window_.get(), QPoint(3, 3));
    EXPECT_EQ(shot.pixelColor(in_area), QColor(128, 255, 128));
    EXPECT_EQ(window_->Picture1[0]->image().pixelColor(5, 5), QColor(192, 192, 192));
    if (const char* path = std::getenv("KASTREL_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(QString::fromUtf8(path)));
    }
}

// The room an option's or check box's style leaves for its caption beside the indicator.
QRect caption_room(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement room =
        qobject_cast<QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(room, &option, &button);
}

// Every option and check box shows its whole caption (each line as wrapped, in the window's font)
// within that room, and the four check options lie side by side without covering one another.
TEST_F(QV1Window, EveryCaptionFitsItsControl) {
    int checked = 0;
    for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
        SCOPED_TRACE(b->objectName().toStdString());
        const QRect room = caption_room(*b);
        const QRect text = QFontMetrics(b->font()).boundingRect(
            QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextShowMnemonic, b->text());
        EXPECT_LE(text.width(), room.width()) << b->text().toStdString();
        EXPECT_LE(text.height(), room.height()) << b->text().toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 8);
    const QRadioButton* const kinds[] = {window_->optEle, window_->optPrz, window_->optOslot,
                                         window_->optZammim};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_FALSE(kinds[i]->geometry().intersects(kinds[j]->geometry()))
                << kinds[i]->objectName().toStdString() << " " << kinds[j]->objectName().toStdString();
}

TEST_F(QV1Window, FixedSizeWithoutTitleBarButtons) {
    EXPECT_EQ(window_->centralWidget()->size(), ui::twips_size(11400, 7410));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(window_->windowTitle(), " ");
}

TEST_F(QV1Window, MenuTree) {
    QStringList bar;
    for (QAction* a : window_->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Konfiguracja", "&Przekrój", "&Mini Statyka", "Pomoc", "Konie&c"}));
    int items = 0;
    for (const section::PozycjaMenu& p : section::qv1_menu_items()) {
        const QString name = QString::fromUtf8(p.nazwa.data(), static_cast<int>(p.nazwa.size()));
        QAction* a = window_->menu_item(name);
        ASSERT_NE(a, nullptr) << p.nazwa;
        EXPECT_EQ(a->text().toStdString(), std::string(p.podpis));
        ++items;
    }
    EXPECT_EQ(items, 59);
    // 17 I-section families, 5 channels, 5 tees, 4 angles and the ASTM note.
    EXPECT_EQ(window_->menu("mnuDwuteo")->actions().size(), 17);
    EXPECT_EQ(window_->menu("mnuCeown")->actions().size(), 5);
    EXPECT_EQ(window_->menu("mnuTeowy")->actions().size(), 5);
    EXPECT_EQ(window_->menu("mnuKatown")->actions().size(), 5);
    EXPECT_EQ(window_->menu("mnuwrokr")->actions().size(), 2);
    EXPECT_FALSE(window_->menu_item("mnuDysk")->isEnabled());
    EXPECT_FALSE(window_->menu_item("mnuWywolanie")->isEnabled());
    EXPECT_TRUE(window_->menu_item("mnuHEB")->isEnabled());
    EXPECT_EQ(window_->menu_item("mnuwrur")->text(), "z 3  rur");
    EXPECT_EQ(window_->menu_item("mnuHEB")->parent(), window_->menu("mnuDwuteo"));
}

TEST(CentrujForme, CentresOnTheWholeScreenWithoutClamping) {
    EXPECT_EQ(ui::centred_position({760, 494}, {1024, 768}), QPoint(132, 137));
    EXPECT_EQ(ui::centred_position({761, 495}, {1024, 768}), QPoint(132, 137));  // 131.5 → 132
    EXPECT_EQ(ui::centred_position({1200, 900}, {1024, 768}), QPoint(-88, -66));
}

TEST_F(QV1Window, CentredOnItsScreen) {
    ui::Centruj_forme(*window_);
    const QRect screen = window_->screen()->geometry();
    const QRect frame = window_->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

}  // namespace
