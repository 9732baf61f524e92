#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "ui/common/Language.h"

// The language a test program runs in, for the tests that run twice: English
// when POTMAX_TEST_LANGUAGE is "en", with the program's translation
// installed, Italian otherwise; and, unless asked not to, the default locale
// of that language. Made in main, after the application.
namespace potmax::testing {

class TestLanguage {
public:
    explicit TestLanguage(bool setLocale = true) :
        english_(qEnvironmentVariable("POTMAX_TEST_LANGUAGE") == QLatin1String("en")) {
        if (english_) {
            translations_.emplace(Language::English);
            if (!translations_->ProgramLoaded())
                qFatal("the English translation is not in the program");
            translations_->Install();
        }
        if (setLocale)
            QLocale::setDefault(english_ ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         : QLocale(QLocale::Italian, QLocale::Italy));
    }

    bool English() const { return english_; }

private:
    bool english_;
    std::optional<Translations> translations_;
};

} // namespace potmax::testing
