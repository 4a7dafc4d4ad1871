/*
 * Asks for the spacing of the long and of the short transverse ribs, showing only the rows whose
 * kind is ticked. Form_Load fills the boxes from Sily[10] and Sily[11] and picks the picture, and
 * showEvent then puts the focus in the first row shown. cmdOK_Click has ok_GW1 check and store
 * both spacings, then core::Zapisz_zeb writes them out, and only then does the dialog unload.
 */
#include "app/dialogs/gw1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/core/exchange_files.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"
#include "ui/qt/picture_box.h"

namespace dialogs {

// Both kinds ticked give QV11.bmp, long only QV10.bmp, short only QV12.bmp, and neither gives an
// empty name.
std::string rib_picture(ZebraZaznaczone z) {
    if (z.dlugie) return z.krotkie ? "QV11.bmp" : "QV10.bmp";
    return z.krotkie ? "QV12.bmp" : "";
}

Refusal ok_GW1(core::QV11& qv, ZebraZaznaczone z, std::string_view a, std::string_view a1,
               const support::Locale& locale) {
    // Spacings as the engines take them: none (0) or 0.1 mm to 1 km; a number beyond single precision
    // lies beyond them as well.
    const std::array<ZakresPola, 2> zakresy{
        ZakresPola{"Rozstaw żeber długich a", exchange::kLength_mm.low, exchange::kLength_mm.high, "mm"},
        ZakresPola{"Rozstaw żeber krótkich a1", exchange::kLength_mm.low, exchange::kLength_mm.high, "mm"}};
    // A hidden row is skipped, so its spacing stays 0 whatever text its box holds.
    const std::array<bool, 2> pokazane{z.dlugie, z.krotkie};
    const std::array<std::string_view, 2> teksty{a, a1};
    std::array<core::Single, 2> rozstawy{};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!pokazane[i]) continue;
        // Every shown box is parsed before any range check, so an unreadable second box is
        // reported ahead of an out-of-range first one.
        const auto v = ranged_box_number(teksty[i], {}, zakresy[i], locale, qv.Blad_liczby);
        if (!v) return v.failure();
        rozstawy[i] = *v;
    }
    // A spacing of 0 means no ribs of that kind and is exempt from the range.
    for (std::size_t i = 0; i < 2; ++i)
        if (rozstawy[i] != 0)
            if (Refusal r = outside_range(zakresy[i], rozstawy[i], locale)) return r;
    const auto [dlugie, krotkie] = rozstawy;
    // Kept only once accepted: spacings refused, then the close box, were proposed by the next
    // opening (and kept by the configuration) in place of those the last check used.
    if (dlugie * krotkie != 0 && dlugie <= krotkie)
        return Message{"Zły rozstaw żeber", ui::vbOKOnly, "Kastrel 2007"};
    // Reached only after every check has passed, so a refusal leaves both stored spacings as they
    // were.
    qv.Sily[10] = dlugie;
    qv.Sily[11] = krotkie;
    return std::nullopt;
}

GW1::GW1(core::QV11& qv, core::Context& ctx, QWidget* parent, ZebraZaznaczone zebra)
    : Dialog(qv, ctx, parent, "GW1"), zebra_(zebra) {
    setFixedSize(ui::twips_size(7560, 2340));
    Label1 = caption_label(this, "Label1", QStringLiteral("Rozstaw żeber długich a"), 240, 330);
    Text1 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text1"), 2520, 285, 1095, 315);
    Label3 = caption_label(this, "Label3", QStringLiteral("mm"), 3690, 330);
    Label2 = caption_label(this, "Label2", QStringLiteral("Rozstaw żeber krótkich a1"), 240, 810);
    Text2 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text2"), 2520, 765, 1095, 315);
    Label4 = caption_label(this, "Label4", QStringLiteral("mm"), 3690, 810);
    Picture1 = picture_box(this, "Picture1", 4290, 240, 3030, 1680);
    cmdOK = button(this, QStringLiteral("cmdOK"), "O&K", 2400, 1620);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void GW1::Form_Load() {
    setWindowTitle(QStringLiteral("Żebra"));
    centre();
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label3)})
        w->setVisible(zebra_.dlugie);
    for (QWidget* w :
         {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Label4)})
        w->setVisible(zebra_.krotkie);
    // The spacings as kept: an OK that keeps the proposal keeps 1250.5 mm (not 1251).
    if (zebra_.dlugie)
        Text1->setText(QString::fromStdString(support::format_as_stored(qv_.Sily[10], "####0", ctx_.locale)));
    if (zebra_.krotkie)
        Text2->setText(QString::fromStdString(support::format_as_stored(qv_.Sily[11], "####0", ctx_.locale)));
    const std::string picture = rib_picture(zebra_);
    // With neither kind ticked the picture box is hidden and no file is loaded.
    Picture1->setVisible(!picture.empty());
    if (!picture.empty()) show_picture(Picture1, picture);
}

void GW1::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    (zebra_.dlugie ? Text1 : Text2)->setFocus();
}

void GW1::cmdOK_Click() {
    if (const Refusal r =
            ok_GW1(qv_, zebra_, Text1->text().toStdString(), Text2->text().toStdString(), ctx_.locale))
        return show_message(*r);
    // The write runs only on accepted spacings; if it fails, the message shows and the dialog
    // stays open with Sily already updated.
    if (const core::StepResult failed = core::Zapisz_zeb(qv_, ctx_))
        return show_message({failed->text, ui::vbExclamation, ui::kDefaultCaption});
    // With no Cancel, this is the only path that closes the dialog from inside.
    unload();
}

}  // namespace dialogs
