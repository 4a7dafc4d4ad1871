/*
 * Builds Qt fonts for the renderer's font requests and measures text with them. family_for picks
 * an installed substitute family once per face, and make_qfont sizes the font in the target
 * device's pixels. QtTextMeasure keeps the fonts it has made, each with a per-character advance
 * cache, so select must run before ascent, descent or advances report the chosen font.
 */
#include "renderer/qt_text.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "renderer/font_faces.h"

namespace renderer {

namespace {

QString family_for(const std::string& windows_face) {
    // The cache is shared by every call for the life of the process, so the first family chosen
    // for a face is kept from then on.
    static std::map<std::string, QString> chosen;
    auto it = chosen.find(windows_face);
    if (it != chosen.end()) return it->second;
    const QStringList present = QFontDatabase::families();
    const auto candidates = substitute_families(windows_face);
    // When no candidate is installed the first one is used, so substitute_families must return at
    // least one name.
    QString family = QString::fromStdString(candidates.front());
    for (const auto& c : candidates) {
        const QString name = QString::fromStdString(c);
        if (present.contains(name, Qt::CaseInsensitive)) {
            family = name;
            break;
        }
    }
    chosen.emplace(windows_face, family);
    return family;
}

}  // namespace

QString to_qstring(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QFont make_qfont(const FontRequest& request, QPaintDevice* device) {
    QFont font(family_for(request.face));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 100, 900)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strike_out);

    // Height 0: the device's default of 12 points.
    int pixels =
        request.height != 0 ? std::abs(request.height) : std::max(1, device->logicalDpiY() * 12 / 72);
    // At 96 dpi, height 0 gives 96 × 12 / 72 = 16 pixels. A negative height is used as it is.
    font.setPixelSize(std::max(1, pixels));
    if (request.height > 0) {
        // A positive height is the cell (ascent + descent), not the character height.
        const double cell = QFontMetricsF(font, device).height();
        // Rescales so the cell matches the request: asking for 20 with a cell of 24 at 20 pixels
        // gives 20 × 20 / 24 = 16.7, so 17 pixels.
        if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * pixels / cell))));
    }
    if (request.width > 0) {
        const double natural = QFontMetricsF(font, device).averageCharWidth();
        // Stretch is a percentage of the natural width: a width of 8 against an average of 10
        // gives 80.
        if (natural > 0)
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * request.width / natural)), 1, 4000));
    }
    return font;
}

namespace {

// Past this many fonts in one measure the made fonts are dropped and made again as asked.
constexpr std::size_t kMaxMadeFonts = 64;

}  // namespace

QtTextMeasure::QtTextMeasure(QPaintDevice* device) : device_(device) {}

QtTextMeasure::QtTextMeasure(int dpi) : own_device_(1, 1, QImage::Format_ARGB32), device_(&own_device_) {
    // Converts pixels per inch to dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    const int per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    own_device_.setDotsPerMeterX(per_metre);
    own_device_.setDotsPerMeterY(per_metre);
}

void QtTextMeasure::select(const FontRequest& request) {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].request == request) {
            selected_ = i;
            return;
        }
    // Clearing also drops every cached advance; selected_ is set again below, so no stale index
    // survives.
    if (fonts_.size() >= kMaxMadeFonts) fonts_.clear();
    MadeFont made;
    made.request = request;
    made.font = make_qfont(request, device_);
    const QFontMetricsF metrics(made.font, device_);
    made.ascent = static_cast<int>(std::lround(metrics.ascent()));
    made.descent = static_cast<int>(std::lround(metrics.descent()));
    fonts_.push_back(std::move(made));
    selected_ = fonts_.size() - 1;
}

std::vector<int> QtTextMeasure::advances(std::u32string_view text) const {
    const MadeFont& made = selected();
    std::optional<QFontMetricsF> metrics;
    std::vector<int> out;
    out.reserve(text.size());
    double sum = 0;
    for (char32_t c : text) {
        auto found = made.advance.find(c);
        if (found == made.advance.end()) {
            // Metrics are built only when a character is missing from the cache, and at most once
            // per call.
            if (!metrics) metrics.emplace(made.font, device_);
            found = made.advance.emplace(c, metrics->horizontalAdvance(QString::fromUcs4(&c, 1))).first;
        }
        sum += found->second;
        // Rounds the running total, not each advance, so error never accumulates: advances of 5.4
        // give 5, 11, 16.
        out.push_back(static_cast<int>(std::lround(sum)));
    }
    return out;
}

}  // namespace renderer
