#pragma once
// The class file qvsys.kla (`Klasy_przekroju`): Lumbra writes three lines (the section class,
// the class in compression and the class of the web in compression), Morgat rewrites them and
// adds four (the classes in bending about x and y and of the web in shear along y and x). Each
// line is a class followed by its label.
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"

namespace exchange {

struct ClassesFile {
    enum class Form {
        compression,  // Lumbra's three lines
        bending,      // Morgat's seven lines, their labels indented further
    };
    Form form = Form::compression;
    Whole section, compression, web;               // lines 1 to 3
    Whole bending_x, bending_y, shear_y, shear_x;  // lines 4 to 7
    friend bool operator==(const ClassesFile&, const ClassesFile&) = default;
};

ClassesFile read_classes_file(std::string_view text);
// The first class on the lines `used` other than the engines write: 1 to 4, and for the web in
// shear 1 (no shear), 3 or 4.
std::optional<Refusal> refusal(const ClassesFile& classes, Used used = Used::all());
TextWriter write_classes_file(const ClassesFile& classes);

}  // namespace exchange
