// QV1: connecting the section choice's handlers, and the steps they share.
#include <exception>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/exchange_files.h"
#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"
#include "support/file_names.h"
#include "support/number_format.h"
#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/picture_box.h"

namespace section {

namespace {

// Runs `lost` when the user leaves the watched control for another control of the program.
// The opening of its own drop-down list is no loss of focus, and neither is the control being
// hidden by a handler (opening "&Przekrój" hides the list and clears the choice).
class LostFocus : public QObject {
public:
    LostFocus(QWidget* parent, std::function<void()> lost) : QObject(parent), lost_(std::move(lost)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            static_cast<QWidget*>(watched)->isVisible())
            lost_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> lost_;
};

}  // namespace

void wykonaj_chronione(ui::Services& services, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        services.msg_box("Inny błąd", ui::vbExclamation);
    }
}

void QV1::connect_handlers() {
    for (int k = 1; k <= kIleObrazkowSzarych; ++k) imlSzare.push_back(obrazek(obrazek_imlSzare(k)));
    for (int k = 1; k <= kIleObrazkowWym; ++k) imlWym.push_back(obrazek(obrazek_imlWym(k)));

    connect_menus();
    ui::Services& services = ctx_.services;
    for (int i = 0; i < static_cast<int>(Picture1.size()); ++i) {
        connect(Picture1[i], &ui::PictureBox::clicked, this,
                [this, i, &services] { wykonaj_chronione(services, [&] { Picture1_Click(i); }); });
    }
    // The key filter serves every box of Text1, dimensions and forces; Text2 takes any key.
    for (QLineEdit* box : Text1) ui::NumericKeyFilter::install(box, services);

    // Setting an option or a check box from code runs its Click, as the user's choice would.
    const auto gdy_wybrana = [this](QRadioButton* option, std::function<void()> click) {
        connect(option, &QRadioButton::toggled, this, [click = std::move(click)](bool on) {
            if (on) click();
        });
    };
    gdy_wybrana(optEle, [this] { optEle_Click(); });
    gdy_wybrana(optPrz, [this] { optEle_Click(); });  // "Przekroju" acts as "Elementu" does
    gdy_wybrana(optZammim, [this] { optZammim_Click(); });
    gdy_wybrana(optPrzewi, [this] { qv_.Rodzaj_stezen = 0; });
    gdy_wybrana(optSkratow, [this] { qv_.Rodzaj_stezen = 1; });
    connect(chkObcpx, &QCheckBox::stateChanged, this, [this] { chkObcpx_Click(); });
    // A user's click never greys "Żebra krótkie" again once it has left its greyed start.
    connect(ChkZebrak, &QCheckBox::clicked, this, [this] {
        if (ChkZebrak->checkState() != Qt::PartiallyChecked) ChkZebrak->setTristate(false);
    });
    cmbProfil->installEventFilter(new LostFocus(cmbProfil, [this] { cmbProfil_LostFocus(); }));
    // The acceptance has its own error trap.
    connect(cmdWlasciwosci, &QPushButton::clicked, this, [this] { cmdWlasciwosci_Click(); });
}

void QV1::pokaz_pola(std::span<const PoleWymiaru> pola) {
    for (const PoleWymiaru& p : pola) {
        QLabel* etykieta = Label2[static_cast<std::size_t>(p.miejsce)];
        QLineEdit* pole = Text1[static_cast<std::size_t>(indeks_pola(p.miejsce))];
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

void QV1::ustaw_pomoc(int kontekst) {
    setProperty("HelpContextID", kontekst);
    Picture2->setProperty("HelpContextID", kontekst);
}

int QV1::HelpContextID() const { return property("HelpContextID").toInt(); }

QImage QV1::obrazek(const std::string& plik) const {
    // A picture of the installation that is missing or unreadable shows nothing.
    return QImage(QString::fromStdString(support::resolve(ctx_.program_dir, plik).string()));
}

QImage QV1::obraz_listy(const std::vector<QImage>& lista, int k) const {
    if (k < 1 || k > static_cast<int>(lista.size())) return {};
    return lista[static_cast<std::size_t>(k - 1)];
}

void QV1::pokaz_obrazek(ui::PictureBox* box, const QImage& picture) {
    if (picture.isNull()) {
        box->set_picture(QImage());
        box->canvas().cls();
        return;
    }
    box->set_picture(picture, true);  // the box sizes itself to its picture
}

void QV1::zaladuj_obrazek(ui::PictureBox* box, const std::string& plik) { pokaz_obrazek(box, obrazek(plik)); }

void QV1::zapisz_zeb() {
    if (const core::StepResult blad = core::Zapisz_zeb(qv_, ctx_))
        ctx_.services.msg_box(blad->text, ui::vbExclamation, qv_.Tytul_programu);
}

void QV1::wybierz_tekst(QComboBox* lista, const QString& tekst) {
    // Setting the text of the list to one of its entries selects that entry.
    const int i = lista->findText(tekst);
    if (i >= 0) lista->setCurrentIndex(i);
    else lista->setEditText(tekst);
}

}  // namespace section
