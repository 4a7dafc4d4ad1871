#pragma once
// Every picture that the program folder ships for the main window and the dimension-limits
// editor: its file name, its size, what it shows and how it is drawn, and the writer that puts
// them all into a folder as sixteen-colour BMP files.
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
};

QSize size_of(Kind kind);

struct PictureSpec {
    std::string file_name;
    Kind kind;
    std::string shows;  // what the picture shows, in words
    std::function<void(Sketch&)> draw;
};

// All pictures, in a fixed order.
const std::vector<PictureSpec>& all_pictures();

// The dimension letters' fonts (DejaVu Sans from its file, aliased, fully hinted), or an error
// text when the font file cannot be loaded. Needs a running QGuiApplication.
std::optional<Fonts> load_fonts(std::string& error);

QImage render(const PictureSpec& spec, const Fonts& fonts);
QByteArray bmp_bytes(const QImage& image);

// Writes every picture into `folder`; an empty text on success, else what went wrong.
std::string write_pictures(const std::filesystem::path& folder);

}  // namespace pictures
