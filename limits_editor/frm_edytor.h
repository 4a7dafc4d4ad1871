#pragma once
// frmEdytor: the one window of the dimension-limits editor. Shows the limits of a chosen group
// of sections with its sketches, takes new values through "&Akceptuj", restores the values read
// or the factory values, and on "&Koniec (Zapamiętaj)" rewrites lines 10 to 29 of qvsys.cfg (values
// typed and not yet accepted are checked and kept first, or the user is told they are not).
// Reading, checking and writing the values is left to limit_entry.h and limits_file.h.
#include <QWidget>
#include <array>
#include <filesystem>
#include <vector>

#include "limits_editor/limit_entry.h"
#include "limits_editor/limits_file.h"
#include "support/locale.h"
#include "ui/services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace limits_editor {

class frmEdytor : public QWidget {
    Q_OBJECT

public:
    // `program_folder` holds qvsys.cfg and the pictures; every message goes through `services`.
    frmEdytor(std::filesystem::path program_folder, ui::Services& services, support::Locale locale,
              QWidget* parent = nullptr);

    // Reads qvsys.cfg; false (after a message) when it cannot be used, and the program ends.
    bool Form_Load();
    void icbProfil_Click();
    void cmdAkceptuj_Click();
    void cmdPrzywroc_Click();
    void cmdOryginal_Click();
    void cmdKoniec_Click();

    // True once "&Koniec (Zapamiętaj)" has ended the program.
    bool ended() const { return ended_; }

    // Controls, named as the form names them.
    std::array<QLabel*, 2> Label4{};
    QComboBox* icbProfil = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, kMaxRows> Label1{};
    std::array<QLineEdit*, kMaxRows> Text1{};
    std::array<QLineEdit*, kMaxRows> Text2{};
    std::array<QLabel*, 2> Picture1{};
    QPushButton* cmdAkceptuj = nullptr;
    QPushButton* cmdPrzywroc = nullptr;
    QPushButton* cmdOryginal = nullptr;
    QPushButton* cmdKoniec = nullptr;

protected:
    // The window has no control box: it closes only through "&Koniec (Zapamiętaj)".
    void closeEvent(QCloseEvent* event) override;

private:
    void build_layout();
    // The rows shown, as their boxes read now.
    std::vector<RowEntry> shown_entries() const;
    // Accepted rows become the current values, and the boxes show them as kept.
    void keep(const std::vector<AcceptedRow>& rows);
    // Whether a box of the shown rows holds other text than the current value it was given.
    bool typed_not_accepted() const;
    // At the exit: values typed and not accepted are checked as "&Akceptuj" checks them and kept;
    // refused, the user is told and chooses between leaving without them and staying (false).
    bool take_typed_values();
    void show_rows();
    void show_picture(QLabel* box, int picture);
    void end_program();

    std::filesystem::path program_folder_;
    ui::Services& services_;
    support::Locale locale_;
    bool ended_ = false;

    LimitLabels Opisy_limitow;
    LimitValues wczytane_;  // Min_wczytane, Max_wczytane: as read at start
    LimitValues biezace_;   // Min_biezace, Max_biezace: what the boxes show and the exit writes
    std::array<int, kMaxRows> Nr_wymiaru{};
    int Liczba_wierszy = 0;
    int Grupa_wybrana = -1;
};

}  // namespace limits_editor
