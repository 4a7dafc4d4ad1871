#pragma once
// The summary window of the automatic mode, GZ42, and the choice of the results file kind, GZ43.
// GZ42 shows itself, then runs the batch (core::run_automatic_mode), repainting between the sets;
// when the batch ends it shows the largest ratios with the member that gave each, and "&Koniec"
// (enabled only then) ends the program.
#include <QDialog>
#include <array>

#include "app/core/automatic_mode.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

class QAction;
class QLabel;
class QPushButton;
class QMenuBar;

namespace section {

class GZ42 : public QDialog {
    Q_OBJECT
public:
    // `uruchom_silnik` starts the engines (core::Uruchom_silnik in the program).
    GZ42(core::QV11& qv, core::Context& ctx, core::UruchomienieSilnika uruchom_silnik,
         QWidget* parent = nullptr);

    // The load: the batch, then the summary.
    void Form_Load();
    void Pokaz_podsumowanie(const core::MaksimaPartii& maksima);

    std::array<QLabel*, 5> Label1{};  // 0 stays hidden
    QPushButton* cmdKoniec = nullptr;
    QMenuBar* menu = nullptr;
    QAction* mnuKoniec = nullptr;  // "Koniec"

signals:
    // "&Koniec" or the menu "Koniec": the program ends as the main window's "Konie&c" ends it.
    void koniec();

private:
    core::QV11& qv_;
    core::Context& ctx_;
    core::UruchomienieSilnika uruchom_;
};

// GZ43, modal: "Wyniki sformatowane" sets Typ_pliku_wynikow 1, "Wyniki niesformatowane" 2; its close
// box leaves the kind as it was.
class GZ43 : public QDialog {
    Q_OBJECT
public:
    explicit GZ43(core::QV11& qv, QWidget* parent = nullptr);
    QPushButton* cmdWyn = nullptr;
    QPushButton* cmdTxt = nullptr;
};

}  // namespace section
