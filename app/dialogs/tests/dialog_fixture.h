#pragma once
// The dialogs driven as a user drives them, offscreen: a program folder laid out from the build
// (pictures, factor table, catalogues), the shared state as the start leaves it, scripted
// services, and the real dialog registered under its name with a handler that loads it and then
// types and clicks while it is open (the test's part). What a window shows can be saved as a PNG
// under KASTREL_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/start.h"
#include "support/testing/program_folder.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace dialogs_testing {

namespace fs = std::filesystem;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::application();
        folder_.lay_out_from_build(programs());
        core::prepare_start_state(qv);
    }

    // The engine programs a test needs in its folder.
    virtual std::vector<std::string> programs() const { return {}; }

    // Registers dialog D for `name`: opening it by name builds the real window, runs its load and,
    // while the load left it open, `act`, which types and clicks. `act` may be empty.
    template <class D>
    void script(const std::string& name, std::function<void(D&)> act) {
        services.register_window(name, [this, act] {
            D window(qv, ctx, nullptr);
            window.Form_Load();
            if (!window.unloaded() && act) act(window);
            closed.push_back(window.unloaded());
        });
    }

    // Registers dialog D for `name` as script does and opens it by that name.
    template <class D>
    void open(const std::string& name, std::function<void(D&)> act) {
        script<D>(name, std::move(act));
        services.show_modal(name);
    }

    // Saves the window as it shows when KASTREL_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget& window, const std::string& file) {
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
            window.show();
            window.grab().toImage().save(QString::fromStdString((fs::path(dir) / file).string()));
        }
    }

    static void type(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
    static std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }
    static void click(QAbstractButton* button) { button->click(); }

    std::string file(const std::string& name) const { return folder_.bytes(name); }
    bool exists(const std::string& name) const { return folder_.exists(name); }
    std::vector<std::string> lines(const std::string& name) const { return folder_.lines(name); }

    support::testing::ProgramFolder folder_;
    core::QV11 qv;
    ui::ScriptedServices services;
    core::Context ctx{folder_.path(), services, support::Locale::point()};
    // Whether each dialog opened by name was closed by its own buttons, in order.
    std::vector<bool> closed;
};

}  // namespace dialogs_testing
