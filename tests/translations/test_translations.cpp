// The English translation and the Italian forms of the counted texts are
// complete and current: lupdate, run over the code as
// scripts/update-translations runs it, finds no text that a .ts file lacks
// and none that it holds in vain, with no warning about a marking it cannot
// read; every entry is finished, each of its forms keeping its source's
// placeholders and line breaks; lrelease compiles each file whole.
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
    QStringList forms; // the translation, or each form of a counted text
    QString type;      // "unfinished", "vanished", "obsolete" or empty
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
            entry = Entry{context, {}, {}, {}, false};
            entry.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus) {
                entry.forms << xml.readElementText();
                entries << entry;
                continue;
            }
            while (xml.readNextStartElement())
                entry.forms << xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QSet<QString> Keys(const QList<Entry>& entries) {
    QSet<QString> keys;
    for (const Entry& e : entries)
        keys << e.context + QStringLiteral(" | ") + e.source;
    return keys;
}

QStringList Sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The placeholders %1..%99 of a text, as a sorted list.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

const QString kTranslations = QStringLiteral(POTMAX_SOURCE_DIR "/translations/");

// Both files, for a test that runs on each.
void EachFile() {
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << QStringLiteral("potmax_en.ts");
    QTest::newRow("Italian forms") << QStringLiteral("potmax_it.ts");
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyEntryFinished_data() { EachFile(); }
    void everyEntryFinished() {
        QFETCH(QString, name);
        const QList<Entry> entries = ReadTs(kTranslations + name);
        const bool formsOnly = name.endsWith(QLatin1String("_it.ts"));
        QVERIFY(entries.size() > (formsOnly ? 0 : 100));
        for (const Entry& e : entries) {
            const QByteArray where = (e.context + QStringLiteral(": ") + e.source).toUtf8();
            QVERIFY2(e.type.isEmpty(), where + " is " + e.type.toUtf8());
            QVERIFY2(!formsOnly || e.numerus, where + " is not counted");
            // One and many, in either language.
            QCOMPARE(e.forms.size(), e.numerus ? 2 : 1);
            for (const QString& form : e.forms) {
                QVERIFY2(!form.isEmpty(), where);
                QVERIFY2(Placeholders(form) == Placeholders(e.source), where);
                QVERIFY2(form.contains(QLatin1String("%n")) ==
                             e.source.contains(QLatin1String("%n")),
                         where);
                QCOMPARE(form.count(QLatin1Char('\n')), e.source.count(QLatin1Char('\n')));
                QCOMPARE(form.startsWith(QLatin1Char(' ')), e.source.startsWith(QLatin1Char(' ')));
                QCOMPARE(form.endsWith(QLatin1Char('\n')), e.source.endsWith(QLatin1Char('\n')));
            }
        }
    }

    void matchesTheCode_data() { EachFile(); }
    void matchesTheCode() {
        QFETCH(QString, name);
        const QString ts = kTranslations + name;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(ts, copy));
        QProcess update;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(POTMAX_LUPDATE));
        update.setProcessEnvironment(env);
        update.start(QStringLiteral("bash"),
                     {QStringLiteral(POTMAX_SOURCE_DIR "/scripts/update-translations"), copy});
        QVERIFY(update.waitForFinished(120000));
        const QString warnings = QString::fromUtf8(update.readAllStandardError());
        QCOMPARE(update.exitCode(), 0);
        // "Cannot invoke tr() like this", an unknown class, a text it cannot read.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

        const QList<Entry> current = ReadTs(ts);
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
                    if (text.contains(escape) && !text.contains(QLatin1String("QStringLiteral")))
                        found << QStringLiteral("%1:%2").arg(file.fileName()).arg(number);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }

    void lreleaseCompilesAll_data() { EachFile(); }
    void lreleaseCompilesAll() {
        QFETCH(QString, name);
        const QString ts = kTranslations + name;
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
        QVERIFY2(output.contains(
                     QStringLiteral("Generated %1 translation(s) (%1 finished and 0 unfinished)")
                         .arg(count)),
                 qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("Ignored")), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
