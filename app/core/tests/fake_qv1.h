#pragma once
// The main window as the check run sees it (core::KontrolkiQV1), over plain values: what a test
// types into it, and what the run did to it (buttons, pointer, captions, shown or hidden). The
// validation accepts the section parameters the test put into the shared state as they stand.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/core/check_run.h"
#include "app/core/qv11_state.h"

namespace check_run_testing {

class FakeQV1 : public core::KontrolkiQV1 {
public:
    // ---- What the window shows (the test sets it) ----
    std::array<std::optional<std::string>, 5> sily{"0", "0", "0", "0",
                                                   "0"};  // N, Mx, My, Vx, Vy; nullopt hidden
    std::string Ms = "0";
    std::optional<bool> spawalnicze;  // hidden
    int rodzaj = 0;                   // the check kind option chosen
    bool sila_skupiona = false;       // chkObcpx enabled and ticked
    int stal = 1;                     // St3S
    std::vector<std::string> stale{"St0S", "St3SX,St3SY,St3S,St3V,St3W", "St4VX,St4VY,St4V,St4W"};
    core::WalidacjaSprawdzenia walidacja;  // accepted
    bool obrazek_typu = false;             // Picture2 visible

    // ---- What the run did ----
    bool dalej = true, wlasciwosci = true, klepsydra = false, widoczne = true;
    std::string podpis;
    std::optional<core::RodzajSil> rodzaj_sil;
    int walidacje = 0;
    std::vector<std::filesystem::path> zapisane_obrazki;

    // The forces typed into the boxes that are shown.
    void type_forces(float N, float Mx, float My, float Vx, float Vy) {
        const float v[] = {N, Mx, My, Vx, Vy};
        for (std::size_t i = 0; i < 5; ++i)
            if (sily[i]) sily[i] = std::to_string(v[i]);
    }

    std::optional<std::string> force_text(int i) const override { return sily[static_cast<std::size_t>(i)]; }
    std::string torsion_text() const override { return Ms; }
    std::optional<bool> welding_stresses() const override { return spawalnicze; }
    int chosen_check_kind() const override { return rodzaj; }
    bool point_force_ticked() const override { return sila_skupiona; }
    int steel_index() const override { return stal; }
    std::vector<std::string> steel_texts() const override { return stale; }
    core::WalidacjaSprawdzenia validate_section() override {
        ++walidacje;
        return walidacja;
    }
    core::StepResult save_type_picture(const std::filesystem::path& file) override {
        if (obrazek_typu) zapisane_obrazki.push_back(file);
        return std::nullopt;
    }
    void show_caption(const std::string& p) override { podpis = p; }
    void show_force_kind(core::RodzajSil r) override { rodzaj_sil = r; }
    void untick_point_force() override { sila_skupiona = false; }
    void enable_dalej(bool on) override { dalej = on; }
    void enable_wlasciwosci(bool on) override { wlasciwosci = on; }
    void set_wait_pointer(bool on) override { klepsydra = on; }
    void hide_window() override { widoczne = false; }
    void show_window() override { widoczne = true; }
};

}  // namespace check_run_testing
