/*
 * Builds one fixed list of picture recipes and writes each one as a BMP file. The list holds the
 * type pictures, buttons, limit sketches and group icons, with the dialog, report and formula
 * lists appended after them. A recipe's kind sets both its canvas size (size_of) and its colours
 * and margin (style_of), and its draw function paints onto a Sketch. render makes the Sketch, runs
 * the draw function and finishes it into an indexed image, then bmp_bytes encodes that image.
 * write_pictures loads the fonts once, then writes every picture under its own name and each
 * alias. The list is built on first use and shared by all_pictures, all_file_names and
 * write_pictures.
 */
#include "data/tools/pictures/picture_set.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageWriter>
#include <algorithm>

#include "data/tools/pictures/annotated.h"
#include "data/tools/pictures/dialog_pictures.h"
#include "data/tools/pictures/formula_pictures.h"
#include "data/tools/pictures/members.h"
#include "data/tools/pictures/report_pictures.h"
#include "support/file_io.h"

namespace pictures {
namespace {

const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Buttons are the only kind with light grey and dark grey as the colour pair, and the only one
// with a non-zero fourth value. Group icons take white for both colours. Type pictures, limit
// sketches, schemes and placeholders share one style. The return after the switch is reached only
// by a value outside the enumerators.
Style style_of(Kind kind) {
    const QColor white(255, 255, 255), light_grey(192, 192, 192);
    switch (kind) {
        case Kind::button:
            return {light_grey, QColor(128, 128, 128), false, 6};
        case Kind::type_picture:
        case Kind::limit_sketch:
            return {white, light_grey, true, 0};
        case Kind::group_icon:
            return {white, white, false, 0};
        case Kind::scheme:
        case Kind::placeholder:
            return {white, light_grey, true, 0};
    }
    return {white, light_grey, true, 0};
}

using MakeFigure = std::function<Figure()>;

// The figure is made anew each time the draw function runs. The empty margins only count for an
// annotated style, because Sketch::fit replaces them with the style's own margin otherwise.
std::function<void(Sketch&)> plain(MakeFigure figure) {
    return [figure](Sketch& s) { s.place(figure(), {}); };
}

// Binds the variant number, so the two-angle figure fits where a maker without arguments is
// expected, as plain and row need.
MakeFigure w2k(int n) {
    return [n] { return fig_w2k(n); };
}

// Several figures side by side at one scale, centred in the picture (the group icons).
std::function<void(Sketch&)> row(std::vector<MakeFigure> figures) {
    // One scale serves every figure in the row. It is the smaller of the height ratio and the
    // width ratio left after the margins and gaps. Example: an 80x21 icon holding two 100x200 mm
    // figures gives a free width of 80-4-4=72 and a free height of 17. The scale is min(17/200,
    // 72/200)=0.085, the row spans 200*0.085+4=21 px, and it starts at (80-21)/2=29.5.
    return [figures](Sketch& s) {
        const QSize size = s.size();
        const int margin = 2, gap = 4;
        std::vector<Figure> made;
        double total_w = 0, max_h = 0;
        for (const auto& make : figures) {
            made.push_back(make());
            total_w += made.back().extent().width();
            max_h = std::max(max_h, made.back().extent().height());
        }
        // The gap count is the number of figures minus one, so a single figure gets no gap.
        const double free_w = size.width() - 2 * margin - gap * (static_cast<int>(made.size()) - 1);
        const double scale = std::min((size.height() - 2 * margin) / max_h, free_w / total_w);
        double left = (size.width() - (total_w * scale + gap * (static_cast<int>(made.size()) - 1))) / 2;
        for (const Figure& f : made) {
            const Extent e = f.extent();
            // Each figure gets its own area, rounded to whole pixels and at least 1x1 so that fit
            // still has room. fit then works out its own scale inside that area, so the scale here
            // only sizes and places the areas.
            const int w = static_cast<int>(e.width() * scale + 0.5),
                      h = static_cast<int>(e.height() * scale + 0.5);
            s.set_area(
                QRect(static_cast<int>(left + 0.5), (size.height() - h) / 2, std::max(w, 1), std::max(h, 1)));
            s.fit(e, {});
            s.draw(f);
            // Advancing by the unrounded width keeps rounding errors from adding up across the
            // row.
            left += e.width() * scale + gap;
        }
    };
}

// Some draw functions serve several entries, for example pic_dtss for both a type picture and a
// limit sketch. A different kind gives that drawing a different size and style. The order of this
// list is the order all_pictures returns.
std::vector<PictureRecipe> make_pictures() {
    using K = Kind;
    std::vector<PictureRecipe> v = {
        // Type pictures "QV" + type code, shown beside the dimension boxes of a welded type.
        {"QVdtss.bmp", K::type_picture, "welded I-section, equal flanges: h, bf, tf, tw", pic_dtss},
        {"QVdtsn.bmp", K::type_picture, "welded I-section, unequal flanges: h, bf, tf, tw, bf2, tf2",
         pic_dtsn},
        {"QVrura.bmp", K::type_picture, "round tube: D, t", pic_rura},
        {"QVkrz1.bmp", K::type_picture, "cross of two equal plates: h, t",
         [](Sketch& s) { pic_krz1(s, "h"); }},
        {"QVrurp.bmp", K::type_picture,
         "rectangular tube with rounded corners: h, bf, tf (wall), r (inner radius)", pic_rurp},
        {"QVteos.bmp", K::type_picture, "welded tee: h, bf, tf, tw", pic_teos},
        {"QVskrz.bmp", K::type_picture, "welded box of four plates: h, bf, tf, b (over the webs), tw",
         pic_skrz},
        {"QVkrts.bmp", K::type_picture, "cross of a welded I-section and two welded tees: h, bf, tf, tw",
         pic_krts},
        {"QVkrt2.bmp", K::type_picture,
         "cross of two welded parts of different size: h, b, bf, tf2, tw1, tw2, hf, tf1", pic_krt2},
        {"QVkrz2.bmp", K::type_picture, "cross of a vertical plate and a horizontal plate: h, tw, b, tf",
         pic_krz2},
        // Type pictures of the multi-branch members.
        {"Gws22.bmp", K::type_picture, "two welded I-sections with battens or lacing: h, bf, tf, tw, ax",
         pic_w2ds},
        {"Gws33.bmp", K::type_picture, "three welded I-sections with battens or lacing: h, bf, tf, tw, ax",
         pic_w3ds},
        {"Gw0505.bmp", K::type_picture, "two rolled channels, flanges toward each other: ay over the backs",
         pic_w2c2},
        {"Gw0606.bmp", K::type_picture, "three rolled I-sections: ax between axes", pic_w3dt},
        {"Gw0707.bmp", K::type_picture, "two rolled I-sections: ax between axes", pic_w2dt},
        {"Gw0808.bmp", K::type_picture,
         "two rolled channels, backs toward each other: ay clear between the backs", pic_w2c1},
        {"Gwk000.bmp", K::type_picture, "two equal angles, horizontal legs inward: ax heel to heel",
         [](Sketch& s) { pic_w2k(s, 1); }},
        {"Gwk001.bmp", K::type_picture,
         "two unequal angles, long legs up, short legs inward: ax heel to heel",
         [](Sketch& s) { pic_w2k(s, 2); }},
        {"Gwk002.bmp", K::type_picture,
         "two unequal angles, short legs up, long legs inward: ax heel to heel",
         [](Sketch& s) { pic_w2k(s, 3); }},
        {"Gwk003.bmp", K::type_picture,
         "two equal angles back to back, legs outward: ax clear between the backs",
         [](Sketch& s) { pic_w2k(s, 4); }},
        {"Gwk004.bmp", K::type_picture,
         "two unequal angles back to back, long legs up: ax clear between the backs",
         [](Sketch& s) { pic_w2k(s, 5); }},
        {"Gwk005.bmp", K::type_picture,
         "two unequal angles back to back, short legs up: ax clear between the backs",
         [](Sketch& s) { pic_w2k(s, 6); }},
        {"Gwk006.bmp", K::type_picture, "four equal angles at the corners: ax, ay over the backs", pic_w4k1},
        // Image list imlWym: type pictures of the tube members and of the sections of rolled profiles.
        {"imlWym01.bmp", K::type_picture, "four square tubes: b, t, r, ax, ay", pic_w4kw},
        {"imlWym02.bmp", K::type_picture, "three round tubes in a triangle: D, t, a", pic_wrur},
        {"imlWym03.bmp", K::type_picture, "four round tubes: D, t, ax, ay", pic_w4ru},
        {"imlWym04.bmp", K::type_picture,
         "two rolled channels, flanges inward, and two plates: bo (over the backs), b, t", pic_skcw},
        {"imlWym05.bmp", K::type_picture,
         "two rolled channels, flanges outward, and two plates: bo (between the backs), b, t", pic_skcz},
        {"imlWym06.bmp", K::type_picture, "two rolled I-sections and two plates: bo (between axes), b, t",
         [](Sketch& s) { pic_skdw(s, "b"); }},
        {"imlWym07.bmp", K::type_picture, "welded channel: h, bf, tf, tw", pic_cspw},
        // Image list imlSzare: the fifteen welded-type buttons, in button order.
        {"imlSzare01.bmp", K::button, "button: welded I-section, equal flanges (dtss)", plain(fig_dtss)},
        {"imlSzare02.bmp", K::button, "button: welded I-section, unequal flanges (dtsn)", plain(fig_dtsn)},
        {"imlSzare03.bmp", K::button, "button: cross of two plates (krz1)", plain(fig_krz1)},
        {"imlSzare04.bmp", K::button, "button: rectangular tube (rurp)", plain(fig_rurp)},
        {"imlSzare05.bmp", K::button, "button: welded tee (teos)", plain(fig_teos)},
        {"imlSzare06.bmp", K::button, "button: welded box (skrz)", plain(fig_skrz)},
        {"imlSzare07.bmp", K::button, "button: box of two rolled channels toe to toe (sksc)",
         plain(fig_sksc)},
        {"imlSzare08.bmp", K::button, "button: rolled I-section crossed by two halves of it (krtw)",
         plain(fig_krtw)},
        {"imlSzare09.bmp", K::button, "button: cross of welded tees (krts)", plain(fig_krts)},
        {"imlSzare10.bmp", K::button, "button: cross of a web and a horizontal plate (krz2)",
         plain(fig_krz2)},
        {"imlSzare11.bmp", K::button, "button: cross of two welded parts of different size (krt2)",
         plain(fig_krt2)},
        {"imlSzare12.bmp", K::button, "button: two channels, flanges inward, and two plates (skcw)",
         plain(fig_skcw)},
        {"imlSzare13.bmp", K::button, "button: two channels, flanges outward, and two plates (skcz)",
         plain(fig_skcz)},
        {"imlSzare14.bmp", K::button, "button: two rolled I-sections and two plates (skdw)", plain(fig_skdw)},
        {"imlSzare15.bmp", K::button, "button: welded channel (cspw)", plain(fig_cspw)},
        // Multi-branch buttons, also the pictures of the branch-profile picker.
        {"Gws2.bmp", K::button, "button: two welded I-sections (w2ds)", plain(fig_w2ds)},
        {"Gws3.bmp", K::button, "button: three welded I-sections (w3ds)", plain(fig_w3ds)},
        {"GW05.bmp", K::button, "button: two channels, flanges toward each other (w2c2)", plain(fig_w2c2)},
        {"GW06.bmp", K::button, "button: three rolled I-sections (w3dt)", plain(fig_w3dt)},
        {"GW07.bmp", K::button, "button: two rolled I-sections (w2dt)", plain(fig_w2dt)},
        {"GW08.bmp", K::button, "button: two channels, backs toward each other (w2c1)", plain(fig_w2c1)},
        {"Gwk00.bmp", K::button, "button: two equal angles, legs inward (w2k1)", plain(w2k(1))},
        {"Gwk01.bmp", K::button, "button: two unequal angles, long legs up, inward (w2k2)", plain(w2k(2))},
        {"Gwk02.bmp", K::button, "button: two unequal angles, short legs up, inward (w2k3)", plain(w2k(3))},
        {"Gwk03.bmp", K::button, "button: two equal angles back to back (w2k4)", plain(w2k(4))},
        {"Gwk04.bmp", K::button, "button: two unequal angles back to back, long legs up (w2k5)",
         plain(w2k(5))},
        {"Gwk05.bmp", K::button, "button: two unequal angles back to back, short legs up (w2k6)",
         plain(w2k(6))},
        {"Gwk06.bmp", K::button, "button: four equal angles (w4k1)", plain(fig_w4k1)},
        {"Gwk07.bmp", K::button, "button: two angles crossed, battens only (w2k7)", plain(w2k(7))},
        // The limits editor's fourteen sketches.
        {"limity01.bmp", K::limit_sketch, "welded I-section, equal flanges: bf, tf, tw, h", pic_dtss},
        {"limity02.bmp", K::limit_sketch, "welded I-section, unequal flanges: bf, tf, tw, h, tf2, bf2",
         pic_dtsn},
        {"limity03.bmp", K::limit_sketch, "welded tee: bf, tf, h, tw", pic_teos},
        {"limity04.bmp", K::limit_sketch, "cross of plates, four axes of symmetry: t, h, b=h",
         [](Sketch& s) { pic_krz1(s, "b=h"); }},
        {"limity05.bmp", K::limit_sketch, "cross of plates, two axes of symmetry: tf, tw, h, b", pic_krz2},
        {"limity06.bmp", K::limit_sketch, "rectangular tube with radiused corners: bf, r, h, tf", pic_rurp},
        {"limity07.bmp", K::limit_sketch, "box of four plates: b, tw, tf, bf, h", pic_skrz},
        {"limity08.bmp", K::limit_sketch,
         "cross of two welded I-sections, four axes of symmetry: tf, h, tw, bf", pic_krts},
        {"limity09.bmp", K::limit_sketch,
         "cross of two welded I-sections, two axes of symmetry: tf1, tw1, tw2, hf, h, bf, tf2, b", pic_krt2},
        {"limity10.bmp", K::limit_sketch, "circular tube: D, t", pic_rura},
        {"limity11.bmp", K::limit_sketch, "three-branch member of circular tubes: t, a, D", pic_wrur},
        {"limity12.bmp", K::limit_sketch, "four-branch member of rectangular tubes: r, b, ay, t, ax",
         pic_w4kw},
        {"limity13.bmp", K::limit_sketch, "two rolled I-sections between two plates: bo, t, bf (plate width)",
         [](Sketch& s) { pic_skdw(s, "b_f"); }},
        {"limity14.bmp", K::limit_sketch,
         "two rolled channels, flanges outward, between two plates: bo, t, b", pic_skcz},
        // The limits editor's eight group icons.
        {"grupa1.bmp", K::group_icon, "icon: welded I-section and two welded I-sections",
         row({fig_dtss, fig_w2ds})},
        {"grupa2.bmp", K::group_icon, "icon: welded tee", row({fig_teos})},
        {"grupa3.bmp", K::group_icon, "icon: the two crosses of plates", row({fig_krz1, fig_krz2})},
        {"grupa4.bmp", K::group_icon, "icon: rectangular tube and four rectangular tubes",
         row({fig_rurp, [] { return fig_w4kw(kW4kwIcon); }})},
        {"grupa5.bmp", K::group_icon, "icon: box of plates", row({fig_skrz})},
        {"grupa6.bmp", K::group_icon, "icon: the two crosses of welded I-sections",
         row({fig_krts, fig_krt2})},
        {"grupa7.bmp", K::group_icon, "icon: round tube, three and four round tubes",
         row({fig_rura, [] { return fig_wrur(kWrurIcon); }, [] { return fig_w4ru(kW4ruIcon); }})},
        {"grupa8.bmp", K::group_icon, "icon: boxes of plates and rolled I-sections or channels",
         row({fig_skdw, fig_skcw, fig_skcz})},
    };
    // The other lists follow in this order: dialog, report, formula.
    for (auto& more : {dialog_pictures(), report_pictures(), formula_pictures()})
        v.insert(v.end(), more.begin(), more.end());
    return v;
}

}  // namespace

// Example: 900 twips gives 900/15=60, less 2 border pixels, which is 58. 1695x1815 twips gives
// 111x119. The integer division drops any remainder.
QSize inside_of_box(int width_twips, int height_twips) {
    return {width_twips / 15 - 2, height_twips / 15 - 2};
}

// The size is stored in the recipe because size_of reads recipe.size only for the scheme and
// placeholder kinds.
PictureRecipe scheme_picture(std::string file_name, QSize size, std::string shows,
                             std::function<void(Sketch&)> draw, std::vector<std::string> also_as) {
    return {std::move(file_name), Kind::scheme, std::move(shows), std::move(draw), size, std::move(also_as)};
}

// Every other kind has a fixed size, so the size field of those recipes is ignored. The empty size
// after the switch is reached only by a value outside the enumerators.
QSize size_of(const PictureRecipe& recipe) {
    switch (recipe.kind) {
        case Kind::button:
            return inside_of_box(900, 900);
        case Kind::type_picture:
            return inside_of_box(1695, 1815);
        case Kind::limit_sketch:
            return {111, 111};
        case Kind::group_icon:
            return {80, 21};
        case Kind::scheme:
        case Kind::placeholder:
            return recipe.size;
    }
    return {};
}

// A function-local static is built once, on the first call, and C++ makes its initialisation
// thread-safe. Nothing is drawn here, because the recipes only store their draw functions.
const std::vector<PictureRecipe>& all_pictures() {
    static const std::vector<PictureRecipe> pictures = make_pictures();
    return pictures;
}

// Each picture's own name comes first, followed by its aliases. Names shared by two recipes are
// not removed.
std::vector<std::string> all_file_names() {
    std::vector<std::string> names;
    for (const auto& recipe : all_pictures()) {
        names.push_back(recipe.file_name);
        names.insert(names.end(), recipe.also_as.begin(), recipe.also_as.end());
    }
    return names;
}

// addApplicationFont returns a negative id when loading fails, so the family list is only read for
// a valid id. An empty list counts as a failure too.
std::optional<Fonts> load_fonts(std::string& error) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        error = std::string("cannot load the font ") + kFontFile + " (Debian package fonts-dejavu-core)";
        return std::nullopt;
    }
    // Both fonts come from the first family of the file and differ only in pixel size. NoAntialias
    // matches the aliased painting of Sketch, and NoFontMerging stops glyphs being borrowed from
    // another font.
    auto make = [&](int pixels) {
        QFont f(families.first());
        f.setPixelSize(pixels);
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    };
    return Fonts{make(11), make(9)};
}

// The Sketch constructor fills the background and starts the painter, and finish ends the painter
// and converts the image. So the draw function has to run between the two, as it does here.
QImage render(const PictureRecipe& recipe, const Fonts& fonts) {
    Sketch sketch(size_of(recipe), style_of(recipe.kind), fonts);
    recipe.draw(sketch);
    return sketch.finish();
}

// The image is encoded into memory. When writing fails, the array stays empty, and write_pictures
// checks for that.
QByteArray bmp_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    writer.write(image);
    return bytes;
}

// The fonts are loaded once and reused for every picture. The first failure ends the run, and
// files already written stay in place. Aliases receive the same encoded bytes as the picture's own
// name.
std::string write_pictures(const std::filesystem::path& folder) {
    std::string error;
    const auto fonts = load_fonts(error);
    if (!fonts) return error;
    for (const auto& recipe : all_pictures()) {
        const QByteArray bytes = bmp_bytes(render(recipe, *fonts));
        if (bytes.isEmpty()) return "cannot encode " + recipe.file_name;
        std::vector<std::string> names{recipe.file_name};
        names.insert(names.end(), recipe.also_as.begin(), recipe.also_as.end());
        for (const auto& name : names) {
            if (const auto reason = support::write_user_file(
                    folder / name, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
                return "cannot write " + (folder / name).string() + ": " + *reason;
            }
        }
    }
    return {};
}

}  // namespace pictures
