#pragma once
// Limit values between the editor's boxes and the configuration: the text a box shows, the
// number a box's text gives, and the precision a value is kept in.
//
// A value is brought to the precision the configuration keeps (minima of limits 1..19 to
// tenths of a mm, the other values to whole numbers) as soon as it is read or accepted, so the
// value a box shows is the value written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "limits_editor/limits_table.h"
#include "support/locale.h"

namespace limits_editor {

inline constexpr const char* kProgramName = "Tolvard";
inline constexpr const char* kMsgMinAboveMax = "Wymiar minimalny nie może być większy od maksymalnego!";
inline constexpr const char* kMsgNotANumber = "Podany ciąg znaków nie tworzy liczby";
inline constexpr const char* kMsgNoGroup = "Nie jest wybrany profil do zmiany ograniczeń!";
// What the exit adds to the refusal of values typed and not accepted.
inline constexpr const char* kTypedValuesNotKept =
    "\nWartości wpisane w okna nie zostały przyjęte.\n\nZakończyć program bez nich, zapisując ograniczenia "
    "przyjęte wcześniej?";

// The minimum of `limit` (1..20) at kept precision: tenths for 1..19, whole for 20; halves
// go away from zero, as the box's one-decimal display rounds them.
float kept_minimum(int limit, double value);
// A maximum at kept precision: a whole number, halves away from zero.
float kept_maximum(double value);

// The number a box's text gives: blanks around it, a sign, digits with one decimal separator
// (a point or a comma, whatever the locale) and an exponent are accepted; nullopt for anything
// else, an empty box included, and for a value out of single precision's range.
std::optional<double> box_number(std::string_view text);

// What the boxes show: a minimum with one decimal and no leading zero (".4", "4.0"), a
// maximum as a whole number (0 as an empty box), in the locale's decimal separator.
std::string shown_minimum(float value, const support::Locale& locale);
std::string shown_maximum(float value, const support::Locale& locale);

// The texts of one shown row and the limit it edits.
struct RowEntry {
    int limit;
    std::string min_text;
    std::string max_text;
};

// A row's values as accepted, at kept precision.
struct AcceptedRow {
    int limit;
    float min;
    float max;
};

// The outcome of checking the rows of a group: the accepted rows, or the message to show
// (its text and message box style) and nothing accepted.
struct EntryCheck {
    std::vector<AcceptedRow> rows;
    std::string message;
    int style = 0;
    bool ok() const { return message.empty(); }
};

// Converts the rows in order; stops at the first box that holds no number (kMsgNotANumber and, on
// a line of its own, not_a_number; a number beyond what a value can hold is outside its limit's
// range), the first row whose minimum exceeds its maximum (both compared as kept; equal values
// pass: kMsgMinAboveMax and, on a line of its own, min_above_max) or the first value outside its
// limit's allowed range (limit_fault, numbers in `locale`).
EntryCheck check_entries(const std::vector<RowEntry>& entries,
                         const support::Locale& locale = support::Locale::point());

// What is wrong with the values of limit n (1..20), named for the user: a value outside the
// limit's allowed range (limits_table.h), "Ograniczenie nr 17 (grubość ścianki t rur okrągłych):
// minimum -3 mm leży poza dopuszczalnym zakresem od 0.1 do 100000 mm.", or a minimum above its
// maximum, "…: minimum 50 mm jest większe od maksimum 30 mm."; nothing for a sound limit.
std::optional<std::string> limit_fault(int limit, float min, float max, const support::Locale& locale);
// The limit named with a minimum above its maximum: "Ograniczenie nr 19 (grubość środnika tw
// dwuteowników): minimum 5 mm jest większe od maksimum 3 mm.".
std::string min_above_max(int limit, float min, float max, const support::Locale& locale);
// The limit named with its box (`which`: "minimum" or "maksimum") that holds no number, as the
// text stands in it (its first 40 characters): "Ograniczenie nr 19 (grubość środnika tw
// dwuteowników): minimum „sześć” nie jest liczbą.", or for an emptied box "…: maksimum nie zostało
// podane.".
std::string not_a_number(int limit, std::string_view which, std::string_view text);
// The fault of the first unsound limit of the twenty.
std::optional<std::string> first_limit_fault(const LimitValues& values, const support::Locale& locale);

}  // namespace limits_editor
