#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "commands/CommandFront.h"
#include "ui/common/Session.h"
#include "ui/export/Picture.h"

class QCustomPlot;
class QCPColorScale;
class QCPGraph;
class QCPRange;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace potmax {

class LessonOverlay;
class MapLayer;

// "Mappa della potenza": follows the session's entries as they are typed and
// its last grid run.
class PowerMapWindow : public QWidget {
    Q_OBJECT
public:
    explicit PowerMapWindow(Session& session, QWidget* parent = nullptr);
    ~PowerMapWindow() override;

    // The map, its colour scale and the caption, for saving and printing.
    Picture MapPicture() const;

    // Shown in place of the map when its powers cannot be put on an axis.
    static const QString kPowersOutOfScale;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ScheduleRefresh();
    void Refresh();
    void ShowMessage(const QString& text);
    void UpdateMarkers();
    void UpdatePanel();
    void UpdateSections();
    void RenderVisible();
    void ResetView();
    void KeepDrawable(QCPRange& range, const QCPRange& previous, bool horizontal);
    void PointerMoved(const QPoint& at);
    void ExportData();
    void PlaceScaleWidget();

    Session& session_;
    std::optional<LiveCircuit> circuit_; // the circuit shown, empty when an entry is refused
    QTimer refresh_;
    bool inRangeFix_ = false;
    bool viewSet_ = false;

    QStackedWidget* stack_ = nullptr;
    QLabel* message_ = nullptr;
    QCustomPlot* plot_ = nullptr;
    MapLayer* layer_ = nullptr;
    QCPColorScale* scale_ = nullptr;
    QWidget* scaleWidget_ = nullptr; // the colour scale as screen readers see it
    QCPGraph* theory_ = nullptr;
    QCPGraph* grid_ = nullptr;
    QCPGraph* load_ = nullptr;
    LessonOverlay* lesson_ = nullptr; // constraints, efficiency, the grid's loads
    QCustomPlot* sectionRL_ = nullptr;
    QCustomPlot* sectionXL_ = nullptr;
    QPlainTextEdit* panel_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* home_ = nullptr;
    QPushButton* export_ = nullptr;
};

} // namespace potmax
