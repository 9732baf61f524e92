/*
 * Settles which language the windows speak and feeds its texts to Qt. The choice runs from a code
 * in the settings to ChooseLanguage, and from there into a Translations object, which loads its
 * two translators when built and hands them to the application in Install. Living objects register
 * in g_alive, so the free functions can ask the newest one without being passed it. That list has
 * no lock, so its users belong on one thread.
 */
#include "ui/common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <algorithm>
#include <vector>

namespace potmax {

namespace {

// Those alive, the newest last.
std::vector<Translations*> g_alive;

Translations* Newest() { return g_alive.empty() ? nullptr : g_alive.back(); }

} // namespace

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("it");
}

// The match is exact, case included: "EN" gives nullopt, which ChooseLanguage turns into Italian.
std::optional<Language> LanguageFromCode(QStringView code) {
    if (code == QLatin1String("it"))
        return Language::Italian;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

std::optional<Language> StoredLanguage() {
    // QSettings built this way takes the organization and application names from QCoreApplication,
    // so they must be set before this runs.
    const QSettings settings;
    return LanguageFromCode(settings.value(LanguageSettingsKey()).toString().trimmed());
}

void StoreLanguage(Language language) {
    QSettings settings;
    settings.setValue(LanguageSettingsKey(), LanguageCode(language));
}

Language ChooseLanguage(std::optional<Language> commandLine) {
    if (commandLine)
        return *commandLine;
    return StoredLanguage().value_or(Language::Italian);
}

Translations::Translations(Language language) : language_(language) {
    // The program is written in Italian: English needs its own texts, Italian
    // only the singular and plural forms of the texts that count with %n.
    programLoaded_ = program_.load(language == Language::English
                                       ? QStringLiteral(":/potmax/translations/potmax_en.qm")
                                       : QStringLiteral(":/potmax/translations/potmax_it.qm"));
    qtLoaded_ = qt_.load(language == Language::English ? QStringLiteral("qtbase_en")
                                                       : QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    g_alive.push_back(this);
}

Translations::~Translations() {
    // When this object was declared before the application, the application is gone by now and
    // there is nothing to remove the translators from.
    if (installed_ && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
    // Searched by address, since objects may go in another order than they came.
    g_alive.erase(std::find(g_alive.begin(), g_alive.end(), this));
}

void Translations::Install() {
    if (programLoaded_)
        QCoreApplication::installTranslator(&program_);
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    // Set even when neither file loaded: from here on TranslateAtStart goes through the
    // application.
    installed_ = true;
}

Language CurrentLanguage() {
    const Translations* newest = Newest();
    return newest ? newest->Which() : Language::Italian;
}

QLocale DateLocale(Language language) {
    const QLocale::Language spoken =
        language == Language::English ? QLocale::English : QLocale::Italian;
    const QLocale system = QLocale::system();
    if (system.language() == spoken)
        return system;
    return QLocale(spoken, language == Language::English ? QLocale::UnitedStates : QLocale::Italy);
}

QString TranslateAtStart(const char* context, const char* source) {
    // Until Install, the application object, if any, has no translator yet
    // (Qt's fatal message while QApplication is being built).
    const Translations* newest = Newest();
    if (newest && !newest->installed_ && newest->programLoaded_) {
        const QString text = newest->program_.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    // When no installed translator knows the text, this gives back source itself.
    return QCoreApplication::translate(context, source);
}

} // namespace potmax
