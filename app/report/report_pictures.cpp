/*
 * Reads pictures from the program folder, writes them back as bitmap working files, and draws new
 * ones on a white canvas with a pixel scale. Loading and both drawing paths end in
 * ui::picture_from_image. Saving first encodes into memory, so a picture that fails to convert or
 * encode returns a failure naming the file and the folder before anything is written.
 */
#include "app/report/report_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cmath>
#include <string>

#include "app/core/program_files.h"
#include "ui/qt/image_file.h"
#include "ui/qt/painter_canvas.h"
#include "ui/qt/qt_picture.h"

namespace report {

support::Result<ui::Picture, core::Failure> load_picture(const std::filesystem::path& folder,
                                                         std::string_view name) {
    const ui::ImageFile file = ui::load_image(folder, name);
    // A failure the loader reports passes on unchanged; a null image with no failure is reported
    // as a missing file.
    if (file.failure) return core::Failure{*file.failure};
    if (file.image.isNull()) return core::brak_pliku(name, folder);
    return ui::picture_from_image(file.image);
}

core::StepResult save_picture(const std::filesystem::path& folder, std::string_view name,
                              const ui::Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A bitmap file holds no transparency; the pictures are opaque.
    const QImage image = ui::image_view(picture).convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !image.save(&buffer, "BMP"))
        return core::Failure{"Nie można zapisać pliku " + std::string(name) + " w folderze programu " +
                             folder.string() + "."};
    // A picture of this report alone, read back by the exports: a working file of the run.
    return core::write_working_file(
        folder, name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ui::Picture draw_fine_picture(int width_px, int height_px, int times,
                              const std::function<void(ui::Canvas&, int width, int height)>& draw) {
    const int w = width_px * times, h = height_px * times;
    QImage image(w, h, QImage::Format_RGB32);
    // Example: times 3 gives 96 × 3 / 0.0254 ≈ 11 338.6, rounded to 11 339 dots per metre (288
    // dpi), so the tripled picture keeps the printed size of the 96 dpi one.
    const int dots_per_metre = static_cast<int>(std::lround(96.0 * times / 0.0254));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    // This constructor leaves the pixels uninitialised, so the fill is what makes the background
    // white.
    image.fill(Qt::white);
    {
        // Its painter ends with it, before the picture is taken.
        ui::PainterCanvas canvas(image);
        canvas.set_scale_mode(ui::ScaleMode::pixels);
        draw(canvas, w, h);
    }
    return ui::picture_from_image(image);
}

ui::Picture draw_picture(int width_px, int height_px, const std::function<void(ui::Canvas&)>& draw) {
    ui::PainterCanvas canvas(width_px, height_px, ui::kWhite);
    canvas.set_scale_mode(ui::ScaleMode::pixels);
    draw(canvas);
    return ui::picture_from_image(canvas.image());
}

}  // namespace report
