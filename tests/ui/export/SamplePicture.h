#pragma once

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "ui/export/Picture.h"

namespace potmax::testing {

inline const QString kTitleX = QStringLiteral("RL (Ω) asse orizzontale");
inline const QString kTitleY = QStringLiteral("XL (Ω) asse verticale");

// 300 x 200: white, a red square at (20, 20) of side 40, a blue line along
// y = 150, the two axis titles as text.
inline Picture SamplePicture() {
    Picture p;
    p.size = QSize(300, 200);
    p.baseName = QStringLiteral("prova");
    p.caption = QStringLiteral("E = 100 V, Re = 50 Ω, Xe = 20 Ω, k = 10, N = 300");
    p.paint = [](QPainter& painter, const QRect& target) {
        painter.fillRect(target, Qt::white);
        painter.fillRect(QRect(target.topLeft() + QPoint(20, 20), QSize(40, 40)), Qt::red);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawLine(target.left() + 10, target.top() + 150, target.right() - 10,
                         target.top() + 150);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(target.left() + 100, target.top() + 180), kTitleX);
        painter.drawText(QPoint(target.left() + 100, target.top() + 40), kTitleY);
    };
    return p;
}

// Output of a poppler tool on a file, empty when it is missing or fails.
inline QString Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& path) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString PdfText(const QString& path) {
    return Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

// Where a test leaves its screenshots for a person to look at, when asked.
inline QString ScreenshotDir() { return qEnvironmentVariable("POTMAX_SCREENSHOT_DIR"); }

} // namespace potmax::testing
