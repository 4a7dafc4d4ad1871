#pragma once
// What the pickers' windows share, and how the program opens them by name (app::register_windows
// registers GZ5A, GZ5B, GZ5C and GL3 with these).
#include <QImage>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/pickers/girder_run.h"
#include "app/pickers/gz5.h"
#include "ui/qt/named_controls.h"

namespace section {
class QV1;
}

namespace pickers {

class GL3;

using ui::qs;

// A picture of the program folder by its bare name; a missing or unreadable one is an empty
// picture (the box shows nothing, and nobody is told).
QImage program_picture(const std::filesystem::path& program_dir, std::string_view plik);

// The main window as the opener of GZ5A and GZ5B: its request, its Label4 and its profile list.
Otwierajacy opener_of(section::QV1& qv1);

// GZ5A or GZ5B for the main window's picture buttons, loaded (load_*) or shown modal over it,
// returning once it has closed (show_*).
std::unique_ptr<GZ5> load_member_picker(const WariantWybieraka& wariant, core::QV11& qv, core::Context& ctx,
                                        section::QV1& qv1);
void show_member_picker(const WariantWybieraka& wariant, core::QV11& qv, core::Context& ctx,
                        section::QV1& qv1);

// GZ5C for the girder picker `gl3`; shown only while GL3 is open.
std::unique_ptr<GZ5> load_girder_picker(core::QV11& qv, core::Context& ctx, GL3& gl3);
void show_girder_picker(core::QV11& qv, core::Context& ctx, GL3* gl3);

// GL3, loaded, or shown modal over `parent`; `otwarte` points at it while it is open, so that
// GZ5C finds it. `odblokuj_QV1` gives the main window its buttons back after a failed run.
std::unique_ptr<GL3> load_GL3(core::QV11& qv, core::Context& ctx, SilnikRygla silnik,
                              std::function<void()> odblokuj_QV1, QWidget* parent);
void show_GL3(core::QV11& qv, core::Context& ctx, QPointer<GL3>& otwarte, std::function<void()> odblokuj_QV1,
              QWidget* parent);

}  // namespace pickers
