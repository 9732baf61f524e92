/*
 * Checks ReadNumber and ReadInteger, which read the longest number at the front of a text and give
 * 0 when there is none. The integer is the same value rounded half to even, or nothing outside 16
 * bits. The tests go from ordinary texts through blanks, exact rounding and extreme magnitudes to
 * the process locale, which must have no influence.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "input/NumberReading.h"

using namespace potmax;

TEST(NumberReading, TableOfTextsThatPassTheCheck) {
    struct Row {
        const char* text;
        double number;
        int integer;
    };
    // These texts hold only permitted characters, yet many are not well-formed numbers: "1.2.3"
    // stops at the second point and "1e+" falls back to 1. Ties go to the even neighbour, so 150.5
    // gives 150 and 151.5 gives 152.
    const Row rows[] = {
        {"100", 100, 100},     {"1.23", 1.23, 1},   {".5", 0.5, 0},
        {"1E-5", 0.00001, 0},  {"5E3", 5000, 5000}, {"150.5", 150.5, 150},
        {"151.5", 151.5, 152}, {"1.2.3", 1.2, 1},   {"1e", 1, 1},
        {"5-3", 5, 5},         {"-20", -20, -20},   {"--5", 0, 0},
        {"e5", 0, 0},          {"-", 0, 0},         {"300.4", 300.4, 300},
        {"+7", 7, 7},          {"2.5", 2.5, 2},     {"-2.5", -2.5, -2},
        {"-3.5", -3.5, -4},    {"1e+", 1, 1},       {"1E-", 1, 1},
        {"3e2.5", 300, 300},   {"5.", 5, 5},        {"-.5", -0.5, 0},
        {".", 0, 0},           {"", 0, 0},          {"1e1e1", 10, 10},
        {"0.1", 0.1, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ReadNumber(r.text), r.number) << r.text;
        const auto n = ReadInteger(r.text);
        ASSERT_TRUE(n.has_value()) << r.text;
        EXPECT_EQ(*n, r.integer) << r.text;
    }
}

TEST(NumberReading, SkipsBlanksTabsAndLineFeedsAnywhere) {
    EXPECT_EQ(ReadNumber(" 12"), 12.0);
    EXPECT_EQ(ReadNumber("1 2"), 12.0);
    EXPECT_EQ(ReadNumber("\t-\n4 . 5 e 1"), -45.0);
    EXPECT_EQ(ReadNumber("1,5"), 1.0); // a comma ends the number
    EXPECT_EQ(ReadNumber("12abc"), 12.0);
    EXPECT_EQ(ReadNumber("abc12"), 0.0);
    EXPECT_EQ(ReadNumber("1\r2"), 1.0); // a carriage return is not skipped
}

TEST(NumberReading, IsCorrectlyRounded) {
    EXPECT_EQ(ReadNumber("0.1"), 0.1);
    EXPECT_EQ(ReadNumber("2.2250738585072014E-308"), std::numeric_limits<double>::min());
    // This is 2⁵³ + 1, halfway between the doubles 2⁵³ and 2⁵³ + 2; the tie goes to the even
    // significand.
    EXPECT_EQ(ReadNumber("9007199254740993"), 9007199254740992.0); // halfway, to even
    EXPECT_EQ(ReadNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(std::string(400, '0') + "1.5"), 1.5);
    // The value is 0.15 · 10⁻⁴⁰⁰ · 10⁴⁰² = 15, so neither the long run of zeros nor the large
    // exponent may be judged by itself.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "15e402"), 15.0);
}

TEST(NumberReading, OutOfRangeMagnitudes) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReadNumber("1E400"), inf);
    EXPECT_EQ(ReadNumber("-1E400"), -inf);
    EXPECT_EQ(ReadNumber("1E99999999999999999999999"), inf);
    EXPECT_EQ(ReadNumber(std::string(400, '9')), inf);
    EXPECT_EQ(ReadNumber("1E-400"), 0.0);
    EXPECT_EQ(ReadNumber("-1E-400"), 0.0);
    // EXPECT_EQ takes -0.0 as equal to 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(ReadNumber("-1E-400")));
    EXPECT_EQ(ReadNumber("1E-99999999999999999999"), 0.0);
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ReadNumber("4.9406564584124654E-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ReadNumber("1E-310"), 1e-310);
    // A zero stays zero however large its exponent; it must not turn into infinity.
    EXPECT_EQ(ReadNumber("0E999999"), 0.0);
}

TEST(NumberReading, IntegerOutsideSixteenBitsIsReportedNotWrapped) {
    // 32767.5 belongs here because it rounds to 32768, whereas -32768.5 below rounds to the even
    // -32768 and still fits.
    const char* outside[] = {"32768", "-32769", "40000", "1E9", "1E400", "-1E400", "32767.5"};
    for (const char* t : outside)
        EXPECT_FALSE(ReadInteger(t).has_value()) << t;
    EXPECT_EQ(ReadInteger("32767").value(), 32767);
    EXPECT_EQ(ReadInteger("-32768").value(), -32768);
    EXPECT_EQ(ReadInteger("32766.5").value(), 32766);
    EXPECT_EQ(ReadInteger("-32768.5").value(), -32768);
}

TEST(NumberReading, IgnoresTheItalianRuntimeLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer the pointer
    // refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "the it_IT.UTF-8 locale is missing: scripts/test generates it";
    // The C runtime now stops at the point...
    EXPECT_EQ(std::strtod("4.2", nullptr), 4.0);
    // ...the reading does not.
    EXPECT_EQ(ReadNumber("4.2"), 4.2);
    EXPECT_EQ(ReadNumber("1,5"), 1.0);
    EXPECT_EQ(ReadInteger("151.5").value(), 152);
    // Puts the locale back for the tests that follow in this process. If the ASSERT above fails
    // there is nothing to undo, since a failed setlocale changes nothing.
    std::setlocale(LC_ALL, before.c_str());
}
