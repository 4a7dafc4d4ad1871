// A property of boxes in compression through the section chain (engines run in this process): a
// plate 1 mm wider never lowers the resistance NRc by more than 1 %, in the critical and in the
// limited supercritical state, for every box with plates: the welded box (codes 7, 27; its flange
// plates bf), channels flanges inward (13, 33), channels back to back (14, 34) and two I sections
// (15, 35) under cover plates b. A wider plate adds area and at most lengthens a panel by 1 mm; the
// walls a plate gains or loses as it passes the flange tips hold nothing that a box holds at its
// webs (a plate past the tips once made a box of eight walls, computed in the critical state: two
// C 200 back to back, box 600, plates 751 x 6 gave NRc 1049.6 kN for 2549.0 at 750).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "engines/common/catalogue.h"
#include "exchange/classes_file.h"
#include "exchange/file_names.h"
#include "exchange/forces_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"
#include "exchange/steel_file.h"
#include "support/file_names.h"
#include "tests/engine_fixtures.h"
#include "tests/support/catalogue_flange.h"
#include "tests/support/inprocess_engines.h"
#include "tests/support/member_draw.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {
namespace plate_width {

// A box as qvsys.web carries it and the slot of the plate width that the property widens.
struct Box {
    exchange::SectionFile web;
    int plate_slot = 0;
    std::string what;
};

// A plate thickness [mm] within the factory limits, mostly thin enough for a class-4 panel.
double thickness(Draw& d) { return d.chance(0.7) ? d.mm(4, 12) : d.mm(4, 50); }

// Dimensions in mm within the factory limits (plates 4 to 50 mm thick, 20 to 1000 mm wide), with
// the proportions the section check of the application keeps; a plate width now and then within a
// millimetre of the pair's width across the flange tips, where the walls of the table change.
Box draw_box(Draw& d) {
    Box box;
    box.web.whole_lines = 4;
    std::ostringstream what;
    const int pair = d.integer(0, 3);  // 0 welded box, 1 channels inward, 2 back to back, 3 I sections
    const int code = (pair == 0 ? 7 : 12 + pair) + (d.chance(0.5) ? 20 : 0);
    slot(box.web, 1, 2);
    slot(box.web, 2, code);
    what << "code " << code;
    if (pair == 0) {
        // h, bf (the flange plates), tf, b (across the webs' outer faces) <= bf - 2 tf, tw.
        const double tf = thickness(d), bf = d.mm(2 * tf + 200, 1000), b = d.mm(200, bf - 2 * tf);
        const double tw = d.mm(4, std::min(50.0, b / 2 - 1)), h = d.mm(std::max(200.0, 2 * tf + 10), 1000);
        const double dims[] = {h, bf, tf, b, tw};
        for (int k = 0; k < 5; ++k) slot(box.web, 3 + k, dims[k] / 10);
        box.plate_slot = 4;
        what << " h " << h << " bf " << bf << " tf " << tf << " b " << b << " tw " << tw;
        box.what = what.str();
        return box;
    }
    const bool channels = pair != 3;
    const int family =
        channels ? d.integer(1, 2) : std::array{1, 3, 4, 5}[static_cast<size_t>(d.integer(0, 3))];
    const char* file = channels ? (family == 1 ? "Cnor.WAL" : "CNOP.WAL")
                                : std::array{"DNOR.WAL", "", "DIPE.WAL", "DHEB.WAL", "DHEA.WAL"}[family - 1];
    const int record = d.integer(1, catalogue_rows(file));
    const double bf = catalogue_flange_mm(channels ? 2 : 1, family, record);
    const double t = thickness(d);
    double bo = 0, low = 0, high = 0, tips = 0;
    if (pair == 1) {
        bo = d.mm(2 * bf + 1, 2 * bf + 600), low = bo - 2 * bf, high = bo + 10 * t, tips = bo;
    } else if (pair == 2) {
        bo = d.mm(0, 600), low = bo, high = bo + 2 * bf + 10 * t, tips = bo + 2 * bf;
    } else {
        bo = d.mm(bf, bf + 600), low = bo - bf, high = bo + bf + 10 * t, tips = bo + bf;
    }
    low = std::max(low, 20.0), high = std::min(high, 999.0);
    double b = d.mm(low, high);
    if (d.chance(0.5)) b = std::clamp(std::round(tips) - d.integer(0, 1), low, high);
    slot(box.web, 3, family);
    slot(box.web, 4, record);
    slot(box.web, 5, bo / 10);
    slot(box.web, 6, b / 10);
    slot(box.web, 7, t / 10);
    box.plate_slot = 6;
    what << " " << file << " record " << record << " bf " << bf << " box " << bo << " plates " << b << " x "
         << t;
    box.what = what.str();
    return box;
}

// The section check of the box in compression alone, St3S (fd 215), in the state chosen: NRc, or
// nothing where an engine stopped (the status then), and the state Quorat computed.
struct Check {
    std::string status;
    std::optional<double> NR_kN;
    int state = 0, compression_class = 0;
};

class Folder : public ProgramFolder {
public:
    Folder() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
    }

    Check check(const exchange::SectionFile& web, int state) const {
        put(exchange::kSectionFile, exchange::write_section_file(web, support::Locale::point()));
        exchange::ForcesFile f;
        f.N_kN = -100.0;
        put(exchange::kForcesFile, exchange::write_forces_file(f, support::Locale::point()));
        put(exchange::kSteelFile, exchange::write_steel_file({215, 235, 375}, support::Locale::point()));
        write_ribs(path());
        exchange::StabilityFile chosen;
        chosen.state = state;
        Check c;
        for (const InProcessEngine* e :
             {&kFerradRun, &kLumbraRun, &kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun}) {
            if (e == &kQuoratRun) put(exchange::kStabilityFile, exchange::write_chosen_stability(chosen));
            e->run(path());
            c.status = status_line(path());
            if (c.status != "0") return c;
        }
        c.compression_class = std::atoi(read_lines(path(), exchange::kClassesFile.disk).at(1).c_str());
        const auto stm =
            exchange::read_stability_file(read_file(path(), exchange::kStabilityFile.disk).value_or(""));
        c.state = static_cast<int>(stm.state.value);
        const auto npr =
            exchange::read_resistance_file(read_file(path(), exchange::kResistanceFile.disk).value_or(""));
        c.NR_kN = npr.NR_line().value;
        return c;
    }

private:
    void put(const exchange::FileName& file, const std::string& bytes) const {
        write_file(path(), file.disk, bytes);
    }
};

TEST(BoxPlateWidth, AWiderPlateNeverLowersTheResistanceInCompression) {
    Folder folder;
    Draw d(20260078);
    constexpr int kBoxes = 150;
    int compared = 0, supercritical = 0;
    for (int i = 0; i < kBoxes; ++i) {
        const Box box = draw_box(d);
        exchange::SectionFile wider = box.web;
        slot(wider, box.plate_slot, box.web.slot(box.plate_slot).real.value + 0.1);
        for (const int state : {1, 2}) {
            SCOPED_TRACE(box.what + ", state " + std::to_string(state));
            const Check narrow = folder.check(box.web, state);
            const Check wide = folder.check(wider, state);
            if (!narrow.NR_kN || !wide.NR_kN) continue;  // a wall past the standard's slenderness
            ++compared;
            if (wide.state == 2) ++supercritical;
            // The state computed is the one chosen for a section of class 4 (the others lose nothing
            // and are written critical): every box has its webs to hold its walls.
            for (const Check* c : {&narrow, &wide})
                EXPECT_EQ(c->state, c->compression_class == 4 ? state : 1)
                    << "class " << c->compression_class;
            EXPECT_GE(*wide.NR_kN, 0.99 * *narrow.NR_kN) << "NRc " << *narrow.NR_kN << " to " << *wide.NR_kN;
        }
    }
    EXPECT_GT(compared, kBoxes);
    RecordProperty("compared", compared);
    RecordProperty("supercritical", supercritical);
}

}  // namespace plate_width
}  // namespace kastrel_test
