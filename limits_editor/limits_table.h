#pragma once
// The twenty dimension limits that the design application accepts for welded and built-up
// sections: their factory values, and the eight groups of sections by which the editor shows them.
// Pure data; reading, checking and writing the values live in limit_entry.h and limits_file.h.
#include <array>
#include <string>
#include <vector>

namespace limits_editor {

inline constexpr int kLimitCount = 20;
// Limits 1..19 are dimensions in mm (the configuration keeps their minimum in tenths of a mm);
// limit 20 is the ratio D/t of a circular tube, kept in whole numbers.
inline constexpr int kRatioLimit = 20;
inline constexpr int kGroupCount = 8;
inline constexpr int kMaxRows = 4;

// Minimum and maximum of every limit; slot i holds limit i + 1.
struct LimitValues {
    std::array<float, kLimitCount> min{};
    std::array<float, kLimitCount> max{};
    bool operator==(const LimitValues&) const = default;
};

// The factory values of all twenty limits.
LimitValues factory_limits();

// What limit n (1..20) bounds, as a message names it ("grubość ścianki t rur okrągłych").
const char* limit_name(int limit);

// The values a limit may take, both ends included: a dimension (limits 1..19) from 0.1 mm, the
// precision its minimum is kept in, to 100 m, the range of a section dimension the engines take;
// the ratio D/t (limit 20) from 2, a wall of half the diameter, to 1000000 (100 m over 0.1 mm).
struct AllowedRange {
    float min;
    float max;
};
AllowedRange allowed_range(int limit);

// One row of a group: its caption and the number (1..20) of the limit it edits.
struct GroupRow {
    const char* caption;
    int limit;
};

// A group of the profile combo box: its text, its rows (top first) and the numbers (1..14) of
// its upper and lower sketch; lower_picture 0 means the lower picture is hidden.
struct ProfileGroup {
    const char* text;
    std::vector<GroupRow> rows;
    int upper_picture;
    int lower_picture;
};

// The eight groups in the order of the combo box (index 0 is group 1).
const std::array<ProfileGroup, kGroupCount>& profile_groups();

// File names, in the program folder, of section sketch n (1..14) and of group icon n (1..8).
std::string sketch_file_name(int n);
std::string group_icon_file_name(int n);

}  // namespace limits_editor
