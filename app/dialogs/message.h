#pragma once
// What a dialog's calculation hands its window: a message box to show (the window shows it through
// ui::Services::msg_box and stays open), and the number read from a box the way every dialog's OK
// reads it.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "support/locale.h"
#include "support/result.h"
#include "ui/services.h"

namespace dialogs {

struct Message {
    std::string text;
    int style = ui::vbOKOnly;  // buttons + icon
    std::string caption = ui::kDefaultCaption;
    friend bool operator==(const Message&, const Message&) = default;
};

// A step of a dialog that may refuse: nullopt when it went through, else the message shown while
// the dialog stays open.
using Refusal = std::optional<Message>;

// The number in a box (core::read_box_number: "3 000", a comma or a point). A text that is no
// number, an empty box included, gives Blad_liczby ("Podany ciąg znaków nie tworzy liczby"), a
// number beyond the single-precision range "Inny błąd"; both with the exclamation icon and
// `caption` (the application's name unless the dialog gives its own).
support::Result<core::Single, Message> box_number(std::string_view text, const support::Locale& locale,
                                                  const std::string& Blad_liczby,
                                                  const std::string& caption = ui::kDefaultCaption);

// box_number for a box the message names: its text then goes on "W polu <pole> wpisano „…”."
// ("Pole <pole> jest puste." for an empty box), so that the user knows which box to mend.
support::Result<core::Single, Message> named_box_number(std::string_view text, std::string_view pole,
                                                        const support::Locale& locale,
                                                        const std::string& Blad_liczby,
                                                        const std::string& caption = ui::kDefaultCaption);

// The range a box's values lie in, as its refusal (outside_range below) names it.
struct ZakresPola {
    std::string nazwa;  // "Wielkość siły P"
    double low = 0, high = 0;
    std::string_view unit;
    std::string caption = ui::kDefaultCaption;
    int style = ui::vbExclamation;
    // The dialog's own words, said on a line before the range: for a value below it and for one
    // above it ("Mimośród przekracza wartość minimalną"); none by default.
    std::string ponizej{}, powyzej{};
};

// A box's text that reads as a number beyond the single-precision range ("1e40", "-1E+39"): the
// text as typed (its beginning when long, blanks around it left out) and whether it is negative;
// nothing for any other text.
struct PozaPojedyncza {
    std::string tekst;
    bool ujemna = false;
};
std::optional<PozaPojedyncza> beyond_single(std::string_view text, const support::Locale& locale);

// The number of a box with a range, the one reader of every such box: a number beyond the
// single-precision range lies outside the range and is refused as such, shown as typed
// ("Wielkość siły P = 1e40 kN: ..."), not as "Inny błąd". A text that is no number is refused as
// box_number refuses it (`caption`), naming the box when `pole` names it (named_box_number). The
// value read is not checked against the range here.
support::Result<core::Single, Message> ranged_box_number(std::string_view text, std::string_view pole,
                                                         const ZakresPola& zakres,
                                                         const support::Locale& locale,
                                                         const std::string& Blad_liczby,
                                                         const std::string& caption = ui::kDefaultCaption);
// A value typed into a box that lies outside its range: the dialog's own words for its side where
// it has them, then "<nazwa> = <value> <unit>: dopuszczalne są wartości od <low> do <high> <unit>."
// (a bound above 0 too small to show: "większe od 0"), the value written as typed, with the range's
// icon and caption; nothing when the value lies in the range (both bounds included).
Refusal outside_range(const ZakresPola& zakres, core::Single value, const support::Locale& locale);

inline constexpr std::string_view kInnyBlad = "Inny błąd";

// A number as the range refusals write it: thousands grouped by a blank, up to three decimals in
// the locale's separator ("1 000 000", "0,1").
std::string range_number(double value, const support::Locale& locale);
std::string range_number(core::Single value, const support::Locale& locale);  // as typed

// The headline of every refusal of a moment larger than the applied one.
inline constexpr std::string_view kZaDuzyMoment = "Za duży moment zginający!";

// The range of a moment typed beside the applied moment M of its axis (the end-moment dialog GL4's
// end moment M2 and largest moment in the middle part, GM7's moment at the other end): at most |M|
// in magnitude, so that the moment the main window gives is the member's largest, the one every
// ratio takes. A larger one is refused, never changed, in the same words by every dialog:
// kZaDuzyMoment, then on a line of its own "<pole> = <typed> kNm: dopuszczalne są wartości od -|M|
// do |M| kNm.", with the exclamation icon and `caption` (the subject of the dialog's run:
// "Zginanie ze ściskaniem", "Zwichrzenie").
ZakresPola moment_range(std::string_view pole, core::Single M, const std::string& caption);

}  // namespace dialogs
