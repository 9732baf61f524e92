/*
 * Composes the two texts in which the program presents itself, from one licence name and one list
 * of libraries. VersionText is plain text in lines and gets its translations through
 * TranslateAtStart; AboutText is HTML and goes through QCoreApplication. A library added to
 * Libraries appears in both.
 */
#include "ui/help/AboutText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#ifdef POTMAX_WITH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

#include "ui/common/Language.h"

namespace potmax {

namespace {

const char kLicence[] = "GPL-3.0-or-later";

// The libraries as they are at run time (Qt's own version, not the headers').
QStringList Libraries() {
    QStringList libraries{QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))};
#ifdef POTMAX_WITH_QCUSTOMPLOT
    // This version comes from the header compiled in. Without POTMAX_WITH_QCUSTOMPLOT the list
    // holds Qt alone.
    libraries << QStringLiteral("QCustomPlot %1").arg(QStringLiteral(QCUSTOMPLOT_VERSION_STR));
#endif
    return libraries;
}

} // namespace

// The compiler joins the two literals, so the build has to define POTMAX_VERSION as a quoted
// string.
QString VersionLine() { return QStringLiteral("potmax " POTMAX_VERSION); }

// Each part ends its own line, so the text closes with a line break.
QString VersionText() {
    return VersionLine() + QLatin1Char('\n') +
           TranslateAtStart("potmax::AboutText",
                            "Licenza: %1 (GNU General Public License, versione 3 o successiva)\n")
               .arg(QLatin1String(kLicence)) +
           TranslateAtStart("potmax::AboutText", "Librerie: %1\n")
               .arg(Libraries().join(QStringLiteral(", "))) +
           TranslateAtStart("potmax::AboutText",
                            "Questo programma è software libero e viene fornito SENZA ALCUNA "
                            "GARANZIA.\n");
}

QString AboutText() {
    QString libraries;
    // Escaped because the names go into HTML, where a "<" or "&" would be read as markup.
    for (const QString& library : Libraries())
        libraries += QStringLiteral("<li>%1</li>").arg(library.toHtmlEscaped());
    // The three values are filled in together, so a "%" in one is not taken for a marker, and a
    // translation may put the markers in another order.
    return QCoreApplication::translate(
               "potmax::AboutText",
               "<h3>potmax %1</h3>"
               "<p>Potenza massima al carico: uno strumento didattico sul trasferimento della "
               "massima potenza attiva da un generatore sinusoidale a un carico.</p>"
               "<p>Copyright © 2026 The potmax developers</p>"
               "<p>Licenza: <b>%2</b>. Il programma è software libero: puoi ridistribuirlo e "
               "modificarlo secondo i termini della GNU General Public License, versione 3 o "
               "(a tua scelta) una qualsiasi versione successiva. È distribuito senza alcuna "
               "garanzia.</p>"
               "<p>Librerie:</p><ul>%3</ul>")
        .arg(QStringLiteral(POTMAX_VERSION), QLatin1String(kLicence), libraries);
}

} // namespace potmax
