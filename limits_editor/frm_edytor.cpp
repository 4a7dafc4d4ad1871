/*
 * Runs the limits editor window. The constructor builds the controls and wires the group box and
 * the four buttons to their handlers. Form_Load must run first: it fills the labels, the values
 * read (wczytane_) and the current values (biezace_). Choosing a group fills up to kMaxRows rows,
 * and each row's Nr_wymiaru gives the 1-based limit it edits; show_rows writes biezace_ into the
 * visible boxes. Accepting copies checked rows into biezace_, and the restore buttons reset
 * biezace_ from the file or the factory values. The window refuses to close until end_program sets
 * ended_.
 */
#include "limits_editor/frm_edytor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <exception>

#include "limits_editor/limit_entry.h"
#include "support/file_names.h"
#include "ui/qt/image_file.h"

namespace limits_editor {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmEdytor::frmEdytor(std::filesystem::path program_folder, ui::Services& services, support::Locale locale,
                     QWidget* parent)
    : QWidget(parent), program_folder_(std::move(program_folder)), services_(services), locale_(locale) {
    build_layout();
    // Activated (not index changed): choosing the shown group again shows its stored values again.
    connect(icbProfil, &QComboBox::activated, this, [this] { icbProfil_Click(); });
    connect(cmdAkceptuj, &QPushButton::clicked, this, [this] { cmdAkceptuj_Click(); });
    connect(cmdPrzywroc, &QPushButton::clicked, this, [this] { cmdPrzywroc_Click(); });
    connect(cmdOryginal, &QPushButton::clicked, this, [this] { cmdOryginal_Click(); });
    connect(cmdKoniec, &QPushButton::clicked, this, [this] { cmdKoniec_Click(); });
}

bool frmEdytor::Form_Load() {
    // No group is chosen yet, so every row box is hidden before the file is read.
    Grupa_wybrana = -1;
    Liczba_wierszy = 0;
    show_rows();
    LimitsRead read;
    // An exception while reading becomes the same error text as a failed read, so both cases end
    // with the one message.
    try {
        read = load_limits(program_folder_);
    } catch (const std::exception& e) {
        read.error = e.what();
    }
    if (!read.limits) {
        services_.msg_box(read.error + "\nProgram zostanie zakończony.", ui::vbCritical, kProgramName);
        return false;
    }
    Opisy_limitow = read.limits->labels;
    wczytane_ = read.limits->values;
    biezace_ = wczytane_;
    return true;
}

void frmEdytor::icbProfil_Click() {
    // With nothing chosen, currentIndex is -1, so g is 0 and the handler returns. Otherwise g is
    // 1-based: index 2 gives group 3 and profile_groups()[2].
    const int g = icbProfil->currentIndex() + 1;
    if (g < 1) return;
    // This only records that some group is shown, not which one; the restore handlers use it to
    // decide whether to refresh the boxes.
    Grupa_wybrana = 1;
    const auto& group = profile_groups()[static_cast<size_t>(g - 1)];
    show_picture(Picture1[0], group.upper_picture);
    // A lower picture of 0 means the group has one sketch. The second box is hidden, and
    // show_picture clears it.
    Picture1[1]->setHidden(group.lower_picture == 0);
    show_picture(Picture1[1], group.lower_picture);
    Liczba_wierszy = static_cast<int>(group.rows.size());
    // The group's rows must not outnumber kMaxRows, the size of Label1, Text1, Text2 and
    // Nr_wymiaru.
    for (int r = 0; r < Liczba_wierszy; ++r) {
        Label1[r]->setText(QString::fromUtf8(group.rows[static_cast<size_t>(r)].caption));
        Nr_wymiaru[r] = group.rows[static_cast<size_t>(r)].limit;
    }
    show_rows();
    // The first box is hidden when the group has no rows, so focus is not moved.
    if (!Text1[0]->isHidden()) Text1[0]->setFocus();
    cmdAkceptuj->setEnabled(true);
}

void frmEdytor::cmdAkceptuj_Click() {
    cmdPrzywroc->setEnabled(true);
    const auto check = check_entries(shown_entries(), locale_);
    if (!check.ok()) {
        services_.msg_box(check.message, check.style, kProgramName);
        return;
    }
    if (icbProfil->currentIndex() < 0) {
        services_.msg_box(kMsgNoGroup, ui::vbExclamation, kProgramName);
        return;
    }
    keep(check.rows);
}

void frmEdytor::cmdPrzywroc_Click() {
    // Only the current values are reset. The boxes refresh now only when a group is shown;
    // otherwise the next group choice shows the reset values.
    biezace_ = wczytane_;
    if (Grupa_wybrana == 1) show_rows();
}

void frmEdytor::cmdOryginal_Click() {
    biezace_ = factory_limits();
    if (Grupa_wybrana == 1) show_rows();
}

void frmEdytor::cmdKoniec_Click() {
    // Staying (false) leaves the window open and saves nothing.
    if (!take_typed_values()) return;
    std::string error;
    // A limit the design application must not take (read so from a damaged file, or left so) is
    // never saved: the file keeps the limits it has.
    if (const auto fault = first_limit_fault(biezace_, locale_)) {
        const std::string nazwa = support::resolve(program_folder_, kConfigName).filename().string();
        error = *fault + "\nPlik " + nazwa +
                " pozostaje bez zmian. Popraw to ograniczenie albo przywróć ograniczenia oryginalne.";
    } else {
        try {
            error = save_limits(program_folder_, biezace_, Opisy_limitow);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    // An empty error means the file was written.
    if (error.empty()) return end_program();
    const auto answer = services_.msg_box(
        error + "\nOgraniczenia nie zostały zapisane.\n\nZakończyć program bez zapisywania zmian?",
        ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, kProgramName);
    if (answer == ui::vbYes) end_program();
}

void frmEdytor::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
    } else {
        event->ignore();
    }
}

std::vector<RowEntry> frmEdytor::shown_entries() const {
    std::vector<RowEntry> entries;
    for (int r = 0; r < Liczba_wierszy; ++r)
        entries.push_back({Nr_wymiaru[r], Text1[r]->text().toStdString(), Text2[r]->text().toStdString()});
    return entries;
}

void frmEdytor::keep(const std::vector<AcceptedRow>& rows) {
    for (const auto& row : rows) {
        // row.limit is 1-based: limit 5 writes slot 4.
        biezace_.min[static_cast<size_t>(row.limit - 1)] = row.min;
        biezace_.max[static_cast<size_t>(row.limit - 1)] = row.max;
    }
    // Show the values as kept, so what the boxes show is what the exit writes.
    show_rows();
}

bool frmEdytor::typed_not_accepted() const {
    for (int r = 0; r < Liczba_wierszy; ++r) {
        const auto slot = static_cast<size_t>(Nr_wymiaru[r] - 1);
        // Text is compared with the formatted current value, so a box still holding exactly what
        // show_rows wrote counts as accepted.
        if (Text1[r]->text() != q(shown_minimum(biezace_.min[slot], locale_)) ||
            Text2[r]->text() != q(shown_maximum(biezace_.max[slot], locale_)))
            return true;
    }
    return false;
}

bool frmEdytor::take_typed_values() {
    if (!typed_not_accepted()) return true;
    const auto check = check_entries(shown_entries(), locale_);
    // Valid typed values are kept as "&Akceptuj" keeps them before the exit goes on.
    if (check.ok()) {
        cmdPrzywroc->setEnabled(true);
        keep(check.rows);
        return true;
    }
    const auto answer =
        services_.msg_box(check.message + kTypedValuesNotKept,
                          ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, kProgramName);
    // Yes leaves without the typed values, with biezace_ unchanged; No keeps the window open.
    return answer == ui::vbYes;
}

void frmEdytor::show_rows() {
    // Rows past Liczba_wierszy are hidden and keep their old text until shown again.
    for (int r = 0; r < kMaxRows; ++r) {
        const bool shown = r < Liczba_wierszy;
        Label1[r]->setHidden(!shown);
        Text1[r]->setHidden(!shown);
        Text2[r]->setHidden(!shown);
        if (!shown) continue;
        const auto slot = static_cast<size_t>(Nr_wymiaru[r] - 1);
        Text1[r]->setText(q(shown_minimum(biezace_.min[slot], locale_)));
        Text2[r]->setText(q(shown_maximum(biezace_.max[slot], locale_)));
    }
}

void frmEdytor::show_picture(QLabel* box, int picture) {
    // A missing picture file shows an empty picture; one that is there and unreadable is also told.
    QPixmap pixmap;
    // A picture number of 0 or less leaves an empty pixmap, which clears the box.
    if (picture > 0)
        pixmap = QPixmap::fromImage(ui::load_image(program_folder_, sketch_file_name(picture), services_));
    box->setPixmap(pixmap);
}

void frmEdytor::end_program() {
    // ended_ must be set before close(), or closeEvent would ignore the close.
    ended_ = true;
    close();
}

}  // namespace limits_editor
