#pragma once
// The main window QV1: steel grade, section choice and dimensions, forces, check kind and the
// two action buttons "Akceptacja przekroju" and "&Dalej...". It stays open for the whole run.
//
// This class holds the window's controls and menus as the rest of the program names them, at
// their places and in their initial states, and routes each handler to the part of the form's
// logic that owns it: the section choice (qv1_section_choice.h), the check options
// (qv1_check_options.h) and the forces (qv1_forces.h); the acceptance (qv1_acceptance.cpp), the
// start-up and the exit (qv1_startup.cpp, qv1_exit.cpp) are the window's own.
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/core/check_run.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/section/picker_request.h"
#include "app/section/section_choices.h"
#include "app/section/section_validation.h"

class QAction;
class QCloseEvent;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ui {
class PictureBox;
}

namespace section {

class QV4;
class WyborPrzekroju;
class OpcjeSprawdzenia;
class SilyQV1;

// Window colours.
inline constexpr QRgb kTloQV1 = 0xFF80FF80;         // light green, RGB 128, 255, 128
inline constexpr QRgb kTloPrzyciskow = 0xFFC0C0C0;  // picture buttons, RGB 192, 192, 192
inline constexpr QRgb kKolorLabel3 = 0xFF0000C0;    // dark blue, RGB 0, 0, 192

// Size of the window's working area in twips (the menu bar and the frame lie outside it).
inline constexpr int kSzerokoscQV1 = 11400;
inline constexpr int kWysokoscQV1 = 7410;

class QV1 : public QMainWindow, public core::KontrolkiQV1 {
    Q_OBJECT
public:
    QV1(core::QV11& qv, core::Context& ctx, QWidget* parent = nullptr);
    ~QV1() override;

    // The menu item or menu of that name (mnuHEB, mnuPrzekroj, mnuKoniec ...); nullptr if none.
    QAction* menu_item(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // ---- Controls ----
    std::array<QLabel*, 1> Label1{};             // "Stal"
    QComboBox* CmbStal = nullptr;                // steel grades
    QLabel* Label4 = nullptr;                    // family or profile name
    QComboBox* cmbProfil = nullptr;              // catalogue profile list
    ui::PictureBox* Picture2 = nullptr;          // picture of the welded, tube or multi-branch type
    QCheckBox* chkZebra = nullptr;               // "Żebra długie"
    QCheckBox* ChkZebrak = nullptr;              // "Żebra krótkie"
    QGroupBox* frmStezenia = nullptr;            // "Stężenia"
    QRadioButton* optPrzewi = nullptr;           // "Przewiązki"
    QRadioButton* optSkratow = nullptr;          // "Skratowanie"
    std::array<QLabel*, 8> Label2{};             // dimension labels
    std::array<QLineEdit*, 13> Text1{};          // 0..5, 11, 12 dimensions; 6..10 N, Mx, My, Vx, Vy
    std::array<ui::PictureBox*, 16> Picture1{};  // section-type buttons
    ui::PictureBox* Picture3 = nullptr;          // section drawing with force arrows
    QLabel* Label3 = nullptr;                    // "Rozciąganie", "Ściskanie", "Zginanie", "Skręcanie"
    std::array<QLabel*, 6> lblSila{};            // 0 Ms, 1 N, 2 Mx, 3 My, 4 Vx, 5 Vy
    QLineEdit* Text2 = nullptr;                  // torsional moment Ms
    QCheckBox* chkObcpx = nullptr;               // point load on the web
    QGroupBox* Frame3 = nullptr;                 // "Sprawdzenie"
    QRadioButton* optEle = nullptr;              // check kind 0
    QRadioButton* optPrz = nullptr;              // check kind 1
    QRadioButton* optOslot = nullptr;            // check kind 2
    QRadioButton* optZammim = nullptr;           // check kind 3
    QCheckBox* ChkSpawal = nullptr;              // "Naprężenia spawalnicze"
    QPushButton* cmdWlasciwosci = nullptr;       // "Akceptacja przekroju"
    QPushButton* cmdDalej = nullptr;             // "&Dalej..."
    // Image lists of the section-type buttons and of the dimensioned sketches; their pictures
    // are data of the installation, loaded when the section menus, buttons or restore first
    // show one of them (empty until then).
    std::vector<QImage> imlSzare;
    std::vector<QImage> imlWym;

    // ---- The form's logic, by concern: each handler routes to the part that owns it ----
    // Section choice (qv1_section_choice.h): the menus, the picture buttons, the dimension boxes.
    // The Click of a section-type button (0..15).
    void Picture1_Click(int index);
    // The two steps of Kontrola_przekroju over this window's controls. Each shows its refusal
    // (warning, caption the program title) and beeps; an accepted per-code step takes its rib
    // step. A Blad result is left to the caller's error trap.
    WynikKontroli check_section_entry();
    WynikKontroli Kontrola_przekroju(Przebieg przebieg = Przebieg::Akceptacja);
    // Inserts the pipe steels "R", "R35", "R45", "12X" at positions 11 to 14 of the steel list.
    void add_pipe_steels();
    // What the last picture button asked of the profile picker it opened (GZ5A or GZ5B).
    const ZadanieWybieraka& picker_request() const;

    // Check options (qv1_check_options.h): check kind, ribs, welding stresses, bracing.
    // Enables the two weakened-section check kinds the section allows; falls back to "Elementu".
    void Opcje_oslabienia();
    // Shows and enables the rib boxes; with A = -1 also ticks them from the rib spacings.
    void Odslon_zebra(core::Integer A);
    // Clears the spacing of an unticked rib kind; opens the rib dialog GW1 when one is ticked (a
    // GW1 the program does not have leaves the check run cancelled).
    void Pokaz_zebra();
    // Writes the rib spacings to qvsys.zeb.
    void write_rib_spacings();
    // The branch-bracing dialog GW0 (nothing in the program calls it).
    void Stezenia();
    // Shows "Naprężenia spawalnicze" with its kept tick.
    void Spawalnicze();
    // Set by Stezenia before the branch-bracing dialog.
    core::Integer Stezenia_podane = 0;

    // Forces (qv1_forces.h).
    // The repaint handler: the force boxes N..Vy from Sily and the force kind in Label3. Not tied
    // to Qt's paint events; callers run it where the window is to show the forces again.
    void Form_Paint();
    // Shows the force boxes the section's shape group takes and sets Grupa_przekroju.
    void Pokaz_sily();
    // Shows the torsional-moment box and its label.
    void Pokaz_Ms();
    // The force set now in the shared state (the member's next one) in the force boxes, the
    // torsional-moment box and the point-force box.
    void show_force_set();

    // Asks for the strengths of a thickness beyond the grade's table (the steel step of the run).
    void Pytaj_o_stal(core::Single& tmax);
    // Help context of the window (and of Picture2) as the section choice last set it; 0 none.
    int HelpContextID() const;
    void set_help_context(int kontekst);

    // ---- Section acceptance (qv1_acceptance.cpp) ----
    // "Akceptacja przekroju": validates the section, writes qvsys.web, has Ferrad compute its
    // properties and, when Ferrad succeeds, draws the section, enables "&Dalej..." and shows QV4.
    void cmdWlasciwosci_Click();
    // Draws the section with its side and plan views and force arrows into Picture3 (cleared by
    // the caller), W and H being the box's size in twips.
    void Rysuj_przekroj_z_wymiarami(int W, int H);
    // The section properties window while it is loaded; nullptr once its OK has unloaded it.
    QV4* qv4_window() const;

    // ---- The check run (qv1_check_run.cpp) ----
    // "&Dalej...": one complete check of the section and forces shown (core::run_check), the
    // engines started by core::Uruchom_silnik.
    void cmdDalej_Click();

    // The controls as the check run reads and sets them (core::KontrolkiQV1).
    std::optional<std::string> force_text(int i) const override;
    std::string torsion_text() const override;
    std::optional<bool> welding_stresses() const override;
    int chosen_check_kind() const override;
    bool point_force_ticked() const override;
    int steel_index() const override;
    // The steel list's typed text, once typed: the entry it names shown in its own spelling, or
    // (a beep) the entry chosen before.
    void settle_steel_text();
    std::vector<std::string> steel_texts() const override;
    core::WalidacjaSprawdzenia validate_section() override;
    core::StepResult save_type_picture(const std::filesystem::path& file) override;
    void show_force_kind(core::RodzajSil rodzaj) override;
    void untick_point_force() override;
    void enable_dalej(bool on) override;
    void enable_wlasciwosci(bool on) override;
    void set_wait_pointer(bool on) override;
    void focus_force_box(int pole) override;
    void hide_window() override;
    void show_window() override;

    // ---- Start-up and exit (qv1_startup.cpp, qv1_exit.cpp) ----
    // The load handler: caption, steel list, the restore of the kept section (a section that
    // cannot be restored is cleared), steel grade, force boxes, check kind and the two buttons of
    // the run mode; shows the window and draws the section. Returns the warning about a kept
    // section that could not be restored, which the start shows once the form is complete.
    std::optional<std::string> Form_Load();
    // After the configuration read: the forces, the point force on the web, the check kind and
    // the torsional moment of the shared state in their controls.
    void show_configuration();
    // After a failed engine status: both buttons enabled, the default mouse pointer back.
    void unlock_buttons() override;
    // "Konie&c": writes the configuration and the kept section, sets run mode 0 and ends the
    // program (koniec_programu), whatever the window shows. The section kept is the last one
    // accepted in this run (QV11::Przekroj_zachowany), never a choice that was not accepted (its
    // profile not chosen, a dimension refused, its properties refused by the engine); with none
    // accepted, the kept section stays in the files as it is. True when the program ends.
    bool mnuKoniec_Click();
    // Shows a section's caption (Opis_przekroju) in Label4.
    void show_caption(const std::string& podpis) override;

    // ---- The other menus (qv1_program_menus.cpp) ----
    // "&Konfiguracja": the configuration window GZ3, modeless.
    void mnuKonfiguracja_Click();
    // "Belka 1-przęsłowa", "Belka wieloprzęsł.": the two beam calculators, modal.
    void mnuBelka1_Click();
    void mnuBelkaW_Click();
    // "&Korzystanie z progr.": how help is called.
    void mnuKorzystanie_Click();
    // "&O programie...": the title with the version for the rest of the run, and the about box.
    void mnuOProgramie_Click();

signals:
    // The program ends now; the program's composition leaves its event loop.
    void koniec_programu();

protected:
    core::QV11& qv_;
    core::Context& ctx_;

    // The window has no close box; a close from outside is taken as "Konie&c".
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls(QWidget* area);
    void build_section_controls(QWidget* area);
    void build_force_controls(QWidget* area);
    void build_menus();

    // The handlers, connected once by the constructor (each part connects its own controls).
    void connect_handlers();

    // Steps of the acceptance.
    bool acceptance_check();
    void acceptance_error(const std::string& tekst);
    void show_QV4();

    // Steps of the start-up and the exit.
    void connect_exit();
    void connect_program_menus();
    void initial_state();
    void choose_kept_steel_grade();
    bool end_despite_error(const std::string& tekst);

    // A handed-over member restored whole becomes the kept one (QV11::Przekroj_zachowany), which
    // the exit writes; an accepted one does once its properties are computed (compute_properties).
    void remember_section();

    std::unique_ptr<WyborPrzekroju> wybor_;
    std::unique_ptr<OpcjeSprawdzenia> opcje_;
    std::unique_ptr<SilyQV1> sily_;
    QPointer<QV4> qv4_;  // no owner window; deleted with the main window if still loaded
};

}  // namespace section
