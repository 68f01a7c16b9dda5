#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace cifrolad {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSecondsPerDay = 24 * 60 * 60;

bool IsDecimalDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The hex digit's value, or -1. Only ASCII digits and letters count: a pupil's full-width or
// non-Latin digits are not numbers in an answer box.
int HexDigitValue(QChar c) {
  if (IsDecimalDigit(c)) {
    return c.unicode() - u'0';
  }
  if (c >= u'a' && c <= u'f') {
    return c.unicode() - u'a' + 10;
  }
  if (c >= u'A' && c <= u'F') {
    return c.unicode() - u'A' + 10;
  }
  return -1;
}

// The largest double as the writer shows it, rounded to 15 digits: 1,79769313486232E308. That text
// lies a little above the largest double, yet the writer shows it (for a sum near the top of the range,
// say), so the reader takes every number up to it as the largest double, and what is shown can be typed
// back as the answer.
constexpr char kLargestWrittenDigits[] = "179769313486232";
constexpr long long kLargestWrittenExponent = 308;

// Whether a decimal too large for a double (its digits, and the power of ten of its first non-zero
// digit) is still no larger than the largest double as written.
bool WithinLargestWritten(const std::string& digits, long long first_digit_power) {
  if (first_digit_power != kLargestWrittenExponent) {
    return false;
  }
  std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  while (!significant.empty() && significant.back() == '0') {
    significant.pop_back();
  }
  const std::string largest = kLargestWrittenDigits;
  // Equal lengths compare as numbers; a longer text that starts with the largest one exceeds it.
  const std::size_t common = std::min(significant.size(), largest.size());
  const int order = significant.compare(0, common, largest, 0, common);
  return order < 0 || (order == 0 && significant.size() <= largest.size());
}

qsizetype SkipSpaces(QStringView text, qsizetype pos) {
  while (pos < text.size() && text[pos] == u' ') {
    ++pos;
  }
  return pos;
}

}  // namespace

QString RealToText(double value, QChar separator) {
  if (std::isnan(value)) {
    return QStringLiteral("NAN");
  }
  if (std::isinf(value)) {
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  }
  // Both zeros are "0": a pupil must never see "-0". A non-zero value never rounds to zero at 15
  // significant digits, so this is the only place the sign has to be dropped.
  if (value == 0) {
    return QStringLiteral("0");
  }

  // to_chars rounds exactly (round-half-even on the binary value) and ignores the C locale, so the
  // 15 digits and the exponent below are the same on every machine.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::scientific, kSignificantDigits - 1);
  // "d.dddddddddddddde[+-]xx": the digits without the point, then the exponent of the first digit.
  std::string digits;
  const char* pos = buffer.data();
  for (; pos != written.ptr && *pos != 'e'; ++pos) {
    if (*pos != '.') {
      digits.push_back(*pos);
    }
  }
  ++pos;  // 'e'
  if (*pos == '+') {
    ++pos;
  }
  int exponent = 0;
  std::from_chars(pos, written.ptr, exponent);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  // The choice between the two forms is made on the rounded value (its exponent), so a value such as
  // 999999999999999.9, which rounds to 1E15, is written "1E15" and not "1000000000000000".
  const int digit_count = static_cast<int>(digits.size());

  QString text;
  if (value < 0) {
    text += u'-';
  }
  if (exponent >= kSignificantDigits || exponent < -5) {
    text += QLatin1Char(digits[0]);
    if (digit_count > 1) {
      text += separator;
      text += QLatin1String(digits.data() + 1, digit_count - 1);
    }
    text += u'E';
    text += QString::number(exponent);
  } else if (exponent >= 0) {
    const int whole_count = exponent + 1;
    if (digit_count <= whole_count) {
      text += QLatin1String(digits.data(), digit_count);
      text += QString(whole_count - digit_count, u'0');
    } else {
      text += QLatin1String(digits.data(), whole_count);
      text += separator;
      text += QLatin1String(digits.data() + whole_count, digit_count - whole_count);
    }
  } else {
    text += u'0';
    text += separator;
    text += QString(-exponent - 1, u'0');
    text += QLatin1String(digits.data(), digit_count);
  }
  return text;
}

namespace {

// A real number as the pupil typed it, in pieces of plain ASCII, ready for from_chars.
struct RealPieces {
  bool negative = false;
  std::string whole_digits;
  std::string fraction_digits;
  std::string exponent_text;  // an optional '-' and the exponent's digits; empty when there is no exponent
};

// An optional '+' or '-' at pos; true when it makes the number negative.
bool ReadSign(QStringView text, qsizetype& pos) {
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    const bool negative = text[pos] == u'-';
    ++pos;
    return negative;
  }
  return false;
}

// The row of decimal digits at pos, possibly empty.
std::string ReadDigits(QStringView text, qsizetype& pos) {
  std::string digits;
  while (pos < text.size() && IsDecimalDigit(text[pos])) {
    digits.push_back(static_cast<char>(text[pos].unicode()));
    ++pos;
  }
  return digits;
}

// The separator and the digits after it, possibly none; no separator, no fraction.
std::string ReadFraction(QStringView text, qsizetype& pos, QChar separator) {
  if (pos < text.size() && text[pos] == separator) {
    ++pos;
    return ReadDigits(text, pos);
  }
  return {};
}

// An optional exponent: 'E' or 'e', an optional sign, then at least one digit. Gives the exponent's
// text (empty when there is none), or nothing when a mark has no digits after it.
std::optional<std::string> ReadExponent(QStringView text, qsizetype& pos) {
  if (pos == text.size() || (text[pos] != u'E' && text[pos] != u'e')) {
    return std::string();
  }
  ++pos;
  std::string exponent_text = ReadSign(text, pos) ? "-" : "";
  const std::string digits = ReadDigits(text, pos);
  if (digits.empty()) {
    return std::nullopt;
  }
  return exponent_text + digits;
}

// The power of ten of the first non-zero mantissa digit, before the exponent applies.
long long FirstDigitPower(const RealPieces& pieces) {
  const auto first_nonzero = pieces.whole_digits.find_first_not_of('0');
  if (first_nonzero != std::string::npos) {
    return static_cast<long long>(pieces.whole_digits.size() - first_nonzero) - 1;
  }
  return -static_cast<long long>(pieces.fraction_digits.find_first_not_of('0')) - 1;
}

// The exponent's value, saturated: only its sign and rough size matter when the number is out of range.
long long SaturatedExponent(const std::string& exponent_text) {
  long long exponent = 0;
  const bool exponent_negative = !exponent_text.empty() && exponent_text[0] == '-';
  for (char c : exponent_text) {
    if (c != '-' && exponent < 1'000'000'000) {
      exponent = exponent * 10 + (c - '0');
    }
  }
  return exponent_negative ? -exponent : exponent;
}

// The magnitude of a number from_chars found out of range. It reports both ends of the range alike. Too
// large is not a number (up to the largest double as written, which reads as the largest double); too
// small to hold even as a denormal is read as zero, just as a pupil's "0,000…01" is a tiny but valid
// answer. Which end it is follows from the decimal position of the first non-zero digit.
std::optional<double> OutOfRangeMagnitude(const RealPieces& pieces) {
  const long long power = FirstDigitPower(pieces) + SaturatedExponent(pieces.exponent_text);
  if (power < 0) {
    return 0.0;
  }
  if (!WithinLargestWritten(pieces.whole_digits + pieces.fraction_digits, power)) {
    return std::nullopt;
  }
  return std::numeric_limits<double>::max();
}

// The magnitude the pieces stand for. They are copied into a plain C string ("int.frac e exp") for
// from_chars, which converts with correct rounding whatever the mantissa's length and never looks at the
// locale.
std::optional<double> PiecesToMagnitude(const RealPieces& pieces) {
  std::string c_text = pieces.whole_digits.empty() ? std::string("0") : pieces.whole_digits;
  c_text += '.';
  c_text += pieces.fraction_digits.empty() ? std::string("0") : pieces.fraction_digits;
  if (!pieces.exponent_text.empty()) {
    c_text += 'e';
    c_text += pieces.exponent_text;
  }
  double magnitude = 0;
  const auto result =
      std::from_chars(c_text.data(), c_text.data() + c_text.size(), magnitude, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    return OutOfRangeMagnitude(pieces);
  }
  if (result.ec != std::errc() || result.ptr != c_text.data() + c_text.size()) {
    return std::nullopt;
  }
  return magnitude;
}

}  // namespace

std::optional<double> TextToReal(QStringView text, QChar separator) {
  qsizetype pos = SkipSpaces(text, 0);
  RealPieces pieces;
  pieces.negative = ReadSign(text, pos);
  pieces.whole_digits = ReadDigits(text, pos);
  pieces.fraction_digits = ReadFraction(text, pos, separator);
  if (pieces.whole_digits.empty() && pieces.fraction_digits.empty()) {
    return std::nullopt;
  }
  std::optional<std::string> exponent_text = ReadExponent(text, pos);
  if (!exponent_text || SkipSpaces(text, pos) != text.size()) {
    return std::nullopt;
  }
  pieces.exponent_text = std::move(*exponent_text);

  const std::optional<double> magnitude = PiecesToMagnitude(pieces);
  if (!magnitude) {
    return std::nullopt;
  }
  return pieces.negative ? -*magnitude : *magnitude;
}

std::optional<std::int32_t> TextToInteger(QStringView text) {
  qsizetype pos = SkipSpaces(text, 0);
  const bool negative = ReadSign(text, pos);

  const QStringView rest = text.mid(pos);
  qsizetype hex_prefix = 0;
  if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
    hex_prefix = 1;
  } else if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
    hex_prefix = 2;
  }

  if (hex_prefix > 0) {
    // Hex texts are bit patterns: up to 32 bits, taken as a signed 32-bit value ("$FFFFFFFF" is -1),
    // then the sign applies with the same 32-bit wrap. Leading zeros add no bits.
    pos += hex_prefix;
    if (pos == text.size()) {
      return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigitValue(text[pos]);
      if (digit < 0 || bits > 0x0FFF'FFFFu) {
        return std::nullopt;
      }
      bits = bits * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }

  if (pos == text.size()) {
    return std::nullopt;
  }
  // Accumulate the magnitude and stop as soon as it passes 2^31, so a long row of digits cannot
  // overflow the accumulator; 2^31 itself is kept for "-2147483648".
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDecimalDigit(text[pos])) {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (text[pos].unicode() - u'0');
    if (magnitude > kLimit) {
      return std::nullopt;
    }
  }
  if (!negative && magnitude == kLimit) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

QString TimeToText(int seconds) {
  // Wrap into one day; a negative count goes back from midnight (-1 is "23:59:59"), the way a clock
  // that was set back would show it.
  const int in_day = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return QStringLiteral("%1:%2:%3")
      .arg(in_day / 3600, 2, 10, QLatin1Char('0'))
      .arg(in_day / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(in_day % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> TextToTime(QStringView text) {
  qsizetype pos = SkipSpaces(text, 0);
  constexpr std::array<int, 3> kFieldLimits{24, 60, 60};
  int total = 0;
  for (std::size_t field = 0; field < kFieldLimits.size(); ++field) {
    if (field > 0) {
      if (pos == text.size() || text[pos] != u':') {
        return std::nullopt;
      }
      ++pos;
    }
    int value = 0;
    int digit_count = 0;
    while (pos < text.size() && IsDecimalDigit(text[pos]) && digit_count < 2) {
      value = value * 10 + (text[pos].unicode() - u'0');
      ++digit_count;
      ++pos;
    }
    if (digit_count == 0 || value >= kFieldLimits[field]) {
      return std::nullopt;
    }
    total = total * 60 + value;
  }
  if (pos != text.size()) {
    return std::nullopt;
  }
  return total;
}

}  // namespace cifrolad
