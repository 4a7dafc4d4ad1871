#pragma once
// A program folder for the drawing tests: the test catalogues copied into a fresh temporary
// folder, a qvsys.par written where a case needs one, and the drawing's input for a section
// type and its parameter slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/drawing/drawing_input.h"
#include "support/testing/program_folder.h"

namespace drawing::testing {

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { dir.copy_from(TEST_DATA_DIR); }

    // qvsys.par with the title, then lines 2..30 each "0.000 label" except the given ones.
    void par(const std::vector<std::pair<int, std::string>>& values, int lines = 30) {
        std::ofstream out(dir.path() / "qvsys.par", std::ios::binary);
        out << "TYTUL\r\n";
        for (int n = 2; n <= lines; ++n) {
            std::string v = "0.000";
            for (const auto& [k, text] : values)
                if (k == n) v = text;
            out << v << "        wartosc\r\n";
        }
    }

    DaneRysunku section_input(const std::string& kod, std::vector<std::pair<int, double>> sloty,
                              int grupa = 3) const {
        DaneRysunku d;
        d.Typ_przekroju = kod;
        d.program_dir = dir.path();
        d.Grupa_przekroju = grupa;
        for (const auto& [k, v] : sloty) d.Przekroj[static_cast<size_t>(k)] = v;
        return d;
    }

    support::testing::ProgramFolder dir;
};

}  // namespace drawing::testing
