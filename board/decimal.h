#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers read and written by our own digits, never by the C library's number
// conversions, which take the decimal point from the locale: the window's toolkit sets
// the user's, and under a decimal comma they stop at the point of "22.5" and write
// "22,5".
namespace board {

// The whole text is the number: an optional sign, digits with an optional point (at
// least one digit), an optional exponent, ASCII only. Its value is the double nearest
// to it, the one a correctly rounding reader gives, as long as the digits are 15 or fewer
// once the zeros at either end are set aside and the power of ten is within 22 either
// way: then the digits and the power are exact doubles and one division or
// multiplication rounds once. Nothing else is read, so a number that would be rounded
// twice, or that is out of range (1e999), gives nothing rather than a near value or an
// infinity.
std::optional<double> ReadDecimal(std::string_view text);

// `value` to the thousandth with a point, its trailing zeros and a bare point left
// out: "60", "16.667", "-0.5". The digits are those of the value rounded exactly to
// three decimals (an even thousandth at a true tie), as the sheet always wrote, for values
// of less than 2^53 thousandths (about 9e12) either way, whose thousandths a double
// still counts one by one; the sheet's measures stay far below.
std::string WriteThousandths(double value);

}  // namespace board
