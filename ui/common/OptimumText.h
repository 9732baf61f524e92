#pragma once

#include <QString>
#include <QStringList>

#include "core/optimum/Constraint.h"

// The optimum module's words and figures as the user reads them, in the
// map's number rule.
namespace potmax {

// "47", "(−22)", "(−22)²", "47 − j33 Ω", "50 Ω".
QString FigureText(const optimum::Figure& figure, int digits = 6);

// The phrase translated, its leading texts put in for %1, %2, ... first and
// its figures after them.
QString PhraseText(const optimum::Phrase& phrase, int digits = 6, const QStringList& leading = {});

// As a choice: "nessuno", "reattanza fissa", ...
QString ConstraintName(optimum::Constraint constraint);
// As an exercise's kind: "libero", "reattanza fissa", ...
QString KindName(optimum::Constraint constraint);

// Why a case has no optimum, in a few words ("nessun ottimo: ...").
QString NoOptimumText(optimum::NoOptimum reason);

} // namespace potmax
