// Number texts of the windows in the C and the Italian locale, and the form font.

#include <QFontInfo>
#include <QLocale>
#include <QtTest>

#include "ui/common/Fonts.h"
#include "ui/common/NumberText.h"

using namespace potmax;

// Each check is a table of rows and a function run once per row. The formatting functions take no
// locale argument, so a row picks one by setting the process-wide default before the call.
class NumberTextTest : public QObject {
    Q_OBJECT

    static void UseLocale(bool italian) {
        QLocale::setDefault(italian ? QLocale(QLocale::Italian, QLocale::Italy) : QLocale::c());
    }

private slots:
    // Runs after each row, failed ones included, so an Italian default never reaches the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shortForm_data() {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("italian");
        QTest::newRow("six digits") << 48.0769230769231 << "48,0769";
        QTest::newRow("trailing zeros dropped") << 50.0 << "50";
        // The expected sign is U+2212, the typographic minus, where FixedText and GeneralText are
        // held to the ASCII hyphen.
        QTest::newRow("one minus sign") << -20.0 << "\u221220";
        QTest::newRow("large as a power of ten") << 5e13 << "5\u00b710\u00b9\u00b3";
        QTest::newRow("small negative") << -1.5e-5 << "\u22121,5\u00b710\u207b\u2075";
        // Six significant digits decide the form after rounding: 999999.4 rounds to 999999 and
        // stays plain, while 999999.5 in the next row rounds to 1000000, a seventh digit, and
        // becomes a power of ten.
        QTest::newRow("last plain") << 999999.4 << "999999";
        QTest::newRow("rounds up into the exponent form") << 999999.5 << "1\u00b710\u2076";
        QTest::newRow("smallest plain") << 0.0001 << "0,0001";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        // clang-format on
    }
    void shortForm() {
        QFETCH(double, value);
        QFETCH(QString, italian);
        UseLocale(true);
        QCOMPARE(ShortText(value), italian);
    }

    void fixed_data() {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("italian");
        QTest::newRow("50") << 50.0 << 3 << "50.000" << "50,000";
        QTest::newRow("negative") << -20.0 << 3 << "-20.000" << "-20,000";
        QTest::newRow("no group separator") << 1234.5 << 3 << "1234.500" << "1234,500";
        QTest::newRow("millions") << 12345678.25 << 2 << "12345678.25" << "12345678,25";
        // The sign goes when every digit shown is zero: -0.0001 at three decimals is 0.000,
        // whereas -0.0006 further down rounds to -0.001 and keeps it.
        QTest::newRow("tiny negative shows as zero") << -0.0001 << 3 << "0.000" << "0,000";
        QTest::newRow("negative zero") << -0.0 << 3 << "0.000" << "0,000";
        // Rounding follows the binary value, not the decimal one typed. The double for 0.0005 lies
        // just above it and goes up to 0.001; those for 1.0005 and 49.995 lie just below and go
        // down.
        QTest::newRow("rounds the stored value up") << 0.0005 << 3 << "0.001" << "0,001";
        QTest::newRow("rounds the stored value down") << 1.0005 << 3 << "1.000" << "1,000";
        QTest::newRow("two decimals") << 49.995 << 2 << "49.99" << "49,99";
        QTest::newRow("negative rounding to a digit") << -0.0006 << 3 << "-0.001" << "-0,001";
        // Doubles of this size are 0.125 apart, so this is the last one below 1E15, where the
        // exponent form starts.
        QTest::newRow("largest plain") << 999999999999999.875 << 3 << "999999999999999.875"
                                       << "999999999999999,875";
        QTest::newRow("exponent from 1E15") << 1e15 << 3 << "1.000E+15" << "1,000E+15";
        QTest::newRow("huge") << 5e197 << 3 << "5.000E+197" << "5,000E+197";
        QTest::newRow("huge negative") << -2.5e20 << 2 << "-2.50E+20" << "-2,50E+20";
        // clang-format on
    }
    void fixed() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, c);
        QFETCH(QString, italian);
        // Both locales are tried within one row, so a function that kept the separator from its
        // first call would fail the second comparison.
        UseLocale(false);
        QCOMPARE(FixedText(value, decimals), c);
        UseLocale(true);
        QCOMPARE(FixedText(value, decimals), italian);
    }

    void general_data() {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("italian");
        QTest::newRow("whole") << 50.0 << "50" << "50";
        QTest::newRow("fraction") << 0.5 << "0.5" << "0,5";
        // At most 15 significant digits are shown: the 16th and 17th, 3 and 6, are rounded away.
        QTest::newRow("15 digits") << 44.444444444444436 << "44.4444444444444" << "44,4444444444444";
        QTest::newRow("a third") << 1.0 / 3.0 << "0.333333333333333" << "0,333333333333333";
        QTest::newRow("no group separator") << 1234567.5 << "1234567.5" << "1234567,5";
        QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999" << "999999999999999";
        // Unlike FixedText, which gives 1.000E+15 here, this form pads no decimals; the exponent
        // still has at least two digits, as 1.5E-05 shows.
        QTest::newRow("exponent from 1E15") << 1e15 << "1E+15" << "1E+15";
        QTest::newRow("smallest plain") << 1e-4 << "0.0001" << "0,0001";
        QTest::newRow("exponent below 1E-4") << 1.5e-5 << "1.5E-05" << "1,5E-05";
        QTest::newRow("negative exponent form") << -2.5e-9 << "-2.5E-09" << "-2,5E-09";
        QTest::newRow("negative zero") << -0.0 << "0" << "0";
        QTest::newRow("negative") << -12.25 << "-12.25" << "-12,25";
        // clang-format on
    }
    void general() {
        QFETCH(double, value);
        QFETCH(QString, c);
        QFETCH(QString, italian);
        UseLocale(false);
        QCOMPARE(GeneralText(value), c);
        UseLocale(true);
        QCOMPARE(GeneralText(value), italian);
    }

    void formFont_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // The pixel size is the points times 4/3: 8.25 gives 11 and 9.75 gives 13, both exact.
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("9.75") << 9.75 << 13;
    }
    void formFont() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        const QFont font = FormFont(points);
        QVERIFY(font.bold());
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels.
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
        // QFont holds what was asked for, QFontInfo what the system matched. The first family may
        // be absent, so Liberation Sans is accepted too, but at the same pixel size.
        const QFontInfo used(font);
        QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans"}).contains(used.family()),
                 qPrintable(used.family()));
        QCOMPARE(used.pixelSize(), pixels);
    }
};

// Fonts need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(NumberTextTest)
#include "test_number_text.moc"
