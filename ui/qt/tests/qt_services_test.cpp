#include "ui/qt/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <string>
#include <vector>

#include "support/tests/temp_folder.h"
#include "ui/qt/file_dialog_dates.h"
#include "ui/qt/qt_translations.h"
#include "ui/qt/tests/qt_app.h"

namespace {

TEST(QtServices, ToolkitFilterBecomesQtFilter) {
    EXPECT_EQ(ui::qt_filter_from_toolkit("Dokument (*.docx)|*.docx|Tekst|*.txt"),
              "Dokument (*.docx);;Tekst (*.txt)");
}

// A message box never breaks a number at the blanks that group its digits: those become no-break
// spaces, and every other blank stays a place to break; the text reads the same.
TEST(QtServices, NumbersStayWholeInAMessageBox) {
    const std::string nbsp = "\u00a0";
    struct Case {
        const char *name, *text, *shown;
    };
    const std::string milion = "1" + nbsp + "000" + nbsp + "000";
    const Case cases[] = {
        {"Grouped", "do 1 000 000 kN.", nullptr},
        {"NoNumber", "Podany ciąg znaków nie tworzy liczby", "Podany ciąg znaków nie tworzy liczby"},
        {"NumberBesideWords", "Siła nr 3 poza belką", "Siła nr 3 poza belką"},
        {"BlankAtTheEnds", " 12 ", " 12 "},
        {"TwoBlanks", "12  000", "12  000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::unbroken_numbers(c.text), c.shown ? std::string(c.shown) : "do " + milion + " kN.");
    }
    // The box itself shows the number so.
    ui::testing::application();
    ui::QtServices s;
    std::string shown;
    ui::testing::when_idle([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text().toStdString();
            box->accept();
        }
    });
    s.msg_box("P = 2 000 000 kN");
    EXPECT_EQ(shown, "P = 2" + nbsp + "000" + nbsp + "000 kN");
}

// A window nobody registered answers that it is not in this version yet, opened either way; a
// registered one is shown by its own function.
TEST(QtServices, WindowNotYetBuiltSaysSo) {
    ui::testing::application();
    ui::QtServices s;
    std::vector<std::string> said;
    const auto answer = [&] {
        ui::testing::when_idle([&] {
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
    ui::testing::when_idle([&] {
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

// The file dialogs' list in its detail view: a file's modification date in the Polish short form
// whatever the system's locale (no English month names), in a column wide enough for it.
TEST(QtServices, FileDialogsShowDatesInPolish) {
    ui::testing::application();
    support::TempFolder folder;
    {
        QFile f(QString::fromStdString((folder.path() / "raport.wyn").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1");
        ASSERT_TRUE(f.flush());  // not written at the close, after the date
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2023, 12, 28), QTime(20, 58)), QFileDevice::FileModificationTime));
    }
    ui::QtServices s;
    const ui::FileDialogRequest prosba{"Podaj nazwę pliku tekstowego", "plik wyników (*.wyn)|*.wyn",
                                       folder.path().string(), "", "wyn"};
    for (const bool zapis : {true, false}) {
        SCOPED_TRACE(zapis ? "save" : "open");
        QString data;
        int kolumna = 0, tekst = 0;
        ui::testing::when_idle([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->setViewMode(QFileDialog::Detail);
            auto* widok = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            // The toolkit reads the folder in a thread of its own: the file's row comes when it is read.
            for (int czekano = 0; widok && data.isEmpty() && czekano < 5000; czekano += 20) {
                QTest::qWait(20);
                const QModelIndex korzen = widok->rootIndex();
                for (int w = 0; w < widok->model()->rowCount(korzen); ++w) {
                    const QModelIndex nazwa = widok->model()->index(w, 0, korzen);
                    if (nazwa.data().toString() == QStringLiteral("raport.wyn"))
                        data = nazwa.siblingAtColumn(ui::kDateColumn).data().toString();
                }
            }
            if (widok) {
                kolumna = widok->header()->sectionSize(ui::kDateColumn);
                tekst = widok->fontMetrics().horizontalAdvance(data);
            }
            dialog->reject();
        });
        EXPECT_FALSE(zapis ? s.save_file(prosba) : s.open_file(prosba));
        EXPECT_EQ(data.toStdString(), "28.12.2023 20:58");
        EXPECT_GT(kolumna, tekst);
    }
}

}  // namespace
