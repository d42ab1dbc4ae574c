// Where a control placed in dialog units lands in pixels: 1.5 pixels a unit
// across and 1.625 down, each of x, y, width and height on its own, with a
// half pixel rounded to the even neighbour.
#pragma once

#include <QRect>
#include <QSize>

namespace vocora::testing {

// numerator / denominator, rounded to the nearest whole, halves to even.
constexpr int RoundHalfToEven(int numerator, int denominator)
{
    const int whole = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator) return whole + 1;
    if (twiceRest == denominator) return whole + whole % 2;
    return whole;
}

constexpr int Across(int units)
{
    return RoundHalfToEven(units * 3, 2);
}

constexpr int Down(int units)
{
    return RoundHalfToEven(units * 13, 8);
}

inline QRect FromDialogUnits(int x, int y, int width, int height)
{
    return QRect(Across(x), Down(y), Across(width), Down(height));
}

inline QSize FromDialogUnits(int width, int height)
{
    return QSize(Across(width), Down(height));
}

static_assert(Across(17) == 26 && Across(49) == 74 && Across(7) == 10, "halves go to even");
static_assert(Down(8) == 13 && Down(131) == 213 && Down(140) == 228, "1.625 a unit down");

}  // namespace vocora::testing
