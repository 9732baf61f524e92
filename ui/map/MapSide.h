#pragma once

#include "ui/map/MapPanel.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace potmax {

class Session;

// The map's side column, top to bottom: the panel of figures, "Stessa
// scala", the colours' choice, the frequency and the digits, the lesson's controls, the view's and
// the data's commands, the phasors' button and the picture commands as buttons.
struct MapSide {
    QWidget* column = nullptr;
    MapPanel panel;
    QCheckBox* sameScale = nullptr;
    QComboBox* colours = nullptr;     // 0: up to Pmax, 1: up to the largest power in view
    QCheckBox* sourceSweep = nullptr; // the section of P against the generator's Re
    QPushButton* home = nullptr;
    QPushButton* exportData = nullptr;
};

// For window, whose picture actions (AddPictureActions) the buttons trigger;
// the choices as the settings keep them.
MapSide NewMapSide(QWidget& window, Session& session, QWidget* lessonControls);

// The choices kept for the next window.
void KeepSameScale(bool on);
void KeepColours(int index);
void KeepSourceSweep(bool on);

} // namespace potmax
