#include "ui/qt/qt_services.h"

#include <gtest/gtest.h>

namespace {

TEST(QtServices, ToolkitFilterBecomesQtFilter) {
    EXPECT_EQ(ui::qt_filter_from_toolkit("Dokument (*.docx)|*.docx|Tekst|*.txt"),
              "Dokument (*.docx);;Tekst (*.txt)");
}

}  // namespace
