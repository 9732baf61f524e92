#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/phasors/PhasorView.h"
#include "ui/common/Session.h"
#include "ui/export/Picture.h"

class QCheckBox;
class QCustomPlot;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace potmax {

class PhasorDiagram;
class PowerTriangleView;

// "Fasori e forme d'onda": the phasor diagram, the curves in time and the
// powers of the load typed in the main window, following its entries as
// they are typed; beside them, when asked, the conjugate load's; the
// reactances as components at the frequency; the figures in the digits chosen.
class PhasorWindow : public QWidget {
    Q_OBJECT
public:
    explicit PhasorWindow(Session& session, QWidget* parent = nullptr);
    ~PhasorWindow() override;

    // The diagram and the curves with the caption, for saving and printing.
    Picture PhasorPicture() const;

    // Reads the entries and draws everything afresh at once.
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ScheduleRefresh();
    void ShowMessage(const QString& text);
    void ShowView(const Circuit& c, const phasors::PhasorView& view);
    void ShowFigures(const phasors::PhasorView& view);
    void UpdateCompareCheck(bool optimumExists);
    void Connect();
    QWidget* NewPictures();
    QVBoxLayout* NewSide();
    QWidget* NewFigures();

    Session& session_;
    QTimer refresh_;
    std::optional<Circuit> circuit_; // the circuit shown
    std::optional<phasors::CircuitPhasors> shown_;

    QStackedWidget* stack_ = nullptr;
    QWidget* pictures_ = nullptr;
    QLabel* message_ = nullptr;
    PhasorDiagram* diagram_ = nullptr;
    PowerTriangleView* triangle_ = nullptr;
    QCustomPlot* voltages_ = nullptr;
    QCustomPlot* powers_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QList<QLabel*> loadFigures_;
    QList<QLabel*> optimumFigures_;
    QLabel* optimumHeader_ = nullptr;
    QLabel* components_ = nullptr; // Xe and XL as their components at the frequency
};

} // namespace potmax
