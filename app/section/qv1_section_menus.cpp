// QV1: the handlers of the menu "&Przekrój". A menu item with sub-items runs its Click when it
// opens (aboutToShow), before its sub-menu shows; the handlers rely on that order: opening
// "&Przekrój" clears the choice, the kind's menu sets the section kind, the item completes it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

const QString kStalDomyslna = QStringLiteral("St3SX,St3SY,St3S,St3V,St3W");

}  // namespace

void QV1::connect_menus() {
    ui::Services& services = ctx_.services;
    const auto przy_otwarciu = [&](const char* name, std::function<void()> click) {
        connect(menu(QString::fromLatin1(name)), &QMenu::aboutToShow, this,
                [&services, click = std::move(click)] { wykonaj_chronione(services, click); });
    };
    const auto przy_wyborze = [&](std::string_view name, std::function<void()> click) {
        connect(menu_item(qs(name)), &QAction::triggered, this,
                [&services, click = std::move(click)] { wykonaj_chronione(services, click); });
    };
    przy_otwarciu("mnuPrzekroj", [this] { mnuPrzekroj_Click(); });
    przy_otwarciu("mnuWalcowany", [this] { mnuWalcowany_Click(); });
    przy_otwarciu("mnuDwuteo", [this] { ksztalt_Click(1); });
    przy_otwarciu("mnuCeown", [this] { ksztalt_Click(2); });
    przy_otwarciu("mnuTeowy", [this] { ksztalt_Click(3); });
    przy_otwarciu("mnuKatown", [this] { ksztalt_Click(4); });
    for (const PozycjaKatalogu& p : pozycje_katalogu()) przy_wyborze(p.nazwa, [this, &p] { katalog_Click(p); });
    przy_wyborze("mnuKnroASTM", [this] { mnuKnroASTM_Click(); });
    przy_wyborze("mnuRura", [this] { mnuRura_Click(); });
    przy_wyborze("mnuSpawany", [this] { mnuSpawany_Click(); });
    przy_otwarciu("mnuWielog", [this] { mnuWielog_Click(); });
    przy_wyborze("mnuwxdt", [this] { mnuwxdt_Click(); });
    przy_wyborze("mnuw2cx", [this] { mnuw2cx_Click(); });
    przy_wyborze("mnuwxds", [this] { mnuwxds_Click(); });
    przy_wyborze("mnukato", [this] { mnukato_Click(); });
    przy_wyborze("mnuwrur", [this] { mnuwrur_Click(); });
    przy_wyborze("mnuw4ru", [this] { mnuw4ru_Click(); });
    przy_wyborze("mnuw4kw", [this] { mnuw4kw_Click(); });
}

// Opening "&Przekrój" clears the section choice, whether or not an item is then chosen. The type
// code stays: the exit refuses only while no section was ever chosen.
void QV1::mnuPrzekroj_Click() {
    frmStezenia->hide();
    for (ui::PictureBox* b : Picture1) b->hide();
    qv_.Profil_wybrany = 0;
    chkZebra->hide();
    ChkZebrak->hide();
    cmdDalej->setEnabled(false);
    qv_.Sily[10] = 0;
    qv_.Sily[11] = 0;
    zapisz_zeb();
    Picture2->hide();
    Picture3->hide();
    for (QLineEdit* box : Text1) box->hide();
    for (QLabel* l : Label2) l->hide();
    Text2->hide();
    for (QLabel* l : lblSila) l->hide();
    cmbProfil->hide();
    qv_.Typ_spawanego = 0;
    qv_.Wybor_rygla = 0;
    if (CmbStal->count() == 15) {  // the pipe steels of a tube go
        for (int i = 14; i >= 11; --i) CmbStal->removeItem(i);
        wybierz_tekst(CmbStal, kStalDomyslna);
    }
    ChkSpawal->hide();
    cmdWlasciwosci->show();
    Label4->hide();
    for (int k = 1; k <= 14; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
    for (int k = 1; k <= 5; ++k) qv_.Dane_zwichrzenia[static_cast<std::size_t>(k)] = 0;
    qv_.Alfa_px = 0;
    qv_.Alfa_py = 0;
    qv_.Wybor_stat_N = 0;
    qv_.Wybor_stat_M = 0;
}

void QV1::mnuWalcowany_Click() {
    Picture2->hide();
    frmStezenia->hide();
    cmbProfil->setEnabled(true);
}

// The shape menus of the rolled sections: kind 1 and the shape (1 I, 2 channel, 3 tee, 4 angle).
void QV1::ksztalt_Click(core::Integer ksztalt) {
    qv_.Przekroj[1] = core::Slot::integer(1);
    qv_.Przekroj[2] = core::Slot::integer(ksztalt);
    if (ksztalt != 2) qv_.Mimosrod_Vy = 0;  // a channel keeps the eccentricity of Vy
    if (ksztalt == 1) {
        for (QCheckBox* box : {chkZebra, ChkZebrak}) {
            box->show();
            box->setEnabled(true);
        }
    }
}

// A catalogue family item: the family's designations fill the profile list.
void QV1::katalog_Click(const PozycjaKatalogu& p) {
    cmbProfil->clear();
    if (p.slot3_najpierw) qv_.Przekroj[3] = core::Slot::integer(p.slot3);
    Label2[0]->setText(qs(p.etykieta));
    Label2[0]->show();

    const core::SkutekListy skutek = core::skutek_listy(qv_.Wybor_rygla, qv_.Przekroj[1].value());
    if (skutek.ustaw_typ_przekroju) qv_.Typ_przekroju = std::string(p.kod);
    if (skutek.ustaw_kod_rygla) qv_.Kod_rygla = std::string(p.kod);
    const auto lista = lista_rodziny(ctx_.program_dir, qv_.Poczatki_rodzin, p);
    if (!lista) {
        // A missing or short catalogue: the list stays empty and hidden, the window usable.
        ctx_.services.msg_box(lista.failure().text, ui::vbExclamation, qv_.Tytul_programu);
        return;
    }
    for (const std::string& wpis : lista.value()) cmbProfil->addItem(QString::fromStdString(wpis));
    cmbProfil->setCurrentIndex(-1);  // nothing is chosen until the user picks a profile
    cmbProfil->setEditText(QString());

    Label4->setText(QStringLiteral("Wybierz:"));
    Label4->adjustSize();
    Label4->show();
    cmbProfil->resize(ui::twips_size(p.szerokosc_twips, 360).width(), cmbProfil->height());
    cmbProfil->show();
    cmbProfil->setFocus();
    if (!p.slot3_najpierw) qv_.Przekroj[3] = core::Slot::integer(p.slot3);
}

void QV1::mnuKnroASTM_Click() {
    cmbProfil->clear();
    qv_.Przekroj[3] = core::Slot::integer(2);
    Label2[0]->setText(QStringLiteral("Kątownik nierównoram. ASTM"));
    Label2[0]->show();
    ctx_.services.msg_box(
        "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9\r\n"
        "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu\r\n"
        "listy kątowników nierównoramiennych wg PN (EN)",
        ui::vbOKOnly + ui::vbInformation, "Kątownik nierównoramienny ASTM");
}

void QV1::mnuRura_Click() {
    Picture2->hide();
    frmStezenia->hide();
    qv_.Mimosrod_Vy = 0;
    qv_.Typ_przekroju = "rura";
    qv_.Przekroj[1] = core::Slot::integer(2);
    Spawalnicze();
    zaladuj_obrazek(Picture2, "QV" + qv_.Typ_przekroju + ".bmp");
    Picture2->show();
    cmdDalej->show();
    pokaz_pola(pola_wymiarow("rura"));
    Text1[0]->setFocus();
    stal_rurowa_R35();
    ustaw_pomoc(1100);
}

void QV1::mnuSpawany_Click() {
    qv_.Mimosrod_Vy = 0;
    Picture2->hide();
    frmStezenia->hide();
    qv_.Przekroj[1] = core::Slot::integer(2);
    Picture3->hide();
    const int ile = std::min<int>(qv_.Ile_typow_spawanych, kIleObrazkowSzarych);
    for (int i = 0; i < ile; ++i) {
        Picture1[static_cast<std::size_t>(i)]->show();
        pokaz_obrazek(Picture1[static_cast<std::size_t>(i)], obraz_listy(imlSzare, i + 1));
    }
    cmdDalej->setEnabled(false);
    qv_.Typ_spawanego = 0;
}

void QV1::mnuWielog_Click() {
    qv_.Przekroj[1] = core::Slot::integer(3);
    for (int k = 2; k <= 4; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
    frmStezenia->show();
    optPrzewi->setEnabled(true);
    optSkratow->setEnabled(true);
}

void QV1::mnuwxdt_Click() {
    zaladuj_obrazek(Picture1[6], "GW06.bmp");
    zaladuj_obrazek(Picture1[7], "GW07.bmp");
    Picture1[6]->show();
    Picture1[7]->show();
}

void QV1::mnuw2cx_Click() {
    zaladuj_obrazek(Picture1[5], "GW05.bmp");
    zaladuj_obrazek(Picture1[8], "GW08.bmp");
    Picture1[5]->show();
    Picture1[8]->show();
}

void QV1::mnuwxds_Click() {
    zaladuj_obrazek(Picture1[1], "Gws2.bmp");
    zaladuj_obrazek(Picture1[2], "Gws3.bmp");
    Picture1[1]->show();
    Picture1[2]->show();
    qv_.Przekroj[1] = core::Slot::integer(3);
    qv_.Przekroj[3] = core::Slot::integer(0);
    Spawalnicze();
}

void QV1::mnukato_Click() {
    qv_.Przekroj[1] = core::Slot::real(3.4);  // multi-branch member of angles
    for (int i = 0; i <= 7; ++i) {
        zaladuj_obrazek(Picture1[static_cast<std::size_t>(i)], obrazek_gwk(i));
        Picture1[static_cast<std::size_t>(i)]->show();
    }
}

// The three-tube member takes lacing only.
void QV1::mnuwrur_Click() {
    qv_.Przekroj[2] = core::Slot::integer(11);
    optPrzewi->setEnabled(false);
    optSkratow->setChecked(true);
    qv_.Rodzaj_stezen = 1;
    rury_wielogaleziowe("wrur", 2, true);
}

void QV1::mnuw4ru_Click() {
    optPrzewi->setEnabled(true);
    optSkratow->setEnabled(true);
    rury_wielogaleziowe("w4ru", 3, true);
}

void QV1::mnuw4kw_Click() {
    optSkratow->setEnabled(true);
    optPrzewi->setEnabled(true);
    rury_wielogaleziowe("w4kw", 1, false);
}

// A member of tubes: its type code, picture `obraz_wym` of imlWym, its dimension boxes, the
// welding-stress box, and for round tubes the pipe steels with "R35" chosen.
void QV1::rury_wielogaleziowe(const char* kod, int obraz_wym, bool stal_rurowa) {
    qv_.Typ_przekroju = kod;
    qv_.Przekroj[1] = core::Slot::integer(3);
    pokaz_obrazek(Picture2, obraz_listy(imlWym, obraz_wym));
    Picture2->show();
    pokaz_pola(pola_wymiarow(kod));
    Spawalnicze();
    Text1[0]->setFocus();
    if (stal_rurowa) stal_rurowa_R35();
}

void QV1::dodaj_stale_rurowe() {
    if (CmbStal->count() >= 15) return;  // already there
    const QString stale[] = {QStringLiteral("R"), QStringLiteral("R35"), QStringLiteral("R45"),
                             QStringLiteral("12X")};
    for (int i = 0; i < 4; ++i) CmbStal->insertItem(11 + i, stale[i]);
}

// The pipe steels, with "R35" chosen.
void QV1::stal_rurowa_R35() {
    dodaj_stale_rurowe();
    wybierz_tekst(CmbStal, QStringLiteral("R35"));
    qv_.Gatunek_stali = 12;
    qv_.Nazwa_stali = "R35";
}

}  // namespace section
