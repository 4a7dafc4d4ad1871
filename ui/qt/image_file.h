#pragma once
// Picture files of the program folder as Qt images: read by the system's one reader
// (support/input_file.h: a regular file only, never past the picture size limit, never waiting on
// a pipe or a device put in the file's place), then decoded from memory. Qt's own file loading is
// not used, as it would open and read whatever stands under the name.
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/services.h"

namespace ui {

struct ImageFile {
    QImage image;  // null when the file gave no picture
    // Why a file that is there gave no picture, naming the file ("Nie można odczytać pliku …: w jego
    // miejscu jest folder.", "Nie można odczytać obrazka …" for bytes that are no picture); nothing
    // when the picture was read or the file is missing.
    std::optional<std::string> failure;
};

// The picture of `folder`'s file `name`, found without regard to case.
ImageFile load_image(const std::filesystem::path& folder, std::string_view name);

// The same for a window that shows the picture: a file that is there and gives no picture is told
// to the user (caption "UWAGA"); the image, null when there is none.
QImage load_image(const std::filesystem::path& folder, std::string_view name, Services& services);

}  // namespace ui
