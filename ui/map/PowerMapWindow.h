#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "ui/common/Session.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/Picture.h"
#include "ui/map/MapPlot.h"
#include "ui/map/MapSections.h"
#include "ui/map/MapSide.h"
#include "ui/map/MapViewKeeper.h"

class QLabel;
class QMouseEvent;
class QStackedWidget;

namespace potmax {

class DragMarker;
class LessonOverlay;
class LoadDragger;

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
    void Connect();
    void ScheduleRefresh();
    void Refresh();
    void ShowMessage(const QString& text);
    void UpdateMarkers();
    void UpdatePanel();
    void UpdateSections();
    void UpdateStatus();
    void RenderVisible();
    // Whether the frame on the map is the one RenderVisible would draw now.
    bool FrameIsCurrent() const;
    // A step of a mouse drag: the marker and what follows it, not the map.
    void ShowDragStep();
    // As the mouse takes the marker: the drag's marker in place of the graph's.
    void BeginDragView();
    // The graph's marker back in place of the drag's.
    void EndDragView();
    void ResetView();
    void FitView();
    void ViewMoved();
    void LaidOut();
    // A section laid out in an area its labels were not placed in.
    void SectionLaidOut();
    void PointerMoved(QMouseEvent* event);
    // Esc: a move of the load undone, or the window closed.
    void EscapePressed();
    void ExportData();
    void SameScaleToggled(bool on);
    void ColoursChosen(int index);
    void SourceSweepToggled(bool on);
    void CopyExactValues();
    std::optional<Picture> PictureFor(PictureCommand command);

    Session& session_;
    std::optional<Circuit> circuit_; // the circuit shown, empty when an entry is refused
    QTimer refresh_;
    QTimer sectionsAgain_;           // the sections shown again in their new areas
    std::optional<QPointF> pointer_; // over the plot

    MapPlot map_;
    MapViewKeeper* view_ = nullptr;
    LessonOverlay* lesson_ = nullptr; // constraints, efficiency, the grid's loads
    LoadDragger* dragger_ = nullptr;
    DragMarker* dragMarker_ = nullptr;
    // What the frame on the map was computed for: a new load alone, as in a
    // drag, needs no new frame.
    struct FrameKey {
        Generator generator;
        map::MapArea area;
        std::size_t columns = 0, rows = 0;
        ColourSpan span = ColourSpan::ToPmax;
    };
    std::optional<FrameKey> framed_;
    SectionPlots sections_;
    MapSide side_;
    QStackedWidget* stack_ = nullptr; // the map and its sections, or a message
    QLabel* message_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace potmax
