// Every file the application's core reads, damaged every way a file can be: a folder, a pipe or a
// link to /dev/zero in its place, over the size limit, empty, one huge line, bytes that are no
// text, cut short. The reading procedure returns at once, tells the user which file it could not
// use (unless the damage leaves what the reader needs, as a cut status file still holding its
// "0"), and leaves every file of the folder as it was; a damaged configuration or kept section,
// which the program writes over on exit, gets a copy beside it holding its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/core/configuration.h"
#include "app/core/engine_results.h"
#include "app/core/handover_files.h"
#include "app/core/katalog.h"
#include "app/core/kept_section.h"
#include "app/core/program_files.h"
#include "app/core/start.h"
#include "app/core/stepped_column_table.h"
#include "app/core/tests/program_folder.h"
#include "exchange/file_names.h"
#include "support/input_file.h"
#include "support/testing/damaged_file.h"

namespace {

namespace fs = std::filesystem;
using support::testing::Damage;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A handed-over member: a rolled IPE section, buckling data, one force set.
constexpr const char* kMember =
    "S-1\r\n1,1,3,7,-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n1\r\n-10,0,0,0,0,0,0\r\n-111\r\n";

std::string par_text() {
    std::string text = "WLASNOSCI PRZEKROJU\r\n";
    for (int k = 1; k <= 29; ++k) text += "1.000     w" + std::to_string(k) + "\r\n";
    return text;
}

// Kastrel.MS3 of that member: 16 lines, slots 1 to 4 and twelve empty ones.
std::string ms3_text() {
    std::string text = "1.00\r\n1.00\r\n3.00\r\n7.00\r\n";
    for (int i = 5; i <= 16; ++i) text += "0.00\r\n";
    return text;
}

class DamagedFiles : public ::testing::Test, protected core_test::ProgramFolder {
protected:
    void SetUp() override { folder.lay_out_from_build(); }

    // What a reading told the user: its failure and every message shown.
    std::string told(const std::string& failure) const {
        std::string all = failure;
        for (const auto& m : services.messages) all += "\n" + m.text;
        return all;
    }
};

// A window's settings file read through core::read_user_settings by a reader that takes its sound
// content alone; the failure is what the reading returned where the file was read as sound.
std::string read_window_settings(core::Context& c, const std::string& name, const std::string& sound) {
    const auto only_sound = [&](std::string_view text) {
        if (text == sound) return core::UserFileReading<int>{1, {}};
        return core::UserFileReading<int>{std::nullopt, "Plik " + name + " nie jest taki, jaki zapisano."};
    };
    return core::read_user_settings(c, name, only_sound, "Przyjęto wartości domyślne.") ? "read as sound"
                                                                                        : "";
}

struct Reader {
    std::string file;   // the name in the folder
    const char* named;  // how the message names it
    std::string sound;  // what the file holds before the damage; empty: as shipped
    std::function<std::string(core::QV11&, core::Context&)> read;  // the failure it returns
    std::vector<Damage> taken = {};                                // damages that leave what the reader needs
};

TEST_F(DamagedFiles, EveryReaderTellsWhichFileAndLosesNothing) {
    const auto text_of = [](const core::StepResult& r) { return r ? r->text : std::string(); };
    const auto index = core::read_catalogue_index(folder.path());
    ASSERT_TRUE(index);
    const core::PoczatkiRodzin starts = *index;
    const auto knro_rows = static_cast<int>(lines("KNRO.WAL").size()) - 2;
    const std::vector<Damage> content = {Damage::empty, Damage::huge_line, Damage::invalid_bytes,
                                         Damage::truncated};

    const std::vector<Reader> readers = {
        {"Kastrel.MS0",
         "Kastrel.MS0",
         "",
         [&](auto& q, auto& c) { return text_of(core::read_run_mode(q, c.program_dir)); },
         {Damage::truncated}},  // "0" of "0\r\n" is the whole run mode
        {"Katalog.WAL", "Katalog.WAL", "",
         [&](auto& q, auto& c) { return text_of(core::Czytaj_katalog(q, c.program_dir)); }},
        {"DNOR.WAL", "dnor.wal", "",
         [&](auto&, auto& c) {
             const auto r = core::Lista_wal(c.program_dir, "dnor", "", 20);
             return r ? std::string() : r.failure().text;
         }},
        // The families at the ends of the combined files, which a cut file loses.
        {"DHin.WAL", "DHin.WAL", "",
         [&](auto&, auto& c) {
             const auto r = core::Lista_dhin(c.program_dir, starts, "dthd", "", 20);
             return r ? std::string() : r.failure().text;
         }},
        {"Krow.WAL", "Krow.WAL", "",
         [&](auto&, auto& c) {
             const auto r = core::Lista_krow(c.program_dir, starts, "kroB", "", 20);
             return r ? std::string() : r.failure().text;
         }},
        {"Cnor.WAL", "Cnor.WAL", "",
         [&](auto&, auto& c) {
             const auto r = core::Lista_cnor(c.program_dir, starts, "cAST", "", 20);
             return r ? std::string() : r.failure().text;
         }},
        {"KNRO.WAL", "knro.wal", "",
         [&](auto&, auto& c) {
             const auto r = core::Wymiary_knro(c.program_dir, knro_rows);
             return r ? std::string() : r.failure().text;
         }},
        {"Tablmi121_2.txt", "Tablmi121_2.txt", "",
         [&](auto&, auto& c) {
             const auto r = core::table_factors(c.program_dir, 18, 1.0, 2.0);
             return r ? std::string() : r.failure();
         }},
        {"qvsys.cfg", "qvsys.cfg", "",
         [&](auto& q, auto& c) {
             core::load_configuration(q, c);
             return std::string();
         }},
        {"qvsys.we2", "qvsys.we2", "",
         [&](auto& q, auto& c) {
             core::Czytaj_we2(q, c);
             return std::string();
         }},
        {"Kastrel.MS1", ".MS1", kMember,
         [&](auto& q, auto& c) {
             q.Tryb_pracy = 1;
             core::Czytaj_MS1(q, c);
             return std::string();
         }},
        {"Kastrel.MS2", ".MS2", std::string("1\r\n") + kMember,
         [&](auto& q, auto& c) {
             q.Tryb_pracy = 2;
             core::Czytaj_MS2(q, c);
             return std::string();
         }},
        {"Kastrel.MS3", "Kastrel.MS3", ms3_text(),
         [&](auto& q, auto& c) { return text_of(core::Zapisz_MS4(q, c)); }},
        {"QVPL.txt", "QVPL.txt", "",
         [&](auto& q, auto& c) { return text_of(core::load_report_texts(q, c.program_dir)); }},
        {"QVGB.txt", "QVGB.txt", "",
         [&](auto& q, auto& c) {
             q.Jezyk_wynikow[1] = 1;
             return text_of(core::load_report_texts(q, c.program_dir));
         }},
        {"QVP2.txt", "QVP2.txt", "",
         [&](auto& q, auto& c) {
             q.Jezyk_wynikow[1] = 2;
             return text_of(core::load_report_texts(q, c.program_dir));
         }},
        {std::string(exchange::kPropertiesFile.disk), "qvsys.par", par_text(),
         [&](auto& q, auto& c) {
             q.Typ_przekroju = "dipe";
             return text_of(core::Czytaj_par(q, c));
         }},
        {std::string(exchange::kStatusFile.disk),
         "qvsys.kom",
         "0\r\n0\r\n",
         [&](auto&, auto& c) {
             core::Czytaj_kom(c);
             return std::string();
         },
         {Damage::truncated}},  // the status line "0" stays
        {std::string(exchange::kPlasticReserveFile.disk), "qvsys.wrp", "1.000  alfapx\r\n1.000  alfapy\r\n",
         [&](auto& q, auto& c) { return text_of(core::Rezerwa_plastyczna(q, c)); }},
        {std::string(exchange::kStabilityFile.disk), "qvsys.STM", "1\r\n1.000\r\n28.48\r\n0.000\r\n0.000\r\n",
         [&](auto&, auto& c) {
             const auto r = core::read_exchange_file(c.program_dir, exchange::kStabilityFile);
             return r ? std::string() : r.failure().text;
         },
         content},  // its reader, not the file's opening, judges the content
        // The beam calculators' settings through the one reading of a window's settings, here with a
        // reader that takes only the sound content (the calculators' own readers are tested with
        // their windows): every damage is named, a file holding bytes kept as a copy.
        {"Belka.cfg", "Belka.cfg", "1\r\n2\r\n6000\r\n0\r\n",
         [&](auto&, auto& c) { return read_window_settings(c, "Belka.cfg", "1\r\n2\r\n6000\r\n0\r\n"); }},
        {"Belkac.cfg", "Belkac.cfg", "1 0\r\n0 0\r\n0 0\r\n0 0\r\n0 0\r\n1 6\r\n",
         [&](auto&, auto& c) {
             return read_window_settings(c, "Belkac.cfg", "1 0\r\n0 0\r\n0 0\r\n0 0\r\n0 0\r\n1 6\r\n");
         }},
    };

    for (const Reader& r : readers) {
        const fs::path path = folder.path() / r.file;
        const std::string sound = r.sound.empty() ? support::read_input_file(path).bytes : r.sound;
        ASSERT_FALSE(sound.empty()) << r.file;
        for (const Damage d : support::testing::kEveryDamage) {
            SCOPED_TRACE(r.file + ", " + support::testing::damage_name(d));
            support::testing::damage_file(path, d, sound);
            const auto before = support::testing::folder_record(folder.path());
            core::QV11 state;
            services.messages.clear();
            const std::string text = told(r.read(state, ctx));
            const bool taken = std::find(r.taken.begin(), r.taken.end(), d) != r.taken.end();
            if (!taken) {
                EXPECT_NE(lower(text).find(lower(r.named)), std::string::npos) << text;
            }

            // Nothing lost or changed; the one entry added is a copy of a damaged file of the user's.
            const auto after = support::testing::folder_record(folder.path());
            for (const auto& [name, what] : before) {
                const auto it = after.find(name);
                ASSERT_NE(it, after.end()) << name;
                EXPECT_EQ(it->second == what, true) << name;
            }
            for (const auto& [name, what] : after) {
                if (before.count(name)) continue;
                EXPECT_EQ(name, r.file + ".bak");
                EXPECT_EQ(what == before.at(r.file), true) << name;
            }
            fs::remove_all(path);
            fs::remove(folder.path() / (r.file + ".bak"));
            write(r.file, sound);
        }
    }
}

}  // namespace
