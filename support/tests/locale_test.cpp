/*
 * Checks that Locale::system() takes its decimal separator from the environment variables LC_ALL,
 * LC_NUMERIC and LANG. Each test sets or clears them through a scoped guard that restores them
 * afterwards. The Polish cases skip when no Polish locale is installed.
 */
#include "support/locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets one environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // The old value is saved before any change. A null value unsets the variable instead of
    // setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Copying is deleted so that only one object restores the variable, once.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The first Polish locale the machine has, or null.
const char* installed_polish_locale() {
    for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "pl_PL"}) {
        // The current name is copied into a string because a later setlocale call may overwrite
        // the buffer it points to. Putting it back leaves the probe with no effect on the process.
        const std::string keep = std::setlocale(LC_NUMERIC, nullptr);
        const bool ok = std::setlocale(LC_NUMERIC, name) != nullptr;
        std::setlocale(LC_NUMERIC, keep.c_str());
        if (ok) return name;
    }
    return nullptr;
}

TEST(LocaleSystem, PolishNumericLocaleGivesComma) {
    const char* polish = installed_polish_locale();
    if (!polish) GTEST_SKIP() << "no pl_PL locale installed";
    // LC_ALL is cleared because it would override LC_NUMERIC.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv numeric("LC_NUMERIC", polish);
    EXPECT_EQ(support::Locale::system().decimal_separator(), ',');
}

TEST(LocaleSystem, PolishLangGivesComma) {
    const char* polish = installed_polish_locale();
    if (!polish) GTEST_SKIP() << "no pl_PL locale installed";
    ScopedEnv all("LC_ALL", nullptr);
    // Both higher-priority variables are cleared, leaving LANG as the only source.
    ScopedEnv numeric("LC_NUMERIC", nullptr);
    ScopedEnv lang("LANG", polish);
    EXPECT_EQ(support::Locale::system().decimal_separator(), ',');
}

TEST(LocaleSystem, CLocaleGivesPointAndProcessLocaleStaysUnchanged) {
    ScopedEnv all("LC_ALL", "C");
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(support::Locale::system().decimal_separator(), '.');
    // The process's numeric locale must read the same after the call, so system() finds the
    // separator without switching locales.
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

}  // namespace
