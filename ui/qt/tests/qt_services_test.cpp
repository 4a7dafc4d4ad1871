#include "ui/qt/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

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
    s.show_modeless("GZ4");
    answer();
    s.show_modal("GW1");
    EXPECT_EQ(said, (std::vector<std::string>{"Okno GZ4 nie jest jeszcze dostępne w tej wersji programu.",
                                              "Okno GW1 nie jest jeszcze dostępne w tej wersji programu."}));
    int shown = 0;
    s.register_window("GZ4", [&] { ++shown; });
    s.show_modeless("GZ4");
    EXPECT_EQ(shown, 1);
}

}  // namespace
