#pragma once
// Fonts and text measures with Qt: a FontRequest becomes a QFont sized in the pixels of a paint
// device (negative height: character height, positive: cell height; width: average character
// width through the font's stretch), using the substitute of the Windows face.
#include <QFont>
#include <QImage>
#include <QString>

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
    int ascent() const override { return ascent_; }
    int descent() const override { return descent_; }
    std::vector<int> advances(std::u32string_view text) const override;
    const QFont& font() const { return font_; }

private:
    QImage own_device_;
    QPaintDevice* device_;
    QFont font_;
    int ascent_ = 0;
    int descent_ = 0;
};

}  // namespace renderer
