#pragma once

#include <cstdint>
#include <string_view>

// A reactance as the component that has it at a frequency f, and back:
// XL > 0 is an inductor L = XL / (2 pi f), XL < 0 a capacitor
// C = -1 / (2 pi f XL). The frequency is a value the caller passes in (the
// settings keep the user's); nothing here remembers one.
//
//   ComponentOf(31.4159, 50)    // inductor, 0.1 H
//   ComponentOf(-20, 50)        // capacitor, 1.5915e-4 F
//   ScaleOf(1.5915e-4)          // {159.15, -6}: 159.15 µF
namespace potmax::units {

inline constexpr double kDefaultFrequency = 50.0;
// The frequencies a user may choose, in hertz.
inline constexpr double kLowestFrequency = 1.0;
inline constexpr double kHighestFrequency = 1e6;

bool FrequencyValid(double f);

// 2 pi f, the omega of every reactance.
double AngularFrequency(double f);

enum class ComponentKind : std::uint8_t { None, Inductor, Capacitor };

struct Component {
    ComponentKind kind = ComponentKind::None;
    double value = 0.0; // henry or farad; 0 for None
    friend bool operator==(const Component&, const Component&) = default;
};

// The component of a reactance at f > 0; None for a zero reactance.
Component ComponentOf(double reactance, double f);

// The reactance of a component at f > 0: omega L, or -1 / (omega C).
double ReactanceOf(const Component& component, double f);

// A value as a number times a power of ten that is a multiple of three,
// from pico to giga, the number from 1 to below 1000 where the prefixes
// reach: the unit's prefix.
struct Scaled {
    double number = 0.0;
    int exponent = 0;
};
Scaled ScaleOf(double value);

// value in units of 10^exponent: value * 10^-exponent, with the exact power
// of ten (|exponent| <= 22), so that 0.033 H is 33 mH to the last bit where
// 33 / 1000 gave it.
double InUnitsOf(double value, int exponent);

// "p", "n", "µ", "m", "", "k", "M", "G" for -12 .. 9; "" elsewhere.
std::string_view PrefixOf(int exponent);

// 10^n exactly, for 0 <= n <= 22.
double PowerOfTen(int n);

} // namespace potmax::units
