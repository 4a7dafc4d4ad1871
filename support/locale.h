#pragma once
// The decimal separator of the system's locale, as one object that tests replace.
//
// Files the system writes "in the locale's separator" and the numbers shown in windows use
// `Locale::decimal_separator()`. The design application builds it once from the system locale
// (Qt's QLocale::system() in the windowed programs, LC_NUMERIC elsewhere); tests pass a point
// or a comma locale explicitly.
namespace support {

class Locale {
public:
    explicit constexpr Locale(char decimal_separator = '.') : separator_(decimal_separator) {}
    constexpr char decimal_separator() const { return separator_; }

    static constexpr Locale point() { return Locale('.'); }
    static constexpr Locale comma() { return Locale(','); }
    // The separator of the process's numeric locale (LC_NUMERIC as set from the environment).
    static Locale system();

private:
    char separator_;
};

}  // namespace support
