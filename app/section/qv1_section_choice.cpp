#include "app/section/qv1_section_choice.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"
#include "app/section/section_choices.h"
#include "app/section/section_restore.h"
#include "support/file_names.h"
#include "support/number_format.h"
#include "ui/qt/image_file.h"
#include "ui/qt/lost_focus_filter.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

using ui::qs;

}  // namespace

void WyborPrzekroju::connect_controls() {
    connect_menus();
    ui::Services& services = ctx_.services;
    for (int i = 0; i < static_cast<int>(o_.Picture1.size()); ++i) {
        QObject::connect(o_.Picture1[i], &ui::PictureBox::clicked, &o_,
                         [this, i, &services] { run_guarded(services, [&] { o_.Picture1_Click(i); }); });
    }
    // The key filter serves every box of o_.Text1, dimensions and forces; Text2 takes any key.
    for (QLineEdit* box : o_.Text1) ui::NumericKeyFilter::install(box, services);
    ui::LostFocusFilter::install(o_.cmbProfil, [this] { cmbProfil_LostFocus(); });
}

void WyborPrzekroju::cmbProfil_LostFocus() {
    for (const char* name : {"mnuDwuteo", "mnuTeowy", "mnuKatown", "mnuRura", "mnuSpawany", "mnuWielog"})
        o_.menu_item(QString::fromLatin1(name))->setEnabled(true);
    o_.Label4->hide();
    // The acceptance takes the profile the list's text names (or refuses a text that names none).
    qv_.Profil_wybrany = core::kTak;
}

void WyborPrzekroju::show_boxes(std::span<const core::PoleWymiaru> pola) {
    for (const core::PoleWymiaru& p : pola) {
        QLabel* etykieta = o_.Label2[static_cast<std::size_t>(p.miejsce)];
        QLineEdit* pole = o_.Text1[static_cast<std::size_t>(core::text_box_index(p.miejsce))];
        etykieta->setText(QString::fromUtf8(p.podpis.data(), static_cast<int>(p.podpis.size())));
        if (p.slot_wymiary > 0) {
            // The remembered dimension as the plain text of the number, in the locale's separator.
            const core::Single mm = qv_.Wymiary[static_cast<std::size_t>(p.slot_wymiary)];
            pole->setText(QString::fromStdString(support::format_mask(mm, "", ctx_.locale)));
        }
        etykieta->show();
        pole->show();
    }
}

QImage WyborPrzekroju::picture(const std::string& plik) const {
    // A picture of the installation that is missing shows nothing; one that is there and cannot be
    // read shows nothing and is told.
    return ui::load_image(ctx_.program_dir, plik, ctx_.services);
}

QImage WyborPrzekroju::button_list_picture(int k) {
    return list_picture(o_.imlSzare, kIleObrazkowSzarych, section::grey_list_picture, k);
}

QImage WyborPrzekroju::sketch_list_picture(int k) {
    return list_picture(o_.imlWym, kIleObrazkowWym, section::dimension_list_picture, k);
}

QImage WyborPrzekroju::list_picture(std::vector<QImage>& lista, int ile, std::string (*plik)(int),
                                    int k) const {
    // Read when a menu, a button or the restore first shows one of them, not with the window.
    if (lista.empty())
        for (int i = 1; i <= ile; ++i) lista.push_back(picture(plik(i)));
    if (k < 1 || k > static_cast<int>(lista.size())) return {};
    return lista[static_cast<std::size_t>(k - 1)];
}

void WyborPrzekroju::show_picture(ui::PictureBox* box, const QImage& picture) {
    if (picture.isNull()) {
        box->set_picture(QImage());
        box->canvas().cls();
        return;
    }
    box->set_picture(picture, true);  // the box sizes itself to its picture
}

void WyborPrzekroju::load_picture(ui::PictureBox* box, const std::string& plik) {
    show_picture(box, picture(plik));
}

void WyborPrzekroju::choose_text(QComboBox* lista, const QString& tekst) {
    // Setting the text of the list to one of its entries selects that entry.
    const int i = lista->findText(tekst);
    if (i >= 0)
        lista->setCurrentIndex(i);
    else
        lista->setEditText(tekst);
}

void WyborPrzekroju::apply_restore(const PlanOdtworzenia& plan) {
    const auto obraz = [this](const ObrazekOdtworzenia& o) {
        switch (o.zrodlo) {
            case ObrazekOdtworzenia::Zrodlo::Plik:
                return picture(o.plik);
            case ObrazekOdtworzenia::Zrodlo::imlWym:
                return sketch_list_picture(o.indeks);
            case ObrazekOdtworzenia::Zrodlo::imlSzare:
                return button_list_picture(o.indeks);
            case ObrazekOdtworzenia::Zrodlo::Brak:
                break;
        }
        return QImage();
    };
    if (plan.etykieta_rodziny) {
        o_.Label2[0]->setText(qs(*plan.etykieta_rodziny));
        o_.Label2[0]->show();
        o_.cmbProfil->clear();
        for (const std::string& wpis : plan.lista_profili) o_.cmbProfil->addItem(qs(wpis));
        o_.cmbProfil->resize(ui::twips_size(plan.szerokosc_listy_twips, 360).width(), o_.cmbProfil->height());
        o_.cmbProfil->show();  // stays disabled until "&Walcowany (jednogał.)" is opened
        o_.cmbProfil->setCurrentIndex(plan.pozycja_profilu);
    }
    if (plan.obrazek_typu.zrodlo != ObrazekOdtworzenia::Zrodlo::Brak) {
        show_picture(o_.Picture2, obraz(plan.obrazek_typu));
        o_.Picture2->show();
    }
    if (plan.przycisk >= 0 && plan.przycisk < static_cast<int>(o_.Picture1.size())) {
        ui::PictureBox* przycisk = o_.Picture1[static_cast<std::size_t>(plan.przycisk)];
        przycisk->show();
        show_picture(przycisk, obraz(plan.obrazek_przycisku));
    }
    for (const PoleOdtworzone& p : plan.pola) {
        o_.Label2[static_cast<std::size_t>(p.miejsce)]->setText(qs(p.podpis));
        o_.Label2[static_cast<std::size_t>(p.miejsce)]->show();
        QLineEdit* pole = o_.Text1[static_cast<std::size_t>(core::text_box_index(p.miejsce))];
        pole->setText(qs(p.tekst));
        pole->show();
    }
    if (plan.fokus_pola) o_.Text1[0]->setFocus();
    if (plan.napr_spawalnicze) {
        o_.ChkSpawal->show();
        o_.ChkSpawal->setChecked(*plan.napr_spawalnicze);
    }
    if (plan.zebra) o_.Odslon_zebra(-1);
    if (plan.stezenia) {
        o_.frmStezenia->show();
        o_.optPrzewi->setEnabled(plan.stezenia->przewiazki_dostepne);
        o_.optSkratow->setEnabled(plan.stezenia->skratowanie_dostepne);
        // Choosing an option runs its Click, which sets Rodzaj_stezen.
        (plan.stezenia->przewiazki ? o_.optPrzewi : o_.optSkratow)->setChecked(true);
    }
    if (plan.nazwa_profilu) {
        qv_.Nazwa_profilu = *plan.nazwa_profilu;
        o_.cmbProfil->hide();
    }
    // The caption the acceptance gives the section (its prefix and picked profile, or the prefix
    // alone), so that a restart shows what the acceptance showed: shown where a picker names the
    // profile, hidden as the acceptance leaves it for the others. A rolled section's list names its
    // profile, from a list of the restore's own; its caption stays hidden.
    if (!plan.etykieta_rodziny && core::find_section_type(qv_.Typ_przekroju)) {
        o_.Label4->setText(qs(core::Opis_przekroju(qv_)));
        o_.Label4->adjustSize();
        o_.Label4->setVisible(plan.nazwa_profilu.has_value());
    }
    if (plan.stale_rurowe) add_pipe_steels();
    if (plan.pomoc) o_.set_help_context(*plan.pomoc);
}

}  // namespace section
