// The English translation is complete and current: lupdate, run over the
// code as scripts/update-translations runs it, finds no text that the .ts
// file lacks and none that it holds in vain, with no warning about a marking
// it cannot read; every entry is finished and keeps its source's placeholders
// and line breaks; lrelease compiles it whole. The same for the Italian
// file, which holds the singular and plural forms of the texts counted with %n.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation; // the forms one after the other where numerus
    QStringList forms;   // numerus only: one a plural form
    QString type;        // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};

QList<Entry> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}, {}, false};
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
                entry.translation = entry.forms.join(QString());
            } else {
                entry.translation = xml.readElementText();
            }
            entries << entry;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// An entry is identified by context and source together, so the same source in two contexts gives
// two keys. Translation and type play no part, and duplicates fold into one key.
QSet<QString> Keys(const QList<Entry>& entries) {
    QSet<QString> keys;
    for (const Entry& e : entries)
        keys << e.context + QStringLiteral(" | ") + e.source;
    return keys;
}

// A QSet has no fixed order; sorting gives the same failure text on each run.
QStringList Sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The placeholders %1..%99 of a text, as a sorted list.
QStringList Placeholders(const QString& text) {
    // Repeats are kept and order is not: "%1 of %2" and "%2: %1" both give [%1, %2] and match,
    // while a translation that uses %1 twice against once in the source does not.
    QStringList found;
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

const QString kTs = QStringLiteral(POTMAX_SOURCE_DIR "/translations/potmax_en.ts");
const QString kItalianTs = QStringLiteral(POTMAX_SOURCE_DIR "/translations/potmax_it.ts");

// Both plural forms there, each with its source's placeholders, %n (or %Ln) in both.
void CheckForms(const Entry& e) {
    const QByteArray where = (e.context + QStringLiteral(": ") + e.source).toUtf8();
    QVERIFY2(e.forms.size() == 2, where);
    for (const QString& form : e.forms) {
        QVERIFY2(!form.isEmpty(), where);
        QVERIFY2(Placeholders(form) == Placeholders(e.source), where);
        // %Ln writes the count with the locale's grouping.
        static const QRegularExpression count(QStringLiteral("%L?n"));
        QVERIFY2(form.contains(count), where);
    }
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyEntryFinished() {
        const QList<Entry> entries = ReadTs(kTs);
        QVERIFY(entries.size() > 100);
        for (const Entry& e : entries) {
            const QByteArray where = (e.context + QStringLiteral(": ") + e.source).toUtf8();
            QVERIFY2(e.type.isEmpty(), where + " is " + e.type.toUtf8());
            QVERIFY2(!e.translation.isEmpty(), where);
            if (e.numerus) {
                CheckForms(e);
                continue;
            }
            QVERIFY2(Placeholders(e.translation) == Placeholders(e.source), where);
            QCOMPARE(e.translation.count(QLatin1Char('\n')), e.source.count(QLatin1Char('\n')));
            QCOMPARE(e.translation.startsWith(QLatin1Char(' ')),
                     e.source.startsWith(QLatin1Char(' ')));
            QCOMPARE(e.translation.endsWith(QLatin1Char('\n')),
                     e.source.endsWith(QLatin1Char('\n')));
        }
    }

    // The Italian file holds the counted texts alone, each with its two forms.
    void italianPluralsFinished() {
        const QList<Entry> entries = ReadTs(kItalianTs);
        QVERIFY(!entries.isEmpty());
        for (const Entry& e : entries) {
            const QByteArray where = (e.context + QStringLiteral(": ") + e.source).toUtf8();
            QVERIFY2(e.numerus, where);
            QVERIFY2(e.type.isEmpty(), where + " is " + e.type.toUtf8());
            CheckForms(e);
        }
        // Every counted text of the English file has its Italian forms.
        QSet<QString> counted;
        for (const Entry& e : ReadTs(kTs))
            if (e.numerus)
                counted << e.context + QStringLiteral(" | ") + e.source;
        QCOMPARE(Sorted(Keys(entries)), Sorted(counted));
    }

    void matchesTheCode() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("potmax_en.ts"));
        const QString italianCopy = dir.filePath(QStringLiteral("potmax_it.ts"));
        QVERIFY(QFile::copy(kTs, copy));
        QVERIFY(QFile::copy(kItalianTs, italianCopy));
        QProcess update;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(POTMAX_LUPDATE));
        update.setProcessEnvironment(env);
        update.start(
            QStringLiteral("bash"),
            {QStringLiteral(POTMAX_SOURCE_DIR "/scripts/update-translations"), copy, italianCopy});
        QVERIFY(update.waitForFinished(120000));
        const QString warnings = QString::fromUtf8(update.readAllStandardError());
        QCOMPARE(update.exitCode(), 0);
        // "Cannot invoke tr() like this", an unknown class, a text it cannot read.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

        const QList<Entry> current = ReadTs(kTs);
        const QList<Entry> refreshed = ReadTs(copy);
        const QStringList missing = Sorted(Keys(refreshed) - Keys(current));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the .ts file (run "
                                                              "scripts/update-translations): ") +
                                               missing.join(QStringLiteral("; "))));
        const QStringList gone = Sorted(Keys(current) - Keys(refreshed));
        QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("gone from the code: ") +
                                            gone.join(QStringLiteral("; "))));
        for (const Entry& e : refreshed)
            QVERIFY2(e.type.isEmpty(), qPrintable(e.context + QStringLiteral(": ") + e.source));
        // The Italian forms too.
        const QStringList italianMissing =
            Sorted(Keys(ReadTs(italianCopy)) - Keys(ReadTs(kItalianTs)));
        QVERIFY2(italianMissing.isEmpty(), qPrintable(QStringLiteral("not in potmax_it.ts: ") +
                                                      italianMissing.join(QStringLiteral("; "))));
        for (const Entry& e : ReadTs(italianCopy))
            QVERIFY2(e.type.isEmpty(), qPrintable(e.context + QStringLiteral(": ") + e.source));
    }

    // lupdate reads "\u00abcalcola" as U+ABCA and "lcola": the .ts file would
    // then hold a text that the program never asks for. A marked text writes
    // such a character as itself; QStringLiteral, never marked, may escape it.
    void noEscapeThatLupdateMisreads() {
        static const QRegularExpression escape(QStringLiteral("\\\\u[0-9a-fA-F]{5}"));
        QStringList found;
        for (const char* folder : {"app", "commands", "core", "input", "ui"}) {
            QDirIterator it(QStringLiteral(POTMAX_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                int number = 0;
                for (const QByteArray& line : file.readAll().split('\n')) {
                    ++number;
                    const QString text = QString::fromUtf8(line);
                    // The exemption goes by line: an escape on a continuation line is reported
                    // even when its QStringLiteral opened on the line above.
                    if (text.contains(escape) && !text.contains(QLatin1String("QStringLiteral")))
                        found << QStringLiteral("%1:%2").arg(file.fileName()).arg(number);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }

    void lreleaseCompilesAll() {
        for (const QString& ts : {kTs, kItalianTs}) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            QProcess release;
            release.start(QStringLiteral(POTMAX_LRELEASE),
                          {ts, QStringLiteral("-qm"), dir.filePath(QStringLiteral("out.qm"))});
            QVERIFY(release.waitForFinished(60000));
            const QString output =
                QString::fromUtf8(release.readAllStandardOutput() + release.readAllStandardError());
            QCOMPARE(release.exitCode(), 0);
            const int count = static_cast<int>(ReadTs(ts).size());
            QVERIFY2(
                output.contains(QStringLiteral("Generated %1 translation(s) (%1 finished and 0 "
                                               "unfinished)")
                                    .arg(count)),
                qPrintable(output));
            QVERIFY2(!output.contains(QLatin1String("Ignored")), qPrintable(output));
        }
    }
};

// No widget or font is used, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
