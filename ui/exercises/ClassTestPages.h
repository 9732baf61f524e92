#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <vector>

#include "core/exercises/ClassTest.h"

namespace potmax {

// A class test on paper: a sheet a student, headed by its code and the
// tolerance, its exercises without their numbers; and the teacher's key, a
// sheet's code, the figures each exercise gives and every answer with the
// range the tolerance accepts, in the digits chosen.
class ClassTestPages {
    Q_DECLARE_TR_FUNCTIONS(ClassTestPages)
public:
    static void PaintSheets(QPainter& painter, QPagedPaintDevice& device,
                            const std::vector<exercises::ClassSheet>& sheets,
                            const exercises::ClassTestRequest& request);
    static void PaintKey(QPainter& painter, QPagedPaintDevice& device,
                         const std::vector<exercises::ClassSheet>& sheets,
                         const exercises::ClassTestRequest& request, int digits);

    static QByteArray SheetsPdf(const std::vector<exercises::ClassSheet>& sheets,
                                const exercises::ClassTestRequest& request);
    static QByteArray KeyPdf(const std::vector<exercises::ClassSheet>& sheets,
                             const exercises::ClassTestRequest& request, int digits);

    // "± 1 %", "± 0,5 %".
    static QString ToleranceText(double tolerance);
    // "E = 100 V, Re = 47 Ω, Xe = 33 Ω, XL = 22 Ω".
    static QString GivenText(const exercises::Exercise& x, int digits);
    // "RL = 58,31 Ω (accettati da 57,73 a 58,89)".
    static QString KeyAnswerText(const exercises::Exercise& x, const exercises::ExpectedAnswer& a,
                                 double tolerance, int digits);
    // The documents' titles.
    static QString SheetsTitle();
    static QString KeyTitle();
};

} // namespace potmax
