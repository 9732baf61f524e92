/*
 * Turns the results of the Thevenin calculation into the strings the window shows and a screen
 * reader speaks. TheveninFigureText is the base: the Eth and Zth lines and the worked steps go
 * through it, so a change of number format there reaches them together. Steps, refusals and
 * reading errors arrive as source texts, are translated through kTextContext and only then get
 * their figures or names. Nothing is kept between calls, and the number of digits is passed in by
 * the caller.
 */
#include "ui/thevenin/TheveninTexts.h"

#include <QCoreApplication>

#include "ui/common/DisplaySettings.h"
#include "ui/common/NumberText.h"
#include "ui/common/QtFreeText.h"

namespace potmax {

namespace {

using thevenin::Form;
using thevenin::Network;

// "a + jb" or "a − jb", the imaginary part's size after the j.
QString Rectangular(const ComplexValue& z, int digits) {
    // The sign is split off so that it stands before the j: 50 and -50 give "50 − j50". An
    // imaginary part of zero takes the plus.
    const bool negative = z.imag < 0;
    return QStringLiteral("%1 %2 j%3")
        .arg(ShortText(z.real, digits), negative ? QString(kMinusSign) : QStringLiteral("+"),
             ShortText(negative ? -z.imag : z.imag, digits));
}

} // namespace

int TheveninDigits() { return DisplaySettings::Shared().Digits(); }

// The form decides how the pair in f.value is read. Polar carries the magnitude in real and the
// degrees in imag, while Number prints real alone and drops imag.
QString TheveninFigureText(const thevenin::Figure& f, int digits) {
    switch (f.form) {
        case Form::Impedance:
            return Rectangular(f.value, digits) + QStringLiteral(" Ω");
        case Form::Voltage:
            return Rectangular(f.value, digits) + QStringLiteral(" V");
        case Form::Polar:
            return QStringLiteral("%1 V ∠ %2°")
                .arg(ShortText(f.value.real, digits), ShortText(f.value.imag, digits));
        case Form::Factor:
            return QStringLiteral("(%1)").arg(Rectangular(f.value, digits));
        case Form::Number:
            break;
    }
    return ShortText(f.value.real, digits);
}

QString TheveninPhraseText(const thevenin::Phrase& phrase, int digits) {
    QString text = QtFreeText(thevenin::kTextContext, phrase.text);
    // One placeholder at a time, the lowest first: a figure's text holds no '%'.
    for (const thevenin::Figure& f : phrase.figures)
        text = text.arg(TheveninFigureText(f, digits));
    return text;
}

// Numbering starts at 1 and the newline goes between steps only, so an equivalent without steps
// gives an empty string.
QString TheveninStepsText(const thevenin::Equivalent& e, int digits) {
    QStringList lines;
    int n = 1;
    for (const thevenin::Phrase& p : e.steps)
        lines << QStringLiteral("%1. %2").arg(n++).arg(TheveninPhraseText(p, digits));
    return lines.join(QLatin1Char('\n'));
}

QString EthText(const thevenin::Equivalent& e, int digits) {
    // The magnitude and the degrees are packed into a complex value's two fields because the Polar
    // form reads them from there.
    return QStringLiteral("Eth = %1 = %2")
        .arg(TheveninFigureText({Form::Voltage, e.Eth}, digits),
             TheveninFigureText({Form::Polar, {e.EthMagnitude, e.EthDegrees}}, digits));
}

QString ZthText(const thevenin::Equivalent& e, int digits) {
    return QStringLiteral("Zth = ") + TheveninFigureText({Form::Impedance, e.Zth}, digits);
}

QString RefusalMessage(const thevenin::Equivalent& e) {
    QString text = QtFreeText(thevenin::kTextContext, thevenin::RefusalText(e.refusal));
    // Only some refusals name an impedance. Calling arg on a text without a placeholder would make
    // Qt print a warning, hence the test. The index counts from zero, so refused = 1 reads "Z2".
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(QStringLiteral("Z%1").arg(e.refused + 1));
    return text;
}

QString ReadingMessage(const NetworkReading& reading) {
    return QtFreeText(thevenin::kTextContext, reading.message)
        .arg(QString::fromStdString(reading.entry));
}

QString NetworkName(Network network) {
    switch (network) {
        case Network::DividerSeries:
            return QCoreApplication::translate("TheveninTexts",
                                               "E0 con Z1 in serie, Z2 in parallelo e Z3 in serie");
        case Network::TwoSources:
            return QCoreApplication::translate("TheveninTexts",
                                               "E1 ed E2 con Z1 e Z2 in parallelo");
        // Divider leaves the switch for the return below, which also answers a value outside the
        // enumeration, such as one cast from an index of -1.
        case Network::Divider:
            break;
    }
    return QCoreApplication::translate("TheveninTexts", "E0 con Z1 in serie e Z2 in parallelo");
}

// Has the same shape as NetworkName: Divider and unknown values share the last return, so a new
// network needs its own case in both functions.
QString SchematicDescription(Network network) {
    switch (network) {
        case Network::DividerSeries:
            return QCoreApplication::translate(
                "TheveninTexts",
                "Schema: la sorgente E0, Z1 in serie, Z2 in parallelo, poi Z3 in serie fino ai "
                "morsetti A e B.");
        case Network::TwoSources:
            return QCoreApplication::translate(
                "TheveninTexts",
                "Schema: due rami in parallelo sui morsetti A e B, la sorgente E1 con Z1 e la "
                "sorgente E2 con Z2.");
        case Network::Divider:
            break;
    }
    return QCoreApplication::translate(
        "TheveninTexts",
        "Schema: la sorgente E0, Z1 in serie e Z2 in parallelo ai morsetti A e B.");
}

} // namespace potmax
