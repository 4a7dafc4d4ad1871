#include "ui/qt/name_completion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/qt/tests/qt_app.h"

namespace {

// An editable list in a window the user types into (inline completion works while its box has
// the focus); `whole_names` are the names the list knows whole.
struct ListaDoWpisania {
    explicit ListaDoWpisania(std::vector<std::string> whole_names = {}) {
        lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("HEB 1000"), QStringLiteral("HEB 100"), QStringLiteral("HEB 120")});
        if (!whole_names.empty())
            ui::complete_partial_names_only(
                *lista, [whole_names](const std::vector<std::string>& wpisy, std::string_view tekst) {
                    EXPECT_EQ(wpisy.size(), 3u);
                    return std::find(whole_names.begin(), whole_names.end(), tekst) != whole_names.end();
                });
        okno.show();
        QApplication::setActiveWindow(&okno);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        lista->lineEdit()->setFocus();
    }
    std::string type(const char* tekst) {
        lista->lineEdit()->selectAll();
        QTest::keyClicks(lista->lineEdit(), QString::fromUtf8(tekst));
        return lista->lineEdit()->text().toStdString();
    }
    QApplication& app = ui::testing::application();  // before the window
    QWidget okno;
    QComboBox* lista = nullptr;
};

// The list's own completion turns "HEB 100", a whole name, into the entry before it that it
// begins, "HEB 1000"; with the names known whole it stays as typed, and a part of a name is still
// completed to the first entry it begins, letter case aside.
TEST(CompletePartialNamesOnly, AWholeNameStaysAsTyped) {
    struct Case {
        const char* wpisany;
        const char* wlasna;  // the list's own completion
        const char* nasza;
    };
    const Case cases[] = {
        {"HEB 100", "HEB 1000", "HEB 100"},
        {"HEB 12", "HEB 120", "HEB 120"},
        {"heb 10", "heb 1000", "heb 1000"},
        {"HEB 2", "HEB 2", "HEB 2"},
    };
    // One list at a time: only the list whose box has the focus completes.
    {
        ListaDoWpisania wlasna;
        for (const Case& c : cases) EXPECT_EQ(wlasna.type(c.wpisany), c.wlasna) << c.wpisany;
    }
    ListaDoWpisania nasza({"HEB 1000", "HEB 100", "HEB 120"});
    for (const Case& c : cases) EXPECT_EQ(nasza.type(c.wpisany), c.nasza) << c.wpisany;
}

}  // namespace
