/*
 * Loads pictures of the program folder and tells a missing file, which stays silent, apart from
 * one that is there but unreadable or undecodable, whose reason is kept as text. The second
 * overload shows that reason in a message box and returns only the image.
 */
#include "ui/qt/image_file.h"

#include "support/input_file.h"

namespace ui {

ImageFile load_image(const std::filesystem::path& folder, std::string_view name) {
    ImageFile out;
    const support::InputBytes in = support::read_folder_file(folder, name, support::kPictureSizeLimit);
    if (in.outcome == support::InputBytes::Outcome::missing) return out;
    if (in.outcome != support::InputBytes::Outcome::read) {
        out.failure = support::input_failure_text(name, folder, in);
        return out;
    }
    // QImage finds the format from the bytes themselves; a null result means they are no picture
    // it can decode.
    out.image =
        QImage::fromData(reinterpret_cast<const uchar*>(in.bytes.data()), static_cast<int>(in.bytes.size()));
    if (out.image.isNull())
        out.failure = "Nie można odczytać obrazka " + std::string(name) + " w folderze programu " +
                      folder.string() + ".";
    return out;
}

QImage load_image(const std::filesystem::path& folder, std::string_view name, Services& services) {
    ImageFile file = load_image(folder, name);
    // A missing file gives a null image and no message.
    if (file.failure) services.msg_box(*file.failure, vbExclamation, "UWAGA");
    return file.image;
}

}  // namespace ui
