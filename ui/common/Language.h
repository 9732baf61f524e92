#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTranslator>
#include <optional>

// The language of the windows: Italian, the language the program is written
// in, whatever the system locale says, unless English is picked, on the
// command line (--lingua en) or in the settings (Generale/lingua = en, which
// the main window's menu writes and the next start applies).
//
//   Translations t(ChooseLanguage(std::nullopt));  // before QApplication
//   QApplication app(argc, argv);
//   t.Install();                                   // Qt's dialogs speak it too
namespace potmax {

enum class Language { Italian, English };

// The settings key and the codes it holds ("it", "en").
inline QString LanguageSettingsKey() { return QStringLiteral("Generale/lingua"); }
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(QStringView code);

// The stored choice; empty when none or not a known code.
std::optional<Language> StoredLanguage();
// Kept for the next start: the running windows keep their language.
void StoreLanguage(Language language);

// The command line's choice wins over the stored one; Italian without either.
Language ChooseLanguage(std::optional<Language> commandLine);

// The translators of one language: the program's own, compiled into it (for
// Italian only the forms of the counted texts, which the source cannot hold), and
// Qt's for its standard dialogs and buttons (qtbase_it or qtbase_en from Qt's
// translations folder). Either may be missing: the program's texts then stay
// Italian, Qt's English. Loaded at once; they need no application object.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    Language Which() const { return language_; }
    bool ProgramLoaded() const { return programLoaded_; }
    bool QtLoaded() const { return qtLoaded_; }

    // Into the running application, until this object goes.
    void Install();

private:
    friend QString TranslateAtStart(const char* context, const char* source);

    Language language_;
    QTranslator program_;
    QTranslator qt_;
    bool programLoaded_ = false;
    bool qtLoaded_ = false;
    bool installed_ = false;
};

// The language of the newest Translations alive, Italian when there is none:
// what the help shows its page in.
Language CurrentLanguage();

// Dates as the language writes them: the system's locale where it speaks that
// language (it_CH, en_GB), else Italy's or the United States'. Numbers keep the
// user's own locale (ui/common/NumberText): a decimal separator is no matter
// of the windows' language.
QLocale DateLocale(Language language);

// QCoreApplication::translate, also before the application object exists
// (the command line, the start-up's messages): until the newest Translations
// alive is installed, it is asked directly. scripts/update-translations tells lupdate about it.
QString TranslateAtStart(const char* context, const char* source);

} // namespace potmax
