// The real start procedure over a program folder one of whose start-up files is damaged every way
// a file can be (a folder, a pipe or a link to /dev/zero in its place, over the size limit, empty,
// one huge line, bytes that are no text, cut short). The program never ends abnormally: a file
// without which it cannot start stops it with one message naming the file; any other leaves it
// running with a message naming the file. No file of the folder is lost or changed by the start,
// and the exit writes over a damaged configuration or kept section only once a copy of its bytes
// is kept beside it.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <map>

#include "app/beam_multi/belkac_cfg.h"
#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/tests/program_session.h"
#include "support/input_file.h"
#include "support/testing/damaged_file.h"
#include "ui/qt/tests/qt_app.h"

namespace {

namespace fs = std::filesystem;
using app_testing::member_record;
using app_testing::Sesja;
using support::testing::Damage;

class DamagedStart : public app_testing::ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");  // the main window alone after start
    }
};

struct StartFile {
    const char* file;
    const char* named;               // how the messages name it
    int run_mode;                    // the run mode that makes the start read it
    bool stops;                      // the start cannot go on without it
    std::vector<Damage> taken = {};  // damages that leave what the start needs
};

std::string all_messages(const Sesja& s) {
    std::string all;
    for (const auto& m : s.services.messages) all += m.text + "\n";
    return all;
}

TEST_F(DamagedStart, TellsWhichFileKeepsRunningOrStopsAndLosesNothing) {
    const std::string member = member_record("1,1,5,1", "-10,0,0,0,0,0,0");
    const StartFile files[] = {
        {"Kastrel.MS0", "Kastrel.MS0", 0, true, {Damage::truncated}},  // "0" is the whole run mode
        {"Katalog.WAL", "Katalog.WAL", 0, true},
        {"qvsys.cfg", "qvsys.cfg", 0, false},
        {"qvsys.we2", "qvsys.we2", 0, false},
        {"Kastrel.MS1", ".MS1", 1, false},
        {"Kastrel.MS2", ".MS2", 2, false},
        {"QVPL.txt", "QVPL.txt", 0, true},
    };
    for (const StartFile& f : files) {
        const fs::path path = folder_.path() / f.file;
        std::string sound = f.run_mode == 1 ? member : f.run_mode == 2 ? "1\r\n" + member : std::string();
        if (sound.empty()) sound = support::read_input_file(path).bytes;
        ASSERT_FALSE(sound.empty()) << f.file;
        for (const Damage d : support::testing::kEveryDamage) {
            SCOPED_TRACE(std::string(f.file) + ", " + support::testing::damage_name(d));
            if (f.run_mode > 0) run_mode(f.run_mode);
            support::testing::damage_file(path, d, sound);
            const auto before = support::testing::folder_record(folder_.path());
            auto s = start_session();
            const bool taken = std::find(f.taken.begin(), f.taken.end(), d) != f.taken.end();
            EXPECT_EQ(s->uruchomiony, !f.stops || taken);
            if (!taken) {
                EXPECT_NE(all_messages(*s).find(f.named), std::string::npos) << all_messages(*s);
            }
            if (f.stops && !taken) {
                ASSERT_EQ(s->services.messages.size(), 1u);
                EXPECT_EQ(s->services.messages[0].style, ui::vbCritical);
            }
            // The start changes nothing that was there; it may add the rib file, the section as
            // received (run mode 1) and the copy of a damaged file.
            const auto after_start = support::testing::folder_record(folder_.path());
            for (const auto& [name, what] : before) {
                ASSERT_TRUE(after_start.count(name)) << name;
                EXPECT_TRUE(after_start.at(name) == what) << name;
            }
            const std::string copy = std::string(f.file) + ".bak";
            if (after_start.count(copy)) {
                EXPECT_TRUE(after_start.at(copy) == before.at(f.file));
            }

            // A normal exit where the start went on: the run mode goes back to 0 and the configuration
            // and kept section are written, never over the user's bytes without their copy.
            if (s->uruchomiony && s->okna.QV1) {
                QSignalSpy koniec(s->okna.QV1.get(), &section::QV1::koniec_programu);
                s->okna.QV1->menu_item(QStringLiteral("mnuKoniec"))->trigger();
                const auto after_exit = support::testing::folder_record(folder_.path());
                for (const auto& [name, what] : before) {
                    const bool written = koniec.count() == 1 && (name == "qvsys.cfg" || name == "qvsys.we2" ||
                                                                 name == "Kastrel.MS0");
                    // A damaged file of the user's that held bytes is kept as a copy before it is written
                    // over.
                    if (written && name == f.file && name != "Kastrel.MS0" &&
                        what.rfind("file of ", 0) == 0 && d != Damage::empty) {
                        ASSERT_TRUE(after_exit.count(copy)) << name;
                        EXPECT_TRUE(after_exit.at(copy) == what) << copy;
                    }
                    if (written) continue;
                    ASSERT_TRUE(after_exit.count(name)) << name;
                    EXPECT_TRUE(after_exit.at(name) == what) << name;
                }
            }
            s.reset();
            fs::remove_all(path);
            fs::remove(folder_.path() / copy);
            write_file(f.file, sound);
            run_mode(0);
        }
    }
}

// The beam calculators' settings, read each time their data window opens, damaged every way a file
// can be: the file is named in one message, the window opens with its sound defaults, and while it
// is open nothing of the folder changes but for a copy of a file that holds bytes. Its exit button
// writes the settings over a damaged file only with that copy kept beside it, and says so where it
// cannot write them (a folder in the file's place).
TEST_F(DamagedStart, BeamSettingsDamagedAreNamedKeptAndTheWindowsOpen) {
    struct Settings {
        const char* file;
        const char* menu;
        const char* sound;
    };
    const Settings beams[] = {
        {"Belka.cfg", "mnuBelka1", "1\r\n1\r\n6000\r\n0\r\n"},
        {"Belkac.cfg", "mnuBelkaW",
         " 1            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            2.500\r\n"
         " 4            5.000\r\n 1            8.000\r\n"},
    };
    for (const Settings& b : beams) {
        for (const Damage d : support::testing::kEveryDamage) {
            SCOPED_TRACE(std::string(b.file) + ", " + support::testing::damage_name(d));
            support::testing::damage_file(folder_.path() / b.file, d, b.sound);
            auto s = start_session();
            ASSERT_TRUE(s->uruchomiony);
            const auto before = support::testing::folder_record(folder_.path());
            std::map<std::string, std::string> while_open;
            ui::testing::when_idle([&] {
                auto* okno = QApplication::activeModalWidget();
                ASSERT_NE(okno, nullptr);
                while_open = support::testing::folder_record(folder_.path());
                if (auto* belka = qobject_cast<beam_single::Belka_dane*>(okno)) belka->cmdExit->click();
                if (auto* belkac = qobject_cast<beam_multi::Belkac_dane*>(okno)) belkac->cmdExit->click();
            });
            s->okna.QV1->menu_item(QString::fromUtf8(b.menu))->trigger();
            ASSERT_FALSE(s->services.messages.empty());
            EXPECT_NE(s->services.messages[0].text.find(b.file), std::string::npos)
                << s->services.messages[0].text;
            EXPECT_EQ(s->okna.belka.dane.Podpora_lewa, 0);
            EXPECT_EQ(s->okna.belkac.belka.wezly.L(), beam_multi::domyslna_tablica().L());

            const std::string copy = std::string(b.file) + ".bak";
            const bool bytes = d == Damage::too_large || d == Damage::huge_line ||
                               d == Damage::invalid_bytes || d == Damage::truncated;
            for (const auto& [name, what] : while_open) {
                if (name == copy) continue;
                ASSERT_TRUE(before.count(name)) << name;
                EXPECT_TRUE(before.at(name) == what) << name;
            }
            ASSERT_EQ(while_open.count(copy), bytes ? 1u : 0u);
            if (bytes) {
                EXPECT_TRUE(while_open.at(copy) == before.at(b.file));
            }

            // The window's defaults written (a pipe or a link to a device replaced, as the exit of
            // the program replaces them in qvsys.cfg), or a second message that they were not.
            const auto after = support::testing::folder_record(folder_.path());
            if (after.at(b.file).rfind("file of ", 0) == 0) {
                EXPECT_EQ(s->services.messages.size(), 1u);
            } else {
                EXPECT_NE(d, Damage::empty);
                EXPECT_FALSE(bytes);
                ASSERT_EQ(s->services.messages.size(), 2u);
                EXPECT_NE(s->services.messages[1].text.find("Nie można zapisać pliku"), std::string::npos)
                    << s->services.messages[1].text;
                EXPECT_TRUE(after.at(b.file) == before.at(b.file));
            }
            if (bytes) {
                EXPECT_TRUE(after.at(copy) == before.at(b.file));
            }
            s.reset();
            fs::remove_all(folder_.path() / b.file);
            fs::remove(folder_.path() / copy);
        }
    }
}

}  // namespace
