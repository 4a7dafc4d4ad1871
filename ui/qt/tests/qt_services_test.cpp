#include "ui/qt/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <string>
#include <vector>

#include "ui/qt/qt_translations.h"
#include "ui/qt/tests/qt_app.h"

namespace {

TEST(QtServices, ToolkitFilterBecomesQtFilter) {
    EXPECT_EQ(ui::qt_filter_from_toolkit("Dokument (*.docx)|*.docx|Tekst|*.txt"),
              "Dokument (*.docx);;Tekst (*.txt)");
}

// A window nobody registered answers that it is not in this version yet, opened either way; a
// registered one is shown by its own function.
TEST(QtServices, WindowNotYetBuiltSaysSo) {
    ui::testing::application();
    ui::QtServices s;
    std::vector<std::string> said;
    const auto answer = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said.push_back(box->text().toStdString());
                box->accept();
            }
        });
    };
    answer();
    EXPECT_FALSE(s.show_modeless("GZ4"));
    answer();
    EXPECT_FALSE(s.show_modal("GW1"));
    EXPECT_EQ(said, (std::vector<std::string>{"Okno GZ4 nie jest jeszcze dostępne w tej wersji programu.",
                                              "Okno GW1 nie jest jeszcze dostępne w tej wersji programu."}));
    int shown = 0;
    s.register_window("GZ4", [&] { ++shown; });
    EXPECT_TRUE(s.show_modeless("GZ4"));
    EXPECT_EQ(shown, 1);
}

// The task-name box: over the window the user works in, its box stopping at the characters kept;
// the toolkit's buttons in Polish once its translations are installed.
TEST(QtServices, InputBoxOverTheActiveWindowInPolish) {
    QApplication& app = ui::testing::application();
    QTranslator* polski = ui::install_polish_translations(app);
    ASSERT_NE(polski, nullptr) << "qt6-translations-l10n (scripts/install-deps)";
    QWidget okno;
    okno.setGeometry(300, 200, 600, 400);
    okno.show();
    QApplication::setActiveWindow(&okno);
    ui::QtServices s;
    QWidget* rodzic = nullptr;
    int najwiecej = -1;
    QStringList przyciski;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        rodzic = box->parentWidget();
        if (auto* pole = box->findChild<QLineEdit*>()) najwiecej = pole->maxLength();
        for (QPushButton* b : box->findChildren<QPushButton*>())
            przyciski << b->text().remove(QLatin1Char('&'));
        box->reject();
    });
    EXPECT_FALSE(s.input_box("Podaj nazwę zadania", "Kastrel 2007", "", -1, -1, 22));
    EXPECT_EQ(rodzic, &okno);
    EXPECT_EQ(najwiecej, 22);
    EXPECT_TRUE(przyciski.contains(QStringLiteral("Anuluj"))) << przyciski.join(',').toStdString();
    QCoreApplication::removeTranslator(polski);
    delete polski;
}

}  // namespace
