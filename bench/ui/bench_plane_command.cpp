// The power-plane command with the default entries, from the click on
// Command3 to the plane painted on the (offscreen) screen, and the cursor
// read-out from a mouse move to the tooltip and PL shown.
#define QTEST_QPA_MOUSE_HANDLING // moves go through the window, as the toolkit delivers them
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/CircuitState.h"
#include "ui/main/Form1.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/Form2.h"

using namespace potmax;

namespace {

Form2* OpenPlane() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form2"))
            return qobject_cast<Form2*>(w);
    return nullptr;
}

void ClickCommand3(Form1& form1) {
    QTest::mouseClick(form1.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QApplication::processEvents(); // the repaint of the drawn plane
}

void ClosePlane() {
    if (Form2* form = OpenPlane()) {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_Command3_WindowOpen(benchmark::State& state) {
    CircuitState circuit;
    Form1 form1(circuit);
    form1.show();
    ClickCommand3(form1);
    for (auto _ : state)
        ClickCommand3(form1);
    if (OpenPlane() == nullptr)
        state.SkipWithError("the plane window did not open");
}
BENCHMARK(BM_Command3_WindowOpen)->Unit(benchmark::kMillisecond);

void BM_Command3_FirstOpening(benchmark::State& state) {
    CircuitState circuit;
    Form1 form1(circuit);
    form1.show();
    for (auto _ : state) {
        state.PauseTiming();
        ClosePlane();
        state.ResumeTiming();
        ClickCommand3(form1);
    }
    if (OpenPlane() == nullptr)
        state.SkipWithError("the plane window did not open");
    ClosePlane();
}
BENCHMARK(BM_Command3_FirstOpening)->Unit(benchmark::kMillisecond);

void BM_CursorReadOut(benchmark::State& state) {
    CircuitState circuit;
    Form1 form1(circuit);
    form1.show();
    ClickCommand3(form1);
    Form2* form = OpenPlane();
    DrawingSurface& plot = form->Picture1();
    const QPoint inside = plot.contentsRect().topLeft();
    int column = 0;
    for (auto _ : state) {
        column = (column + 7) % plot.contentsRect().width();
        QTest::mouseMove(&plot, inside + QPoint(column, 300));
        QApplication::processEvents();
    }
    if (form->findChild<QLabel*>(QStringLiteral("Label1"))->text().isEmpty())
        state.SkipWithError("no read-out");
    ClosePlane();
}
BENCHMARK(BM_CursorReadOut)->Unit(benchmark::kMicrosecond);

} // namespace
