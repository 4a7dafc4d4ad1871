// QV1: the section-type picture buttons. A section menu has set the section kind and shown the
// buttons of that kind; a click turns the kind and the button into one section type, shows its
// dimension boxes and type picture, and opens the profile picker where the type is built of
// rolled profiles. The key filter of the Text1 boxes is installed with the other handlers.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/section/qv1.h"
#include "ui/qt/picture_box.h"

namespace section {

namespace {

ZadanieWybieraka zadanie(const char* okno, Wybierak w, QImage obrazek) {
    ZadanieWybieraka z;
    z.okno = okno;
    z.label1 = std::string(etykieta_wybieraka(w));
    z.menu = std::string(menu_wybieraka(w));
    z.obrazek = std::move(obrazek);
    return z;
}

}  // namespace

void QV1::Picture1_Click(int index) {
    const double rodzaj = qv_.Przekroj[1].value();
    int pozostaje = -1;  // the button that stays in view, -1 none
    if (rodzaj == 2) pozostaje = przycisk_spawany(index);
    else if (rodzaj == 3) pozostaje = przycisk_wielogaleziowy(index);
    else if (rodzaj == 3.4) pozostaje = przycisk_z_katownikow(index);

    Picture3->show();
    const int ile = std::min<int>(qv_.Ile_typow_spawanych, static_cast<int>(Picture1.size()));
    for (int i = 0; i < ile; ++i)
        if (i != pozostaje) Picture1[static_cast<std::size_t>(i)]->hide();
    cmdDalej->show();
    cmdWlasciwosci->show();
}

// Welded single-branch sections (kind 2), buttons 0 to 14.
int QV1::przycisk_spawany(int index) {
    const TypSpawany* typ = typ_spawany(index);
    if (!typ) return -1;
    const core::Integer numer = typ_spawanego(index);
    qv_.Typ_spawanego = numer;
    if (ma_napr_spawalnicze(numer)) Spawalnicze();
    chkZebra->setVisible(typ->zebra);
    ChkZebrak->setVisible(typ->zebra);

    qv_.Typ_przekroju = std::string(typ->kod);
    if (numer >= 13 && numer <= 15) qv_.Przekroj[2] = core::Slot::integer(numer);  // for the picker's menus
    if (!typ->bez_obrazka) Picture2->show();
    const auto pola = pola_wymiarow(typ->kod);
    pokaz_pola(pola);
    if (!pola.empty()) Text1[0]->setFocus();
    ustaw_pomoc(typ->pomoc);
    if (typ->zebra) Odslon_zebra(0);
    if (typ->wybierak != Wybierak::Brak)
        otworz_wybierak(zadanie("GZ5A", typ->wybierak, obraz_listy(imlSzare, numer - 1)));

    if (typ->obraz_wym > 0) pokaz_obrazek(Picture2, obraz_listy(imlWym, typ->obraz_wym));
    else if (!typ->bez_obrazka) zaladuj_obrazek(Picture2, "Qv" + qv_.Typ_przekroju + ".bmp");
    // Read after the picker has closed: its family menus rewrite the type code.
    if (qv_.Typ_przekroju == "sksc") return 6;
    if (qv_.Typ_przekroju == "krtw") return 7;
    return -1;
}

// Multi-branch members of I-sections or channels (kind 3), buttons 1, 2 and 5 to 8.
int QV1::przycisk_wielogaleziowy(int index) {
    const TypWielogaleziowy* typ = typ_wielogaleziowy(index);
    if (!typ) return -1;
    qv_.Typ_przekroju = std::string(typ->kod);
    zaladuj_obrazek(Picture2, std::string(typ->obrazek));
    Picture2->show();
    pokaz_pola(pola_wymiarow(typ->kod));
    Text1[0]->setFocus();
    ustaw_pomoc(typ->pomoc);
    if (typ->wybierak == Wybierak::Brak) return -1;
    otworz_wybierak(zadanie("GZ5B", typ->wybierak, obrazek(obrazek_gw(index))));
    return index;
}

// Multi-branch members of angles (kind 3.4), buttons 0 to 7.
int QV1::przycisk_z_katownikow(int index) {
    const TypZKatownikow* typ = typ_z_katownikow(index);
    if (!typ) return -1;
    ustaw_pomoc(3300);
    qv_.Typ_przekroju = std::string(typ->kod);  // before the picker loads: it describes the section
    ZadanieWybieraka z = zadanie("GZ5B", Wybierak::Katowniki, obrazek(obrazek_gwk(index)));
    if (index <= 6) {
        zaladuj_obrazek(Picture2, obrazek_gwk_typu(index));
        Picture2->show();
        pokaz_pola(pola_wymiarow(typ->kod));
        // w4k1 asks for both spacings and ends in the second box.
        Text1[index == 6 ? 1 : 0]->setFocus();
    }
    z.rodziny_katownikow = true;
    z.katowniki = {typ->rownoramienne, typ->rownoramienne, typ->rownoramienne, typ->nierownoramienne,
                   typ->nierownoramienne};
    if (typ->kod == "w2k7") {  // battens only
        optPrzewi->setChecked(true);
        optSkratow->setEnabled(false);
    }
    otworz_wybierak(std::move(z));
    return index;
}

void QV1::otworz_wybierak(ZadanieWybieraka z) {
    zadanie_wybieraka_ = std::move(z);
    ctx_.services.show_modal(zadanie_wybieraka_.okno);
}

}  // namespace section
