#pragma once
// A program folder, the shared state and the context for the page tests, and a reader of the
// plot-command lines the page writer produced.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/beam_single/beam_printout.h"
#include "app/beam_single/computation.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/testing/working_directory.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"
#include "ui/scripted_services.h"

namespace beam_test {

// One plot command: the record and, for a text or a picture, the line after it.
struct Zapis {
    std::string rekord;
    std::optional<std::string> tekst;
};

inline std::vector<Zapis> zapisy(const std::string& scratch) {
    std::istringstream in(scratch);
    const auto linie = support::read_lines(in);
    std::vector<Zapis> out;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        Zapis z{linie[i], std::nullopt};
        if ((z.rekord.rfind("3,", 0) == 0 || z.rekord.rfind("5,", 0) == 0) && i + 1 < linie.size())
            z.tekst = linie[++i];
        out.push_back(z);
    }
    return out;
}

// The comma-separated fields of a record.
inline std::vector<std::string> pola(const std::string& rekord) {
    std::vector<std::string> f;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = rekord.find(',', start);
        f.push_back(rekord.substr(start, comma - start));
        if (comma == std::string::npos) return f;
        start = comma + 1;
    }
}

using support::testing::KeepWorkingDirectory;

class PageTest : public ::testing::Test {
protected:
    PageTest() {
        qv.Teksty[54] = "Strona ";
        qv.Teksty[68] = "KASTREL 2007";
        qv.Teksty[69] = " - statyka";
        qv.Tytul_projektu = "Hala magazynowa";
        qv.Tytul_programu = "Kastrel 2007";
        // The report's task name, which a beam page never takes.
        qv.Nazwa_zadania = "Raport R-1";
        qv.Naglowek[7] = qv.Nazwa_zadania;
        qv.Numer_strony = 1;
        now.tm_year = 2024 - 1900;
        now.tm_mon = 2;
        now.tm_mday = 5;
        now.tm_hour = 14;
        now.tm_min = 7;
    }

    // The page of a computed beam.
    std::vector<Zapis> strona(const beam_single::BeamData& d) {
        const auto r = beam_single::oblicz(d, qv.Tytul_programu);
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.failure().komunikat.text);
        std::ostringstream out;
        if (r.ok()) beam_single::pisz_strone_belki(out, r.value(), nazwa_zadania, qv, ctx, now);
        return zapisy(out.str());
    }

    support::TempFolder folder;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services, support::Locale::comma()};
    core::QV11 qv;
    std::string nazwa_zadania = "Belka B-1";  // the calculator's own
    std::tm now{};
};

}  // namespace beam_test
