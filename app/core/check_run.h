#pragma once
// The check run behind "&Dalej..." (`QV1.cmdDalej_Click`): one complete check of the section and
// the forces of the main window. It validates the section again, has its properties computed
// (Ferrad), fixes the design strengths of the steel, takes the forces (`Akceptacja_sil`), and
// drives the engines of the check kind one after another, opening by name the dialogs that the
// section, the forces and the engines' results call for; it ends by hiding the main window and
// showing the results window GZ4 (in run mode 2 the summary GZ42).
//
// The run needs three things beside the shared state and the context: the main window's controls
// (`KontrolkiQV1`, implemented by QV1), the services that open the dialogs by name, and the
// engine starter (core::Uruchom_silnik in the program, a recording wrapper in tests). A dialog
// leaves its answers in the shared state; the run reads them and tells the main window what to
// apply. A dialog the program does not have yet ends the run as its Cancel would.
//
// Engines by check kind, each after Ferrad and the steel step: member (0) Lumbra, Quorat, Morgat,
// Varnok, Pirvex, Sendal, Zelmor; section (1) the first five; holes (2) and an eccentric
// connection (3) Tessin.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// The per-code step of the section validation (`Kontrola_przekroju`) as the check run takes it.
struct WalidacjaSprawdzenia {
    enum class Stan {
        Przyjety,   // the section parameters are written and the rib step is done
        Odrzucony,  // the refusal was shown by the window
        Blad,       // a box is no number (13) or a catalogue cannot be read (53)
    };
    Stan stan = Stan::Przyjety;
    int numer_bledu = 0;
    std::string tekst;                   // the text of a Blad
    std::array<Single, 9> wymiary_mm{};  // the boxes as read, element k box k
};

// The force kind the main window's Label3 shows, with its colour.
enum class RodzajSil { Rozciaganie, Zginanie, Sciskanie, Skrecanie };

// What the check run reads of the main window QV1 and what it tells the window to do.
class KontrolkiQV1 {
public:
    virtual ~KontrolkiQV1() = default;

    // ---- What the window shows ----
    // The text of force box i (0 N, 1 Mx, 2 My, 3 Vx, 4 Vy); nullopt while the box is hidden.
    virtual std::optional<std::string> force_text(int i) const = 0;
    // The torsional-moment box.
    virtual std::string torsion_text() const = 0;
    // "Naprężenia spawalnicze": nullopt while hidden, else whether it is ticked.
    virtual std::optional<bool> welding_stresses() const = 0;
    // The check kind of the options "Elementu", "Przekroju", "Przekroju osłabionego otworami",
    // "Przekroju osłabionego zamocowaniem mimośrodowym": 0 to 3; -1 when none is chosen.
    virtual int chosen_check_kind() const = 0;
    // "Środnik obciążony siłą  skupioną" is enabled and ticked.
    virtual bool point_force_ticked() const = 0;
    // The steel list: the selected index (-1 none) and its texts.
    virtual int steel_index() const = 0;
    virtual std::vector<std::string> steel_texts() const = 0;

    // ---- Steps the window takes ----
    // Kontrola_przekroju for the check run: the refusal shown, the rib step taken.
    virtual WalidacjaSprawdzenia validate_section() = 0;
    // Saves the type picture as `file` when the window shows one; a failure names the file.
    virtual StepResult save_type_picture(const std::filesystem::path& file) = 0;

    // ---- What the run tells the window ----
    virtual void show_caption(const std::string& podpis) = 0;  // Label4
    virtual void show_force_kind(RodzajSil rodzaj) = 0;        // Label3, caption and colour
    virtual void untick_point_force() = 0;
    virtual void enable_dalej(bool on) = 0;        // "&Dalej..."
    virtual void enable_wlasciwosci(bool on) = 0;  // "Akceptacja przekroju"
    virtual void set_wait_pointer(bool on) = 0;    // the hourglass, or the default pointer
    // Puts the cursor into a force box (0 N .. 4 Vy, 5 the torsional moment) to be corrected.
    virtual void focus_force_box(int) {}
    virtual void hide_window() = 0;
    virtual void show_window() = 0;

    // Both buttons enabled and the default pointer, as after a failed engine.
    virtual void unlock_buttons() {
        enable_dalej(true);
        enable_wlasciwosci(true);
        set_wait_pointer(false);
    }
};

// Starts one engine of the program folder and waits for it (core::Uruchom_silnik); false when it
// could not be started (the user was told which one).
using UruchomienieSilnika = std::function<bool(const std::string& nazwa, Context& ctx)>;

// How the run ended.
enum class KoniecSprawdzenia {
    Wyniki,           // the main window hidden, the results window (GZ4, GZ42) shown
    BrakOknaWynikow,  // the results window is not there (its stand-in shown): the main window stays
    Przerwany,        // ended early: a refusal, a Cancel, a failed engine, a trapped error
};

// The check run. A refused or failed step has shown its message; the buttons and the pointer of
// the main window are left as each early end calls for (both enabled after a failed engine or a
// missing file, "&Dalej..." disabled after a Cancel of the point-force dialog). In run mode 2 a set
// that an engine refuses (or that could not be started), or that holds no force, ends in the
// summary window as a checked one does, with Zestaw_odrzucony 1: the batch marks it and goes on.
KoniecSprawdzenia run_check(QV11& qv, Context& ctx, KontrolkiQV1& okno,
                            const UruchomienieSilnika& uruchom_silnik);

// The same with the engines started by core::Uruchom_silnik.
KoniecSprawdzenia run_check(QV11& qv, Context& ctx, KontrolkiQV1& okno);

// The name the lateral-torsional buckling wizard (`QV1.Pytaj_o_zwichrzenie`) is opened by: it
// opens QV9 and the detail dialogs by their names and ends by writing qvsys.bel.
inline constexpr const char* kKreatorZwichrzenia = "Pytaj_o_zwichrzenie";

// The dimensions the validation read, kept in `Wymiary` by the section type's boxes
// (PoleWymiaru::slot_wymiary) where the type keeps them (TypPrzekroju::pamieta_wymiary).
void keep_dimensions(QV11& qv, const std::array<Single, 9>& wymiary_mm);

}  // namespace core
