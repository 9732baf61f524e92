#pragma once

namespace potmax::csv {

// The two ways of writing a table of numbers that spreadsheets open directly:
//   Italian:        RL;XL;P   and   12,5;-0,25;3,0000000000000004
//   International:  RL,XL,P   and   12.5,-0.25,3.0000000000000004
enum class Dialect { Italian, International };

constexpr char FieldSeparator(Dialect d) { return d == Dialect::Italian ? ';' : ','; }
constexpr char DecimalPoint(Dialect d) { return d == Dialect::Italian ? ',' : '.'; }

} // namespace potmax::csv
