#pragma once
// Fonts and text measures with Qt: a FontRequest becomes a QFont sized in the pixels of a paint
// device (negative height: character height, positive: cell height; width: average character
// width through the font's stretch), using the substitute of the Windows face.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "renderer/text_measure.h"

class QPaintDevice;

namespace renderer {

QString to_qstring(std::u32string_view text);
QFont make_qfont(const FontRequest& request, QPaintDevice* device);

class QtTextMeasure : public TextMeasure {
public:
    // Measures on `device` (which must outlive the measure).
    explicit QtTextMeasure(QPaintDevice* device);
    // Measures at `dpi` pixels per inch, on a device of its own.
    explicit QtTextMeasure(int dpi);

    void select(const FontRequest& font) override;
    int ascent() const override { return selected().ascent; }
    int descent() const override { return selected().descent; }
    std::vector<int> advances(std::u32string_view text) const override;
    const QFont& font() const { return selected().font; }

private:
    // A font made for a request, with the advances of the characters measured in it so far: a
    // plot chooses a few fonts again and again and writes the same characters with them, and
    // shaping a character is the dearest part of measuring.
    struct MadeFont {
        FontRequest request;
        QFont font;
        int ascent = 0;
        int descent = 0;
        mutable std::unordered_map<char32_t, double> advance;
    };
    const MadeFont& selected() const { return selected_ < fonts_.size() ? fonts_[selected_] : unselected_; }

    QImage own_device_;
    QPaintDevice* device_;
    std::vector<MadeFont> fonts_;
    std::size_t selected_ = 0;  // past the end: no font selected yet
    MadeFont unselected_;
};

}  // namespace renderer
