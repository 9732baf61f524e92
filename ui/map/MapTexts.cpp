#include "ui/map/MapTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>

#include "ui/common/NumberText.h"

namespace potmax {

namespace {

const QString kOhm = QStringLiteral(" \u03a9");

QString Ohm(double v) { return GeneralText(v) + kOhm; }
QString Watt(double v) { return GeneralText(v) + QStringLiteral(" W"); }
QString Percent(double v) { return FixedText(v, 2) + QStringLiteral(" %"); }

// Six significant digits: the pointer is one pixel wide, fifteen digits
// would claim more than it can point at.
QString Short(double v) { return GeneralText(v, 6); }

} // namespace

QString NoMaximumSentence() {
    return QCoreApplication::translate(
        "potmax::MapTexts", "Con Re \u2264 0 la potenza sul carico non ha un massimo finito: "
                            "non c'\u00e8 un ottimo teorico.");
}

QString PanelText(const LiveCircuit& c, const map::MapFigures& f,
                  const std::optional<GridRun>& run) {
    QStringList lines;
    lines << QCoreApplication::translate("potmax::MapTexts", "Ottimo teorico");
    if (f.theoryDefined) {
        lines << QStringLiteral("  RL = Re = ") + Ohm(f.rlOptimum)
              << QStringLiteral("  XL = \u2212Xe = ") + Ohm(f.xlOptimum)
              << QStringLiteral("  Pmax = E\u00b2/(4\u00b7Re) = ") + Watt(f.pmaxTheory);
    } else {
        lines << QStringLiteral("  ") + NoMaximumSentence();
    }
    lines << QString() << QCoreApplication::translate("potmax::MapTexts", "Ottimo della griglia");
    if (run) {
        lines << QStringLiteral("  N = %1, k = %2").arg(run->N).arg(GeneralText(run->k))
              << QCoreApplication::translate("potmax::MapTexts", "  RLott = ") + Ohm(run->RLott)
              << QCoreApplication::translate("potmax::MapTexts", "  XLott = ") + Ohm(run->XLott)
              << QStringLiteral("  Pmax = ") + Watt(run->Pmax);
        if (f.gridDifferencePercent)
            lines << QCoreApplication::translate("potmax::MapTexts",
                                                 "  differenza dalla teoria: ") +
                         Percent(*f.gridDifferencePercent);
    } else {
        lines << QCoreApplication::translate(
            "potmax::MapTexts", "  Nessuna griglia: esegui «calcola Pmax, RLott, XLott» "
                                "o «piano delle potenze».");
    }
    lines << QString() << QCoreApplication::translate("potmax::MapTexts", "Carico")
          << QStringLiteral("  RL = ") + Ohm(c.RL) << QStringLiteral("  XL = ") + Ohm(c.XL);
    if (f.loadPower) {
        QString p = QStringLiteral("  P = ") + Watt(*f.loadPower);
        if (f.loadPercent)
            p += QStringLiteral(" (") + Percent(*f.loadPercent) +
                 QCoreApplication::translate("potmax::MapTexts", " di Pmax)");
        lines << p;
    } else {
        lines << QCoreApplication::translate("potmax::MapTexts",
                                             "  P non definita: l'impedenza totale \u00e8 nulla.");
    }
    if (f.efficiency)
        lines << QStringLiteral("  \u03b7 = RL/(Re + RL) = ") + Percent(*f.efficiency * 100.0);
    return lines.join(QLatin1Char('\n'));
}

QString PointerText(const map::MapCircuit& c, double RL, double XL) {
    QString text =
        QStringLiteral("RL = ") + Short(RL) + kOhm + QStringLiteral("   XL = ") + Short(XL) + kOhm;
    const auto p = map::LoadPower(c, RL, XL);
    if (!p)
        return text + QCoreApplication::translate("potmax::MapTexts", "   P non definita");
    text += QStringLiteral("   P = ") + Short(*p) + QStringLiteral(" W");
    // No share of a zero or overflowing maximum (E = 0, huge entries).
    const auto pmax = map::TheoreticalMaximum(c);
    const double share = pmax ? *p / *pmax * 100.0 : 0.0;
    if (pmax && std::isfinite(share))
        text += QStringLiteral("   ") + Percent(share) +
                QCoreApplication::translate("potmax::MapTexts", " di Pmax");
    return text;
}

QString CaptionText(const LiveCircuit& c, const std::optional<GridRun>& run) {
    QString text = QStringLiteral("E = %1 V, Re = %2, Xe = %3, k = %4")
                       .arg(GeneralText(c.E), Ohm(c.Re), Ohm(c.Xe), GeneralText(c.k));
    if (run)
        text +=
            QCoreApplication::translate("potmax::MapTexts",
                                        "; N = %1, Pmax = %2, RLott = %3, XLott = %4")
                .arg(QString::number(run->N), Watt(run->Pmax), Ohm(run->RLott), Ohm(run->XLott));
    return text;
}

} // namespace potmax
