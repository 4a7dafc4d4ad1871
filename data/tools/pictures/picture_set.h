#pragma once
// Every picture that the program folder ships for the main window, the dimension-limits editor,
// the stability and net-section dialogs and the results report: its file name, its size, what
// it shows and how it is drawn, and the writer that puts them all into a folder as sixteen-colour
// BMP files.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tools/pictures/sketch.h"

namespace pictures {

enum class Kind {
    button,        // a section-type button of the main window (grey), also shown by the pickers
    type_picture,  // the dimensioned type picture beside the dimension boxes
    limit_sketch,  // a section sketch of the limits editor
    group_icon,    // a group icon of the limits editor's combo box
    scheme,        // a scheme or sketch of a dialog or of the report, drawn at its box's size
    placeholder,   // the report's stand-in for a picture it has not got
};

struct PictureRecipe {
    std::string file_name;
    Kind kind;
    std::string shows;  // what the picture shows, in words
    std::function<void(Sketch&)> draw;
    QSize size = {};                        // scheme and placeholder: the inside of the box in pixels
    std::vector<std::string> also_as = {};  // the same picture under the other names that open it
};

// The inside of a bordered picture box of the given size in twips (15 twips a pixel, one pixel
// of border on each side).
QSize inside_of_box(int width_twips, int height_twips);

QSize size_of(const PictureRecipe& recipe);

// A scheme drawn at `size`, also written under the names `also_as`.
PictureRecipe scheme_picture(std::string file_name, QSize size, std::string shows,
                             std::function<void(Sketch&)> draw, std::vector<std::string> also_as = {});

// All pictures, in a fixed order.
const std::vector<PictureRecipe>& all_pictures();
// Every file name the pictures are written under (each picture's own and its other names).
std::vector<std::string> all_file_names();

// The dimension letters' fonts (DejaVu Sans from its file, aliased, fully hinted), or an error
// text when the font file cannot be loaded. Needs a running QGuiApplication.
std::optional<Fonts> load_fonts(std::string& error);

QImage render(const PictureRecipe& recipe, const Fonts& fonts);
QByteArray bmp_bytes(const QImage& image);

// Writes every picture into `folder`; an empty text on success, else what went wrong.
std::string write_pictures(const std::filesystem::path& folder);

}  // namespace pictures
