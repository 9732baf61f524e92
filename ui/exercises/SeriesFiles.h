#pragma once

#include <QString>
#include <optional>

#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"

class QWidget;

// "Salva risultati…" and "Esporta per Moodle…" of the exercises window: the
// file asked for, written whole or not at all, a failure told in a message.
// Each returns what to say in the window once the file is written.
namespace potmax {

// The series's answers, right values and points as CSV, in the dialect chosen.
std::optional<QString> SaveScores(QWidget* parent, const exercises::ScoreSeries& series);

// A series of exercises, from the one on screen, as Moodle XML questions.
std::optional<QString> ExportMoodle(QWidget* parent, const exercises::Exercise& first, int digits);

// The Moodle file's bytes for those exercises (the export without its dialog).
QByteArray MoodleFile(const std::vector<exercises::Exercise>& series, int digits);

} // namespace potmax
