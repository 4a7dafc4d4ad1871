#pragma once
// The pictures of the report: files of the program folder found by their bare names without
// regard to case, read into plain pictures, pictures drawn on a canvas of their own, and pictures
// written back as bitmap files (working files of the run: the old file removed, the new one put in
// its place without waiting for the disk).
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/core/context.h"
#include "support/result.h"
#include "ui/canvas.h"
#include "ui/picture.h"

namespace report {

// The picture of a file of the folder (ui::load_image). A file that is missing: "Nie znaleziono
// pliku <name> w folderze programu <folder>."; one that is no picture, or no regular file, or too
// large, names the file and says why.
support::Result<ui::Picture, core::Failure> load_picture(const std::filesystem::path& folder,
                                                         std::string_view name);

// Writes the picture as a bitmap file of the folder; the failure names the file.
core::StepResult save_picture(const std::filesystem::path& folder, std::string_view name,
                              const ui::Picture& picture);

// A white picture of width x height pixels with whatever `draw` draws on it; the canvas it gets
// has a pixel scale.
ui::Picture draw_picture(int width_px, int height_px, const std::function<void(ui::Canvas&)>& draw);

// The same picture made finer for print: `times` as many pixels each way, at `times` × 96 dpi
// (kept in the picture, so that it prints and goes into a document in the same size). `draw` gets
// a canvas with a pixel scale and its size in those pixels.
ui::Picture draw_fine_picture(int width_px, int height_px, int times,
                              const std::function<void(ui::Canvas&, int width, int height)>& draw);

}  // namespace report
