#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv/CsvDialect.h"
#include "core/exercises/ScoreSeries.h"

// A series's answers, right values and points as a table a spreadsheet
// opens: a header line, then a line an exercise counted, its answers side by
// side. In the Italian dialect:
//   n.;tipo;esercizio n.;f [Hz];punto;soluzione vista prima;grandezza 1;...
//   1;reattanza fissa;4242;;1;no;RL;Ω;435;436,21;giusto;;P;W;...
namespace potmax::exercises {

// The translation of a text marked in a context (identity keeps the Italian).
using Translate = std::function<std::string(const char* context, std::string_view text)>;

// Room for the most answers an exercise asks.
inline constexpr int kScoreAnswerColumns = 3;

// The whole file, UTF-8 with its byte-order mark (the units are not ASCII).
std::string ScoresCsv(const std::vector<ScoredExercise>& entries, csv::Dialect dialect,
                      const Translate& translate);

} // namespace potmax::exercises
