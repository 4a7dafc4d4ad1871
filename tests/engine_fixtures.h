#pragma once
// Input files of the calculation engines for tests: the exchange files that the design
// application writes (qvsys.kom, .siw, .sta, .zeb, .web, .STM line 1) and the section property
// files of two sections, laid out by the shared writers exactly as the section properties
// engine writes them. Header only; each test links the engine library it tests.
//
// IPE 200: dimensions h 200, bf 100, tw 5.6, tf 8.5, r 12 mm; A 28.48 cm2, Ix 1943 cm4,
// Iy 142.4 cm4, IT 6.98 cm4, Iw 12990 cm6 from the public European section table; Wx = 2 Ix / h,
// Avx = tw h, Avy = 2 tf bf, Ixw = tw h^3 / 12 and the walls as the rolled I section gets them.
// Welded I 500/250/16/10 mm without welding stresses (code 21), as the section properties
// engine computes it, by hand: A = 2 * 25 * 1.6 + 46.8 * 1.0 = 126.8 cm2; Ix = 46.8^3 / 12 +
// 2 (25 * 1.6^3 / 12 + 40 * 24.2^2) = 55410.203 cm4, Wx = Ix / 25 = 2216.408 cm3, alfapx =
// (Wpl + Wx) / (2 Wx) = 1.060 with Wpl = 25 * 1.6 * 48.4 + 46.8^2 / 4 = 2483.56 cm3; Iy =
// 2 * 1.6 * 25^3 / 12 + 46.8 / 12 = 4170.567 cm4; IT = (2 * 25 * 1.6^3 + 46.8 * 1.0^3) / 3 =
// 83.867 cm4; Iomega = Iz of the flanges (4166.667) * hs^2 / 4 with hs = 50 - 1.6 = 48.4:
// 2440166.667 cm6; doubly symmetric, so ys = rx = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/section_files.h"
#include "exchange/file_names.h"
#include "support/file_names.h"
#include "support/tests/temp_folder.h"
#include "tests/support/damage.h"
#include "tests/support/result_values.h"

namespace kastrel_test {

namespace fs = std::filesystem;

// Lines joined with CR LF, each line ended.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

inline void write_file(const fs::path& folder, std::string_view name, std::string_view bytes) {
    std::ofstream out(support::resolve(folder, name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The bytes of a file looked up without regard to case; nullopt when it does not exist.
inline std::optional<std::string> read_file(const fs::path& folder, std::string_view name) {
    const auto path = support::resolve(folder, name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a CR LF file without their ends (empty when the file does not exist).
inline std::vector<std::string> read_lines(const fs::path& folder, std::string_view name) {
    std::vector<std::string> lines;
    const auto bytes = read_file(folder, name);
    if (!bytes) return lines;
    std::istringstream in(*bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The first number of a line (the value of a value line); 0 for a line without one.
inline double leading_value(const std::string& line) {
    try {
        return std::stod(line);
    } catch (...) {
        return 0.0;
    }
}

inline std::string status_line(const fs::path& folder) {
    const auto lines = read_lines(folder, "qvsys.kom");
    return lines.empty() ? std::string() : lines.front();
}

inline void write_status(const fs::path& folder, std::string_view status = "0",
                         std::string_view message = "0") {
    write_file(folder, "qvsys.kom", crlf({status, message}));
}

// Number text in the shortest form ("-500", "0.85").
inline std::string num(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// qvsys.siw: the ten lines of one force set (kN, kNm, mm).
struct Forces {
    double N = 0, Mx = 0, Vy = 0, My = 0, Vx = 0, P = 0;
    int moving = 0;
    double Co_mm = 0;
    int side = 0;
    double e_mm = 0;
};

inline void write_forces(const fs::path& folder, const Forces& f) {
    write_file(folder, "qvsys.siw",
               crlf({num(f.N), num(f.Mx), num(f.Vy), num(f.My), num(f.Vx), num(f.P), num(f.moving),
                     num(f.Co_mm), num(f.side), num(f.e_mm)}));
}

inline void write_steel(const fs::path& folder, double fd_MPa = 215, double Re = 235, double Rm = 375) {
    write_file(folder, "qvsys.sta", crlf({num(fd_MPa), num(Re), num(Rm)}));
}

// qvsys.zeb: header, long and short rib spacings in mm written "1200." (0 = no ribs).
inline void write_ribs(const fs::path& folder, double long_mm = 0, double short_mm = 0) {
    write_file(folder, "qvsys.zeb",
               crlf({"ROZSTAW ZEBER POPRZECZNYCH W mm", num(long_mm) + ".", num(short_mm) + "."}));
}

// qvsys.STM as the check run seeds it: line 1 the chosen stability state.
inline void write_state(const fs::path& folder, int state = 1) {
    write_file(folder, "qvsys.STM", crlf({num(state)}));
}

// qvsys.web of a rolled section: kind 1, family, catalogue family, record number.
inline void write_rolled_web(const fs::path& folder, int family, int catalogue, int record) {
    write_file(folder, "qvsys.web",
               crlf({"1 WSKw1", num(family) + " WSKw2", num(catalogue), num(record), "0", "0", "0", "0", "0",
                     "0", "0", "0", "0", "0", "1", "1"}));
}

// qvsys.web of a welded shape: kind 2, the code, then the dimensions in cm from line 3.
inline void write_welded_web(const fs::path& folder, int code, std::initializer_list<double> dims_cm) {
    std::string text = crlf({"2 WSKw1", num(code) + " WSKw2"});
    int line = 2;
    for (double d : dims_cm) text += num(d) + "\r\n", ++line;
    for (; line < 16; ++line) text += "0\r\n";
    write_file(folder, "qvsys.web", text);
}

// The four section property files of one section.
struct Section {
    engines::ParRecord par;
    engines::SectionFlags flags;
    engines::WallTable walls;
    engines::PlasticReserve reserve;
};

inline engines::SectionFlags flags_of(std::initializer_list<int> values) {
    engines::SectionFlags f;
    int i = 0;
    for (int v : values) f.values.at(static_cast<size_t>(i++)) = v;
    return f;
}

inline engines::Wall wall(double x1, double y1, double x2, double y2, double t, int kind, int role) {
    engines::Wall w;
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2, w.t = t, w.kind = kind, w.role = role;
    const double dx = x2 - x1, dy = y2 - y1;
    w.b = std::sqrt(dx * dx + dy * dy);
    return w;
}

inline Section ipe200() {
    Section s;
    s.par.title = "IPE200";
    auto& p = s.par.properties;
    const double h = 20.0, bf = 10.0, tw = 0.56, tf = 0.85, r = 1.2;
    p.tmax = tf;
    p.A = 28.48;
    p.Avx = tw * h;       // 11.2
    p.Avy = 2 * tf * bf;  // 17.0
    p.Ix = 1943.0;
    p.Ixw = tw * h * h * h / 12;  // 373.333
    p.Wx = 2 * 1943.0 / h;        // 194.3
    p.Wxmax = *p.Wx;
    p.alfapx = 1.07;
    p.Iy = 142.4;
    p.Iyw = 142.4;
    p.Wy = 2 * 142.4 / bf;  // 28.48
    p.alfapy = 1.25;
    p.IT = 6.98;
    p.Iomega = 12990.0;
    p.tw = tw, p.tf = tf, p.h = h, p.bf = bf;
    p.tx = tw, p.hx = h, p.ty = tf, p.hy = bf;
    p.ys = 0.0, p.rx = 0.0;
    s.flags = flags_of({1, 2, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 1});
    // Flange outstands from c = r + tw / 2 to bf / 2 at the flange mid-plane, the web between
    // the fillets' ends h / 2 - (r + tf).
    const double c = r + tw / 2, a = bf / 2, yf = (h - tf) / 2, yw = h / 2 - (r + tf);
    s.walls.walls = {wall(-c, yf, -a, yf, tf, 2, 0), wall(c, yf, a, yf, tf, 2, 0),
                     wall(0, yw, 0, -yw, tw, 1, 1), wall(-c, -yf, -a, -yf, tf, 2, 0),
                     wall(c, -yf, a, -yf, tf, 2, 0)};
    s.reserve = {1.07, 1.25};
    return s;
}

inline Section welded_i_500_250_16_10() {
    Section s;
    s.par.title = "Dwuteownik h/bf/tf/tw = 500.0/250.0/16.0/10.0";
    auto& p = s.par.properties;
    const double h = 50.0, bf = 25.0, tf = 1.6, tw = 1.0, hx = 46.8, yc = 25.0, d1 = 24.2;
    p.tmax = tf;
    p.A = 126.8;
    p.Avx = 46.8;
    p.Avy = 80.0;
    p.Ix = 55410.203;
    p.Ixw = 8541.936;
    p.Wx = 2216.408;
    p.Wxmax = 2216.408;
    p.alfapx = 1.060;
    p.Iy = 4170.567;
    p.Iyw = 4170.567;
    p.Wy = 333.645;
    p.alfapy = 1.25;
    p.IT = 83.867;
    p.Iomega = 2440166.667;
    p.tw = tw, p.tf = tf, p.h = h, p.bf = bf;
    p.tx = tw, p.hx = hx, p.ty = tf, p.hy = bf;
    p.ys = 0.0, p.rx = 0.0, p.deltayscw = 0.0;
    s.flags = flags_of({2, 1, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 0});
    s.walls.walls = {wall(-tw / 2, d1, -bf / 2, d1, tf, 2, 0), wall(tw / 2, d1, bf / 2, d1, tf, 2, 0),
                     wall(0, yc - tf, 0, -(h - yc - tf), tw, 1, 1),
                     wall(-tw / 2, -d1, -bf / 2, -d1, tf, 2, 0), wall(tw / 2, -d1, bf / 2, -d1, tf, 2, 0)};
    s.reserve = {1.060, 1.25};
    return s;
}

inline void write_section(const fs::path& folder, const Section& s) {
    write_file(folder, exchange::kPropertiesFile.engines, exchange::write_par(s.par).bytes());
    write_file(folder, exchange::kFlagsFile.engines, exchange::write_pop(s.flags).bytes());
    write_file(folder, exchange::kWallsFile.engines, exchange::write_tos(s.walls).bytes());
    write_file(folder, exchange::kPlasticReserveFile.engines, exchange::write_wrp(s.reserve).bytes());
}

// --- Damaged inputs ------------------------------------------------------------------------

// Variants of a valid file: cut after each line, and the first value of each line replaced by
// text, nothing, zero, negative and huge values, and by itself with the sign flipped, scaled by
// 1e100 and 1e-100 and made subnormal.
inline std::vector<std::string> damaged_variants(const std::string& bytes) {
    static const char* const kReplacements[] = {"abc",  "",       "0",   "-1",     "-7.5",
                                                "1e30", "-1e300", "300", "1,5e400"};
    std::vector<std::string> lines;
    {
        std::istringstream in(bytes);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    const auto join = [](const std::vector<std::string>& l) {
        std::string text;
        for (const auto& x : l) text += x + "\r\n";
        return text;
    };
    std::vector<std::string> variants;
    for (size_t cut = 0; cut < lines.size(); ++cut)
        variants.push_back(
            join(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(cut))));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const size_t end = std::min(line.find(' ', start), line.size());
        std::vector<std::string> replacements(std::begin(kReplacements), std::end(kReplacements));
        for (const std::string& s : scaled_variants(line.substr(start, end - start)))
            replacements.push_back(s);
        for (const std::string& r : replacements) {
            std::vector<std::string> v = lines;
            v[i] = line.substr(0, start) + r + line.substr(end);
            variants.push_back(join(v));
        }
    }
    return variants;
}

// True when a file of the folder holds a number written as "inf" or "nan".
inline bool holds_non_finite_number(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;  // a pipe left in place of an input
        std::ifstream in(entry.path(), std::ios::binary);
        std::string token;
        while (in >> token) {
            std::transform(token.begin(), token.end(), token.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.erase(0, 1);
            if (token.rfind("inf", 0) == 0 || token.rfind("nan", 0) == 0) return true;
        }
    }
    return false;
}

// The regular files of a folder with their bytes.
inline std::map<std::string, std::string> folder_files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] =
                read_file(folder, entry.path().filename().string()).value_or("");
    return files;
}

// The files a run wrote: new ones and those whose bytes changed.
inline std::vector<std::string> written_files(const std::map<std::string, std::string>& before,
                                              const fs::path& folder) {
    std::vector<std::string> written;
    for (const auto& [name, bytes] : folder_files(folder)) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != bytes) written.push_back(name);
    }
    return written;
}

// The rule of a run that ended with status 0: every value it wrote finite, and not negative where
// its quantity cannot be (tests/support/result_values.h). Empty when it holds.
inline std::string unphysical_after(const std::map<std::string, std::string>& before,
                                    const fs::path& folder) {
    const auto kom = read_lines(folder, "qvsys.kom");
    if (kom.empty() || kom[0].empty() || kom[0][0] != '0') return {};
    return unphysical_result(folder, written_files(before, folder)).value_or("");
}

// A pipe and a file past the size limit in place of input `name` (engine spelling in any case):
// the run must return with the open failure naming the file, "12 NIE OTWIERA SIE PLIK DANYCH
// <name>!", or the size failure, "27 ZA DUZY PLIK DANYCH <name>: ...". Empty when both held.
inline std::vector<std::string> unreadable_input_failures(
    const std::function<void(const fs::path&)>& write_valid, const std::string& name,
    const std::function<void(const fs::path&)>& engine) {
    std::vector<std::string> failures;
    const auto status_is = [&](const fs::path& folder, const std::string& expected_start) {
        const std::string status =
            read_lines(folder, "qvsys.kom").empty() ? "" : read_lines(folder, "qvsys.kom")[0];
        if (!support::iequals(status.substr(0, expected_start.size()), expected_start))
            failures.push_back(name + ": \"" + status + "\" where \"" + expected_start + "...\" was due");
    };
    {
        support::TempFolder tmp;
        write_valid(tmp.path());
        put_fifo(support::resolve(tmp.path(), name));
        engine(tmp.path());
        status_is(tmp.path(), "12 NIE OTWIERA SIE PLIK DANYCH " + name + "!");
    }
    {
        support::TempFolder tmp;
        write_valid(tmp.path());
        const fs::path path = support::resolve(tmp.path(), name);
        put_oversize(path, read_file(tmp.path(), name).value_or(""));
        engine(tmp.path());
        status_is(tmp.path(), "27 ZA DUZY PLIK DANYCH " + name + ": ");
        std::error_code ec;
        fs::remove(path, ec);  // not for the corpus of the comparison tool
    }
    return failures;
}

// Runs `engine` over every damaged variant of every file in `files`, the other inputs written
// valid by `write_valid`. Every run must end with a status file of two lines whose first is not
// empty (unless the status file itself was damaged), no file may hold an infinite or undefined
// number, and after status 0 no value written may be negative where its quantity cannot be. A
// pipe or an oversize file in place of each input must end with its failure status. Returns the
// cases that broke a rule (empty when all held) and counts the runs.
inline std::vector<std::string> damaged_input_failures(
    const std::function<void(const fs::path&)>& write_valid, const std::vector<std::string>& files,
    const std::function<void(const fs::path&)>& engine, int& runs) {
    std::vector<std::string> failures;
    {
        // The valid inputs themselves must compute, so that the damage reaches every step.
        support::TempFolder tmp;
        write_valid(tmp.path());
        engine(tmp.path());
        const auto kom = read_lines(tmp.path(), "qvsys.kom");
        if (kom.empty() || kom[0] != "0")
            failures.push_back("valid inputs end with " + (kom.empty() ? "" : kom[0]));
    }
    for (const std::string& name : files) {
        std::string valid;
        {
            support::TempFolder probe;
            write_valid(probe.path());
            valid = read_file(probe.path(), name).value_or("");
        }
        for (const std::string& variant : damaged_variants(valid)) {
            support::TempFolder tmp;
            write_valid(tmp.path());
            write_file(tmp.path(), name, variant);
            const auto before = folder_files(tmp.path());
            engine(tmp.path());
            ++runs;
            const auto kom = read_lines(tmp.path(), "qvsys.kom");
            // A damaged status file goes back as it was read, an empty status line included.
            if (kom.size() != 2 || (kom[0].empty() && name != "qvsys.kom"))
                failures.push_back(name + ": no status file after\n" + variant);
            else if (holds_non_finite_number(tmp.path()))
                failures.push_back(name + ": inf or nan written after\n" + variant);
            else if (const std::string bad = unphysical_after(before, tmp.path()); !bad.empty())
                failures.push_back(name + ": " + bad + " written with status 0 after\n" + variant);
        }
        for (const std::string& f : unreadable_input_failures(write_valid, name, engine))
            failures.push_back(f);
        runs += 2;
    }
    return failures;
}

// The robustness check of one engine over one set of valid inputs: every damaged variant of
// `files` ends cleanly, and at least `min_runs` runs were made, so the damage reached the inputs.
inline ::testing::AssertionResult survives_damaged_inputs(
    const std::function<void(const fs::path&)>& write_valid, const std::vector<std::string>& files,
    const std::function<void(const fs::path&)>& engine, int min_runs = 200) {
    int runs = 0;
    const auto failures = damaged_input_failures(write_valid, files, engine, runs);
    if (!failures.empty())
        return ::testing::AssertionFailure() << failures.size() << " broken runs, first:\n"
                                             << failures.front();
    if (runs < min_runs) return ::testing::AssertionFailure() << "only " << runs << " damaged runs";
    return ::testing::AssertionSuccess();
}

}  // namespace kastrel_test
