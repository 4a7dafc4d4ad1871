/*
 * Reads, checks and writes qvsys.kla. read_classes_file reads all seven lines in either form and
 * takes the form from whether the file has more than three lines. write_classes_file writes three
 * or seven lines to match the form, each a class followed by its label, with the seven-line form's
 * labels indented two spaces further. refusal checks all seven lines, subject to `used`: classes 1
 * to 4, and shear codes 1, 3 or 4.
 */
#include "exchange/classes_file.h"

namespace exchange {

ClassesFile read_classes_file(std::string_view bytes) {
    const Text t(bytes);
    ClassesFile c;
    c.form = t.line_count() > 3 ? ClassesFile::Form::bending : ClassesFile::Form::compression;
    c.section = t.whole(1);
    c.compression = t.whole(2);
    c.web = t.whole(3);
    c.bending_x = t.whole(4);
    c.bending_y = t.whole(5);
    c.shear_y = t.whole(6);
    c.shear_x = t.whole(7);
    return c;
}

std::optional<Refusal> refusal(const ClassesFile& c, Used used) {
    FirstRefusal r(used);
    r.check(c.section, kClass, "klasa przekroju", 1);
    r.check(c.compression, kClass, "klasa na sciskanie", 2);
    r.check(c.web, kClass, "klasa srodnika", 3);
    r.check(c.bending_x, kClass, "klasa na zginanie x", 4);
    r.check(c.bending_y, kClass, "klasa na zginanie y", 5);
    // For the two shear lines, class 2 is refused, unlike on the other five lines.
    r.check_code(c.shear_y, {1, 3, 4}, "klasa na scinanie Vy", 6);
    r.check_code(c.shear_x, {1, 3, 4}, "klasa na scinanie Vx", 7);
    return r.result();
}

TextWriter write_classes_file(const ClassesFile& c) {
    TextWriter file;
    if (c.form == ClassesFile::Form::compression) {
        file.integer_line(c.section.value, "        klasa przekroju");
        file.integer_line(c.compression.value, "        klasa przekr. na sciskanie");
        file.integer_line(c.web.value, "        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie");
        return file;
    }
    file.integer_line(c.section.value, "          klasa przekroju");
    file.integer_line(c.compression.value, "          klasa przekr. na sciskanie");
    file.integer_line(c.web.value, "          klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie");
    file.integer_line(c.bending_x.value, "          klasa przekr. na zginanie os x");
    file.integer_line(c.bending_y.value, "          klasa przekr. na zginanie os y");
    file.integer_line(c.shear_y.value, "          klasa srodnika na scinanie sila Vy");
    file.integer_line(c.shear_x.value, "          klasa srodnika na scinanie sila Vx");
    return file;
}

}  // namespace exchange
