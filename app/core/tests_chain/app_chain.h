#pragma once
// A temporary program folder in which the design application's check run meets the real engine
// programs of the build.
//
// The shipped catalogues are copied in and the engine programs of the build's program folder are
// linked in beside them, so that `core::Uruchom_silnik` finds them there and starts them with this
// folder as their working directory, exactly as the check run does. Every case runs once with a
// decimal point and once with a decimal comma as the locale's separator.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/tests/check_run_dialogs.h"
#include "app/core/tests/fake_qv1.h"
#include "exchange/file_names.h"
#include "support/locale.h"
#include "support/tests/temp_folder.h"
#include "ui/scripted_services.h"

namespace chain_test {

// The locale a case runs under, with the name CTest lists it by.
struct Separator {
    const char* name;
    support::Locale locale;
};
inline constexpr Separator kSeparators[] = {{"Point", support::Locale::point()},
                                            {"Comma", support::Locale::comma()}};

class AppChain {
public:
    explicit AppChain(support::Locale locale);
    ~AppChain();
    AppChain(const AppChain&) = delete;
    AppChain& operator=(const AppChain&) = delete;

    const std::filesystem::path& folder() const { return folder_.path(); }

    // `Uruchom_silnik` and then `Czytaj_kom`, as after every engine of a check: true when the
    // engine ran and left a status beginning with "0".
    bool engine(const std::string& name);

    // The record an exchange reader makes of a file of the folder (read as empty when missing).
    template <class Reader>
    auto record(const exchange::FileName& file, Reader reader) const {
        return reader(bytes(file.application));
    }
    // The bytes of a file of the folder (name looked up without regard to case); empty when missing.
    std::string bytes(std::string_view name) const;
    // The lines of a file of the folder (name looked up without regard to case); empty when missing.
    std::vector<std::string> lines(const std::string& name) const;
    // Line `n` (1 = first) of a file; empty when there is none.
    std::string line(const std::string& name, int n) const;
    // The status line of qvsys.kom.
    std::string status() const { return line("qvsys.kom", 1); }
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;

private:
    support::TempFolder folder_;
    std::filesystem::path previous_directory_;

public:
    ui::ScriptedServices services;
    core::Context ctx;
    core::QV11 qv;
    // The main window the check run reads the forces and the check kind from, and the answers
    // of its dialogs.
    check_run_testing::FakeQV1 okno;
    check_run_testing::Dialogi dialogi{services, qv, ctx};
};

}  // namespace chain_test
