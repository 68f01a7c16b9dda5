// Number texts: how reals, whole numbers and times of day are written and read.
//
// These are exact, locale-free functions: the caller passes the decimal separator (taken once from
// QLocale::system() at the edge of the program), so the same cases run under "," and ".". Nothing here
// uses strtod/printf locale rules.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace cifrolad {

// The general format with 15 significant digits: fixed-point without trailing zeros, or the scientific
// form (e.g. "1,5E-6", "1E20") when the value is below 0.00001 in magnitude or has more than 15 digits
// before the separator. Never "-0". Infinities and NaN, which no drill produces from drawn numbers,
// are written as "INF", "-INF" and "NAN".
QString RealToText(double value, QChar separator);

// Strict reading: optional spaces, optional sign, digits with at most one separator, an optional
// exponent (E or e, optional sign, digits), optional spaces; at least one mantissa digit. Only the
// given separator is accepted, and only ' ' counts as a space. Too large for a double is not a number,
// except up to 1,79769313486232E308 (what RealToText writes for the largest double), which reads as the
// largest double;
// too small even for a denormal reads as zero.
std::optional<double> TextToReal(QStringView text, QChar separator);

// Whole-number reading of the answer boxes: leading spaces, at most one sign, decimal digits or a hex
// prefix ("$", "x", "X", "0x", "0X") with up to 32 bits of hex digits, taken as a signed 32-bit pattern
// ("$FFFFFFFF" is -1, "-$A" is -10); nothing after the last digit; the decimal value must fit a signed
// 32-bit integer.
std::optional<std::int32_t> TextToInteger(QStringView text);

// A time of day as whole seconds since midnight, written "HH:mm:ss" (seconds beyond a day wrap around;
// a negative count wraps back from midnight, so -1 is "23:59:59").
QString TimeToText(int seconds);

// Reads optional leading spaces, hours 0..23, ":", minutes 0..59, ":", seconds 0..59 and nothing more.
// Each field is one or two digits. Returns whole seconds since midnight.
std::optional<int> TextToTime(QStringView text);

}  // namespace cifrolad
