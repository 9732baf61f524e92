#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "commands/CommandFront.h"
#include "core/map/PowerField.h"
#include "ui/common/Session.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/Picture.h"

class QCheckBox;
class QComboBox;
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

    // The map and its colour scale, for saving and printing.
    Picture MapPicture() const;
    // The map, its scale, both sections and the caption line.
    Picture FigurePicture() const;

    // Shown in place of the map when its powers cannot be put on an axis.
    static const QString kPowersOutOfScale;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleRefresh();
    void Refresh();
    void ShowMessage(const QString& text);
    void UpdateMarkers();
    void UpdatePanel();
    void UpdateSections();
    void UpdateStatus();
    void RenderVisible();
    void ResetView();
    void FitView();
    map::MapArea HomeView() const;
    void SetView(const map::MapArea& view);
    void KeepDrawable(QCPRange& range, const QCPRange& previous, bool horizontal);
    void PointerMoved(const QPoint& at);
    void ExportData();
    void PlaceScaleWidget();
    void KeepLeastMapSize();
    void SameScaleToggled(bool on);
    void ColoursChosen(int index);
    void CopyExactValues();
    std::optional<Picture> PictureFor(PictureCommand command);

    Session& session_;
    std::optional<Circuit> circuit_; // the circuit shown, empty when an entry is refused
    QTimer refresh_;
    bool inRangeFix_ = false;
    bool viewSet_ = false;
    bool atHome_ = true;            // the first view, refitted to the plot's size
    std::optional<QPoint> pointer_; // over the plot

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
    QCheckBox* sameScale_ = nullptr;
    QComboBox* colours_ = nullptr;
    QPushButton* home_ = nullptr;
    QPushButton* export_ = nullptr;
};

} // namespace potmax
