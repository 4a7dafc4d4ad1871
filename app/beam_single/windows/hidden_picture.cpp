#include "app/beam_single/windows/hidden_picture.h"

#include "ui/qt/painter_canvas.h"
#include "ui/qt/twips.h"

namespace beam_single {

bool save_Belka_ukr(const std::function<void(ui::Canvas&)>& rysuj, const std::filesystem::path& plik) {
    ui::PainterCanvas Belka_ukr(ui::twips_to_pixels(kSzerokoscBelka_ukr),
                                ui::twips_to_pixels(kWysokoscBelka_ukr));
    Belka_ukr.set_scale_mode(ui::ScaleMode::twips);
    rysuj(Belka_ukr);
    return Belka_ukr.save(plik);
}

std::string not_saved_message(const std::filesystem::path& plik) {
    return "Nie można zapisać rysunku " + plik.generic_string();
}

}  // namespace beam_single
