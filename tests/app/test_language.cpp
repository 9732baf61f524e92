// The language of the windows: Italian whatever the system locale says (this
// test runs under LANG=en_US.UTF-8), English when --lingua en or the
// setting Generale/lingua asks for it, the command line first. Qt's own
// dialogs speak the same language as the program.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "tests/ui/export/DialogDriver.h"
#include "ui/common/Language.h"
#include "ui/export/SaveDialog.h"

using namespace potmax;
using potmax::testing::WhenModal;

// Makes the optional language known to QMetaType, so that the data tables can carry it as a
// column. The macro specialises a Qt template and so has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<potmax::Language>)

namespace {

using Choice = std::optional<Language>;

// A null text removes the key, while an empty one is stored as an empty value. The rows "nothing:
// Italian" and "setting empty" of chosen_data differ only in this.
void WriteSetting(const QString& value) {
    QSettings settings;
    if (value.isNull())
        settings.remove(LanguageSettingsKey());
    else
        settings.setValue(LanguageSettingsKey(), value);
}

// The texts of the save dialog that a user reads, Qt's own ones.
QStringList SaveDialogTexts() {
    QStringList seen;
    // Set up before AskSaveFile is called, because the labels have to be read while the dialog is
    // open.
    WhenModal<QFileDialog>([&seen](QFileDialog* dialog) {
        // These object names belong to the children of Qt's own widget dialog; a native file
        // dialog would not have them.
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            seen << dialog->findChild<QLabel*>(QLatin1String(name))->text();
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        seen << box->button(QDialogButtonBox::Save)->text()
             << box->button(QDialogButtonBox::Cancel)->text();
        // Ends the dialog with no file chosen, once its texts are in the list.
        dialog->reject();
    });
    AskSaveFile(nullptr, QStringLiteral("Salva immagine"), QStringLiteral("immagine"),
                {QStringLiteral("PNG (*.png)")}, {QStringLiteral("png")}, 0);
    return seen;
}

} // namespace

// The tests share one process, and with it the settings file and the installed translations. A
// test that depends on the stored setting therefore writes it first, and each Translations object
// is local to its test, so that its texts are gone before the next one begins.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests and turns the user's settings towards the temporary
    // directory; without it the tests would change the real ones. QSettings builds the file name
    // from the organization and application names, which gives the potmax/potmax.conf that
    // storedForTheNextStart opens.
    void initTestCase() {
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QCoreApplication::setOrganizationName(QStringLiteral("potmax"));
        QCoreApplication::setApplicationName(QStringLiteral("potmax"));
        // Checks the premise of the tests: only under a system locale that is not Italian does an
        // Italian result show that the locale is ignored.
        QCOMPARE(QLocale::system().language(), QLocale::English);
    }

    // The rows go from no choice at all, through the setting alone, to the command line. An
    // unknown or empty setting counts as none and gives Italian. In the two "wins" rows the
    // sources disagree, so that the result tells which one was followed.
    void chosen_data() {
        QTest::addColumn<Choice>("commandLine");
        QTest::addColumn<QString>("setting"); // null: none stored
        QTest::addColumn<Language>("language");
        QTest::newRow("nothing: Italian") << Choice{} << QString() << Language::Italian;
        QTest::newRow("setting en") << Choice{} << "en" << Language::English;
        QTest::newRow("setting it") << Choice{} << "it" << Language::Italian;
        QTest::newRow("setting unknown") << Choice{} << "fr" << Language::Italian;
        QTest::newRow("setting empty") << Choice{} << "" << Language::Italian;
        QTest::newRow("command line en")
            << Choice{Language::English} << QString() << Language::English;
        QTest::newRow("command line wins: en")
            << Choice{Language::English} << "it" << Language::English;
        QTest::newRow("command line wins: it")
            << Choice{Language::Italian} << "en" << Language::Italian;
    }
    void chosen() {
        QFETCH(Choice, commandLine);
        QFETCH(QString, setting);
        QFETCH(Language, language);
        // Needed on every row, since the file still holds the value of the row before.
        WriteSetting(setting);
        QCOMPARE(ChooseLanguage(commandLine), language);
    }

    // What the menu stores is what the next start reads, in the settings file.
    void storedForTheNextStart() {
        StoreLanguage(Language::English);
        QCOMPARE(StoredLanguage(), Choice{Language::English});
        // Reads the file itself, not through QSettings, so that the group and key names are
        // checked as written and the value must be on disk by the time StoreLanguage returns.
        QFile file(settingsDir_.filePath(QStringLiteral("potmax/potmax.conf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[Generale]\nlingua=en\n"), text.constData());
        StoreLanguage(Language::Italian);
        QCOMPARE(ChooseLanguage(std::nullopt), Language::Italian);
    }

    void onTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Choice>("language");
        QTest::newRow("none") << QStringList{} << Choice{};
        QTest::newRow("--lingua en") << QStringList{"--lingua", "en"} << Choice{Language::English};
        QTest::newRow("--lingua=en") << QStringList{"--lingua=en"} << Choice{Language::English};
        QTest::newRow("-lingua en") << QStringList{"-lingua", "en"} << Choice{Language::English};
        QTest::newRow("--lingua it") << QStringList{"--lingua", "it"} << Choice{Language::Italian};
        QTest::newRow("the last one")
            << QStringList{"--lingua", "en", "--lingua=it"} << Choice{Language::Italian};
        QTest::newRow("among Qt's") << QStringList{"-style", "Fusion", "--lingua", "en", "-reverse"}
                                    << Choice{Language::English};
        QTest::newRow("unknown code") << QStringList{"--lingua", "fr"} << Choice{};
        QTest::newRow("no value") << QStringList{"--lingua"} << Choice{};
        // Qt's -style takes the next argument as its value, so "--lingua=en" is a style name here
        // and asks for no language.
        QTest::newRow("a value, not the option")
            << QStringList{"-style", "--lingua=en"} << Choice{};
        // LanguageOnCommandLine has to find the language even behind an option it does not know,
        // whether or not ParseCommandLine accepts the line.
        QTest::newRow("after an unknown option")
            << QStringList{"--colour", "--lingua", "en"} << Choice{Language::English};
    }
    // Puts the same arguments through both readers, which must agree unless ParseCommandLine
    // refuses the line. The rows leave out the program name, so it is put in front here.
    void onTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Choice, language);
        arguments.prepend(QStringLiteral("potmax"));
        QCOMPARE(LanguageOnCommandLine(arguments), language);
        const CommandLineChoice choice = ParseCommandLine(arguments);
        // A refused command line starts nothing, in no language.
        if (choice.action != CommandLineChoice::Action::Error)
            QCOMPARE(choice.language, language);
    }

    void refusedOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("fr") << QStringList{"--lingua", "fr"}
                            << "potmax: lingua sconosciuta «fr»: le lingue sono it ed en "
                               "(potmax --help elenca le opzioni)\n";
        // The codes are matched by case: "EN" is refused although "en" is accepted.
        QTest::newRow("EN") << QStringList{"--lingua=EN"}
                            << "potmax: lingua sconosciuta «EN»: le lingue sono it ed en "
                               "(potmax --help elenca le opzioni)\n";
        QTest::newRow("no value") << QStringList{"--lingua"}
                                  << "potmax: manca il valore dell'opzione «--lingua» "
                                     "(potmax --help elenca le opzioni)\n";
    }
    void refusedOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        arguments.prepend(QStringLiteral("potmax"));
        // No Translations object is alive in this test, so the message comes in the Italian of the
        // source.
        const CommandLineChoice choice = ParseCommandLine(arguments);
        QCOMPARE(choice.action, CommandLineChoice::Action::Error);
        QCOMPARE(choice.text, line);
    }

    // By default Qt's dialogs and buttons are Italian too, though the
    // system's locale is English.
    void qtSpeaksItalianByDefault() {
        // Removes whatever language an earlier test left in the settings file.
        WriteSetting(QString());
        Translations translations(ChooseLanguage(std::nullopt));
        QCOMPARE(translations.Which(), Language::Italian);
        QVERIFY2(translations.QtLoaded(), "qtbase_it.qm (Debian package qt6-translations-l10n)");
        QVERIFY(translations.ProgramLoaded());
        translations.Install();
        QCOMPARE(CurrentLanguage(), Language::Italian);
        // The program's Italian counts in the singular and the plural.
        QCOMPARE(QCoreApplication::translate("potmax::SheetsDialog", "Salvate %n schede in «%1».",
                                             nullptr, 1),
                 QStringLiteral("Salvata 1 scheda in «%1»."));
        // The same source text with the count 3 gives the plural form. Only %n is filled in by
        // translate; %1 stays in place for the caller.
        QCOMPARE(QCoreApplication::translate("potmax::SheetsDialog", "Salvate %n schede in «%1».",
                                             nullptr, 3),
                 QStringLiteral("Salvate 3 schede in «%1»."));

        // The buttons are made only after Install, so that their standard texts are looked up in
        // the installed translation.
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Save);
        // The ampersand marks the shortcut letter and is taken out, so that only the word is
        // compared.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Sì"));
        QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("Salva"));
        QCOMPARE(
            SaveDialogTexts(),
            QStringList({"Cerca in:", "&Nome del file:", "File di tipo:", "&Salva", "Annulla"}));
    }

    // In English the program's texts and Qt's agree again.
    void qtSpeaksEnglishWithTheProgram() {
        // Qt's source texts are English already, so only the program's own translation is required
        // to load here.
        Translations translations(Language::English);
        QVERIFY(translations.ProgramLoaded());
        translations.Install();
        QCOMPARE(CurrentLanguage(), Language::English);
        QCOMPARE(QCoreApplication::translate("potmax::AppTitle", "Potenza massima al carico"),
                 QStringLiteral("Maximum power to the load"));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(SaveDialogTexts(),
                 QStringList({"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"}));
    }

    // Gone, a Translations takes its texts with it: back to the one before,
    // and to the Italian source without any.
    void removedWithItsObject() {
        {
            // The scopes are nested so that the object made last goes first. CurrentLanguage
            // follows the newest one alive: Italian inside, English after the inner brace, and
            // Italian again when both are gone.
            Translations english(Language::English);
            {
                Translations italian(Language::Italian);
                QCOMPARE(CurrentLanguage(), Language::Italian);
            }
            QCOMPARE(CurrentLanguage(), Language::English);
            // Up to here neither object was installed, so CurrentLanguage went by their lifetimes
            // alone. QCoreApplication::translate is asked only after this call.
            english.Install();
            QCOMPARE(QCoreApplication::translate("potmax::AppTitle", "Potenza massima al carico"),
                     QStringLiteral("Maximum power to the load"));
        }
        QCOMPARE(CurrentLanguage(), Language::Italian);
        QCOMPARE(QCoreApplication::translate("potmax::AppTitle", "Potenza massima al carico"),
                 QStringLiteral("Potenza massima al carico"));
    }

    // Before the application object, as for --help, the program's own texts
    // come from the newest Translations directly.
    void beforeInstalling() {
        // Install is not called: the English texts below must come from the mere existence of this
        // object.
        Translations translations(Language::English);
        QCOMPARE(TranslateAtStart("potmax::CommandLine", "argomento inatteso «%1»"),
                 QStringLiteral("unexpected argument “%1”"));
        const CommandLineChoice choice =
            ParseCommandLine({QStringLiteral("potmax"), QStringLiteral("--help")});
        QVERIFY2(choice.text.startsWith(QLatin1String("Usage: potmax [options] [FILE.potmax]\n")),
                 qPrintable(choice.text));
    }

private:
    // Deletes the directory with the settings file in it when the test object goes.
    QTemporaryDir settingsDir_;
};

// Written out in place of QTEST_MAIN because the environment has to be set before QApplication
// exists.
int main(int argc, char** argv) {
    // An English desktop: the program stays Italian all the same.
    qputenv("LANG", "en_US.UTF-8");
    // LC_ALL overrides LANG and the other LC_ variables, so a value inherited from the shell would
    // otherwise decide the locale.
    qputenv("LC_ALL", "en_US.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
