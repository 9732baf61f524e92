/*
 * Turns the optimum module's figures, phrases and enum values into text for the windows. A phrase
 * is translated first and then filled in, its figures passing through FigureText, which picks the
 * notation from the form and leaves the digits to ShortText or ComponentValueText. Names come from
 * what CaseOf returns, while the reasons for having no optimum are written out here.
 */
#include "ui/common/OptimumText.h"

#include <QCoreApplication>

#include "ui/common/ComponentText.h"
#include "ui/common/NumberText.h"
#include "ui/common/QtFreeText.h"

namespace potmax {

namespace {

QString Translated(std::string_view text) { return QtFreeText(optimum::kTextContext, text); }

// A factor or a base: in brackets when negative.
QString Factor(double value, int digits) {
    // Tests the finished text, not the value: -0.0 comes out of ShortText as "0" and so gets no
    // brackets.
    const QString text = ShortText(value, digits);
    return text.startsWith(kMinusSign) ? QStringLiteral("(%1)").arg(text) : text;
}

} // namespace

QString FigureText(const optimum::Figure& f, int digits) {
    switch (f.form) {
        case optimum::Form::Factor:
            return Factor(f.value, digits);
        case optimum::Form::Squared:
            return Factor(f.value, digits) + QStringLiteral("²");
        case optimum::Form::Impedance: {
            // The sign is written apart and the magnitude passed on, so -33 reads "− j33"; a zero
            // imaginary part takes the plus and reads "+ j0".
            const QString sign = f.imag < 0 ? QString(kMinusSign) : QStringLiteral("+");
            return QStringLiteral("%1 %2 j%3 Ω")
                .arg(ShortText(f.value, digits), sign,
                     ShortText(f.imag < 0 ? -f.imag : f.imag, digits));
        }
        case optimum::Form::Ohm:
            return ShortText(f.value, digits) + QStringLiteral(" \u03a9");
        case optimum::Form::Inductance:
            return ComponentValueText(f.value, QStringLiteral("H"), digits);
        case optimum::Form::Capacitance:
            return ComponentValueText(f.value, QStringLiteral("F"), digits);
        // Left to the return below the switch: no unit, and no brackets when negative.
        case optimum::Form::Number:
            break;
    }
    return ShortText(f.value, digits);
}

QString PhraseText(const optimum::Phrase& phrase, int digits, const QStringList& leading) {
    QString text = Translated(phrase.text);
    // One placeholder at a time, the lowest first: a figure's text holds no '%'.
    for (const QString& part : leading)
        text = text.arg(part);
    // Figures take the numbers the leading texts left: with one leading text, that fills %1 and
    // the first figure %2. A leading text must hold no such mark of its own, or a later arg would
    // fill it.
    for (const optimum::Figure& f : phrase.figures)
        text = text.arg(FigureText(f, digits));
    return text;
}

QString ConstraintName(optimum::Constraint constraint) {
    return Translated(optimum::CaseOf(constraint).name);
}

QString KindName(optimum::Constraint constraint) {
    return Translated(optimum::CaseOf(constraint).kindName);
}

QString NoOptimumText(optimum::NoOptimum reason) {
    switch (reason) {
        case optimum::NoOptimum::ReNotPositive:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: con Re \u2264 0 non c'\u00e8 un massimo finito");
        case optimum::NoOptimum::ZeroLoad:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: il carico scritto \u00e8 0 e non ha un angolo");
        case optimum::NoOptimum::NoActivePower:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: con cos \u03b8 \u2264 0 il carico non assorbe potenza attiva");
        case optimum::NoOptimum::TooLarge:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: i numeri sono troppo grandi per essere calcolati");
        // There is no reason to give, so the caller gets an empty string.
        case optimum::NoOptimum::None:
            break;
    }
    return {};
}

} // namespace potmax
