// The edit windows' controls at their places (twips): the instruction line, the column headings,
// one row of boxes per entry the list has room for, the OK button below the rows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "app/beam_single/windows/controls.h"
#include "app/beam_single/windows/load_edit_windows.h"

namespace beam_single {

namespace {

// The instruction line of the distributed-load edit window of both calculators, naming the
// intensities as its columns do (qa, qb).
constexpr const char* kInstrukcjaObciazen =
    "Możesz zmienić położenie i wielkość obciążenia oraz wielkość współczynnika obc. Aby usunąć obc. "
    "podaj qa = qb = 0.";

// Title bar and frame: the designed height less the client area.
constexpr int kRamka = 405;
constexpr int kTekstu = 285;  // a box's height

// Row pitch, the height of the window without rows and where its OK stands above its bottom.
struct Geometria {
    int skok, podstawa, nad_dolem;
    int rows_top() const { return podstawa - nad_dolem; }
    int height_for(int wiersze) const { return skok * wiersze + podstawa; }
};
constexpr Geometria kSily{360, 2415, 975};
constexpr Geometria kMomenty{480, 2955, 1035};
constexpr Geometria kObciazenia{480, 2895, 1065};

constexpr int kSzerokoscPunktowych = 5700;
constexpr int kSzerokoscObciazen = 8280;

struct Kolumna {
    int left, width;
};

QLabel* instruction_label(QWidget* parent, const QString& tekst, int width, int height) {
    auto* l = named(new QLabel(tekst, parent), QStringLiteral("Label1"), 120, 480, width - 240, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit* row_box(QWidget* parent, const char* nazwa, int r, Kolumna k, int y) {
    return named(new QLineEdit(parent), indexed(nazwa, r), k.left, y, k.width, kTekstu);
}

QLabel* row_label(QWidget* parent, const char* nazwa, const QString& tekst, int r, Kolumna k, int y) {
    auto* l = named(new QLabel(tekst, parent), indexed(nazwa, r), k.left, y + 30, k.width, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void column_heading(QWidget* parent, const QString& tekst, Kolumna k, int y) {
    auto* l = new QLabel(tekst, parent);
    ui::place(l, k.left - 60, y, k.width + 120, 255);
    l->setAlignment(Qt::AlignCenter);
}

QToolBar* edit_toolbar(QWidget* okno, std::function<void(const QString&)> na_klawisz) {
    return toolbar(okno, QStringLiteral("tlbToolbar1"), 420, {{"Wroc", "Wróć"}, {"Odswiez", "Odśwież"}},
                   std::move(na_klawisz));
}

QPushButton* ok_button(QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("OK"), parent);
    b->setObjectName(QStringLiteral("cmdOK"));
    b->setDefault(true);
    return b;
}

// The window's height for `liczba` loads (or its designed size), its client area and its OK.
int fit_height(QDialog* okno, QPushButton* ok, const Geometria& g, int szerokosc, int wiersze) {
    const int wysokosc = g.height_for(wiersze);
    okno->setFixedSize(ui::twips_size(szerokosc, wysokosc - kRamka));
    ui::place(ok, szerokosc - 1335 - 240, wysokosc - g.nad_dolem, 1335, 495);
    return wysokosc;
}

const Geometria& geometry_of(RodzajPunktowy rodzaj) {
    return rodzaj == RodzajPunktowy::sila ? kSily : kMomenty;
}

}  // namespace

EdycjaPunktowych::EdycjaPunktowych(ListaPunktowa& lista, core::Context& ctx,
                                   const WariantOkienObciazen& wariant, const char* nazwa,
                                   const QString& tytul, const QString& naglowek_wartosci,
                                   const QString& naglowek_obliczeniowej, QWidget* parent)
    : OknoObciazenia(ctx, QString::fromLatin1(nazwa) + QString::fromLatin1(wariant.przyrostek), tytul,
                     parent),
      lista_(lista) {
    const Geometria& g = geometry_of(lista.kind());
    const int wiersze = lista.capacity();
    const int y0 = g.rows_top();
    Height = fit_height(this, cmdOK = ok_button(this), g, kSzerokoscPunktowych, wiersze);
    tlbToolbar1 = edit_toolbar(this, [this](const QString& key) { tlbToolbar1_ButtonClick(key); });
    Label1 = instruction_label(this, {}, kSzerokoscPunktowych, y0 - 300 - 480 - 60);
    constexpr Kolumna kNr{120, 375}, kWartosc{600, 1335}, kWsp{2040, 855}, kObl{3000, 1335}, kA{4440, 1095};
    column_heading(this, naglowek_wartosci, kWartosc, y0 - 300);
    column_heading(this, QStringLiteral("wsp. obc."), kWsp, y0 - 300);
    column_heading(this, naglowek_obliczeniowej, kObl, y0 - 300);
    column_heading(this, QStringLiteral("a [mm]"), kA, y0 - 300);
    for (int r = 0; r < wiersze; ++r) {
        const int y = y0 + g.skok * r;
        Label2.push_back(row_label(this, "Label2", QString::number(r + 1), r, kNr, y));
        Text1.push_back(row_box(this, "Text1", r, kWartosc, y));
        Text3.push_back(row_box(this, "Text3", r, kWsp, y));
        Label6.push_back(row_label(this, "Label6", {}, r, kObl, y));
        Text2.push_back(row_box(this, "Text2", r, kA, y));
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    install_numeric_filter();
    if (wariant.wysokosc_z_liczby_punktowych)
        Height = fit_height(this, cmdOK, g, kSzerokoscPunktowych, lista.count());
}

Belka_edytP::Belka_edytP(ListaPunktowa& sily, core::Context& ctx, const WariantOkienObciazen& wariant,
                         QWidget* parent)
    : EdycjaPunktowych(sily, ctx, wariant, "Belka_edytP", QStringLiteral("Edycja lub usuwanie sił"),
                       QStringLiteral("P charakt.[kN]"), QStringLiteral("P obl.[kN]"), parent) {}

Belka_edytM::Belka_edytM(ListaPunktowa& momenty, core::Context& ctx, const WariantOkienObciazen& wariant,
                         QWidget* parent)
    : EdycjaPunktowych(momenty, ctx, wariant, "Belka_edytM", QStringLiteral("Edycja lub usuwanie momentów"),
                       QStringLiteral("M charakt.[kNm]"), QStringLiteral("M obl.[kNm]"), parent) {
    Label1->setText(QStringLiteral(
        "Możesz zmienić położenie i wielkość momentu lun wielkość współczynnika obc. . Aby  usunąć "
        "moment przypisz mu wartość zero."));
}

Belka_edytq::Belka_edytq(ListaCiaglych& obciazenia, core::Context& ctx, const WariantOkienObciazen& wariant,
                         QWidget* parent)
    : OknoObciazenia(ctx, QStringLiteral("Belka_edytq") + QString::fromLatin1(wariant.przyrostek),
                     QStringLiteral("Edycja lub usuwanie"), parent),
      lista_(obciazenia) {
    const Geometria& g = kObciazenia;
    const int y0 = g.rows_top();
    Height = fit_height(this, cmdOK = ok_button(this), g, kSzerokoscObciazen, obciazenia.count());
    tlbToolbar1 = edit_toolbar(this, [this](const QString& key) { tlbToolbar1_ButtonClick(key); });
    Label1 = instruction_label(this, QString::fromUtf8(kInstrukcjaObciazen), kSzerokoscObciazen,
                               y0 - 300 - 480 - 60);
    constexpr Kolumna kNr{120, 375}, kQa{600, 1095}, kA{1800, 855}, kQb{2760, 1095}, kB{3960, 855},
        kWsp{4920, 855}, kQaObl{5880, 1095}, kQbObl{7080, 1095};
    const std::pair<Kolumna, const char*> naglowki[] = {
        {kQa, "qachar.[kN/m]"}, {kA, "a [mm]"},           {kQb, "qb char.[kN/m]"}, {kB, "b [mm]"},
        {kWsp, "wsp. obc."},    {kQaObl, "qaobl.[kN/m]"}, {kQbObl, "qbobl.[kN/m]"}};
    for (const auto& [k, tekst] : naglowki) column_heading(this, QString::fromUtf8(tekst), k, y0 - 300);
    for (int r = 0; r < obciazenia.capacity(); ++r) {
        const int y = y0 + g.skok * r;
        Label2.push_back(row_label(this, "Label2", QString::number(r + 1), r, kNr, y));
        Text1.push_back(row_box(this, "Text1", r, kQa, y));
        Text2.push_back(row_box(this, "Text2", r, kA, y));
        Text3.push_back(row_box(this, "Text3", r, kQb, y));
        Text4.push_back(row_box(this, "Text4", r, kB, y));
        Text5.push_back(row_box(this, "Text5", r, kWsp, y));
        Label6.push_back(row_label(this, "Label6", {}, r, kQaObl, y));
        Label7.push_back(row_label(this, "Label7", {}, r, kQbObl, y));
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    install_numeric_filter();
}

}  // namespace beam_single
