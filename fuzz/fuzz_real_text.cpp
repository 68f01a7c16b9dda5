// The real number texts under both decimal separators.
//
// Reading: every input, in its three text readings, goes to TextToReal and to a reference reader made
// here from the grammar in core/number_text.h; both must accept or refuse alike, and give the same
// value. The reference parses with its own state machine and hands only a normalised ASCII text
// ("d.ddde<power>") to std::from_chars, so the two share no parsing code.
//
// Writing: a double from the input's first eight bytes (any bit pattern), and every value read above, is
// written by RealToText; a finite value's text must have the writer's shape with at most 15 significant
// digits, read back near the value, and be written again exactly as it was. Infinities and NaN must be
// written as their words, which do not read as numbers.
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace cifrolad::fuzz {
namespace {

constexpr std::array<QChar, 2> kSeparators{u',', u'.'};

// RealToText's text of the largest double, 1,79769313486232E308: its significant digits and the power
// of ten of the first one. Up to it, a number too large for a double reads as the largest double.
constexpr char kLargestShownDigits[] = "179769313486232";
constexpr long long kLargestShownPower = 308;

// Below this power of ten a number is far under half the smallest denormal (about 4,9E-324) and rounds
// to zero without asking from_chars.
constexpr long long kVanishingPower = -400;

// Exponents are held saturated: no input is long enough for its digits to make up for more.
constexpr long long kExponentCap = 1'000'000'000'000;

constexpr int kMaxSignificantDigits = 15;

// How far a written text may lie from the value: half a unit in the 15th digit, a little more for the
// rounding of the read-back value to a double.
constexpr double kWrittenRelativeError = 5.2e-15;

bool IsAsciiDigit(QChar c) {
  return c.unicode() >= u'0' && c.unicode() <= u'9';
}

std::string Described(std::optional<double> value) {
  if (!value) {
    return "not a number";
  }
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", *value);
  return text;
}

std::string SeparatorNote(const char* what, QChar separator) {
  return std::string(what) + " with separator '" + static_cast<char>(separator.unicode()) + "'";
}

// An accepted text, in pieces.
struct RealPieces {
  bool negative = false;
  std::string mantissa_digits;  // every mantissa digit in order, the separator left out
  long long whole_digit_count = 0;
  long long exponent = 0;
};

// Where the reader stands after the characters seen so far.
enum class Place {
  kLeadingSpaces,
  kAfterSign,
  kWholeDigits,
  kFractionDigits,
  kExponentMark,
  kExponentSign,
  kExponentDigits,
  kTrailingSpaces,
};

// The grammar as a state machine: optional spaces, optional sign, digits with at most one separator,
// optionally E or e with an optional sign and digits, optional spaces; at least one mantissa digit.
std::optional<RealPieces> ParseByGrammar(QStringView text, QChar separator) {
  RealPieces pieces;
  bool exponent_negative = false;
  Place place = Place::kLeadingSpaces;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    const bool digit = IsAsciiDigit(c);
    const bool space = unit == u' ';
    const bool sign = unit == u'+' || unit == u'-';
    const bool mark = unit == u'E' || unit == u'e';
    const bool point = c == separator;
    const bool has_mantissa = !pieces.mantissa_digits.empty();
    switch (place) {
      case Place::kLeadingSpaces:
        if (space) {
          continue;
        }
        if (sign) {
          pieces.negative = unit == u'-';
          place = Place::kAfterSign;
        } else if (digit) {
          pieces.mantissa_digits.push_back(static_cast<char>(unit));
          ++pieces.whole_digit_count;
          place = Place::kWholeDigits;
        } else if (point) {
          place = Place::kFractionDigits;
        } else {
          return std::nullopt;
        }
        break;
      case Place::kAfterSign:
        if (digit) {
          pieces.mantissa_digits.push_back(static_cast<char>(unit));
          ++pieces.whole_digit_count;
          place = Place::kWholeDigits;
        } else if (point) {
          place = Place::kFractionDigits;
        } else {
          return std::nullopt;
        }
        break;
      case Place::kWholeDigits:
        if (digit) {
          pieces.mantissa_digits.push_back(static_cast<char>(unit));
          ++pieces.whole_digit_count;
        } else if (point) {
          place = Place::kFractionDigits;
        } else if (mark) {
          place = Place::kExponentMark;
        } else if (space) {
          place = Place::kTrailingSpaces;
        } else {
          return std::nullopt;
        }
        break;
      case Place::kFractionDigits:
        if (digit) {
          pieces.mantissa_digits.push_back(static_cast<char>(unit));
        } else if (mark && has_mantissa) {
          place = Place::kExponentMark;
        } else if (space && has_mantissa) {
          place = Place::kTrailingSpaces;
        } else {
          return std::nullopt;
        }
        break;
      case Place::kExponentMark:
        if (sign) {
          exponent_negative = unit == u'-';
          place = Place::kExponentSign;
          break;
        }
        [[fallthrough]];
      case Place::kExponentSign:
      case Place::kExponentDigits:
        if (digit) {
          pieces.exponent = std::min(pieces.exponent * 10 + (unit - u'0'), kExponentCap);
          place = Place::kExponentDigits;
        } else if (space && place == Place::kExponentDigits) {
          place = Place::kTrailingSpaces;
        } else {
          return std::nullopt;
        }
        break;
      case Place::kTrailingSpaces:
        if (!space) {
          return std::nullopt;
        }
        break;
    }
  }
  const bool complete = place == Place::kWholeDigits || place == Place::kFractionDigits ||
                        place == Place::kExponentDigits || place == Place::kTrailingSpaces;
  if (!complete || pieces.mantissa_digits.empty()) {
    return std::nullopt;
  }
  if (exponent_negative) {
    pieces.exponent = -pieces.exponent;
  }
  return pieces;
}

// The double nearest to the accepted text; none when the text is too large for a double and above
// the largest double's written text.
std::optional<double> ReferenceValue(const RealPieces& pieces, QStringView text) {
  const std::string& digits = pieces.mantissa_digits;
  const std::size_t first = digits.find_first_not_of('0');
  double magnitude = 0;
  if (first != std::string::npos) {
    const std::size_t last = digits.find_last_not_of('0');
    const std::string significant = digits.substr(first, last - first + 1);
    const long long power = pieces.whole_digit_count - static_cast<long long>(first) - 1 + pieces.exponent;
    if (power > kLargestShownPower) {
      return std::nullopt;
    }
    if (power >= kVanishingPower) {
      std::string scientific = significant.substr(0, 1) + '.';
      scientific += significant.size() > 1 ? significant.substr(1) : std::string("0");
      scientific += 'e' + std::to_string(power);
      const char* end = scientific.data() + scientific.size();
      const auto [stop, error] =
          std::from_chars(scientific.data(), end, magnitude, std::chars_format::general);
      if (error == std::errc::result_out_of_range || (error == std::errc() && std::isinf(magnitude))) {
        if (power < 0) {
          magnitude = 0;
        } else if (power == kLargestShownPower && significant <= std::string(kLargestShownDigits)) {
          magnitude = std::numeric_limits<double>::max();
        } else {
          return std::nullopt;
        }
      } else if (error != std::errc() || stop != end) {
        Disagreement("the reference's own normalised text", text, "read by from_chars",
                     "from_chars refused \"" + scientific + '"');
      }
    }
  }
  return pieces.negative ? -magnitude : magnitude;
}

void CheckReading(QStringView text, QChar separator, std::vector<double>& values_read) {
  const std::optional<double> actual = TextToReal(text, separator);
  const std::optional<RealPieces> pieces = ParseByGrammar(text, separator);
  const std::optional<double> expected = pieces ? ReferenceValue(*pieces, text) : std::nullopt;
  if (actual.has_value() != expected.has_value() || (actual && !(*actual == *expected))) {
    Disagreement(SeparatorNote("TextToReal", separator).c_str(), text, Described(expected),
                 Described(actual));
  }
  if (actual) {
    values_read.push_back(*actual);
  }
}

// The writer's shape: "-"? then the fixed form (whole digits without a leading zero, or a lone "0"; an
// optional fraction ending in a non-zero digit) or the scientific form (one non-zero digit, an optional
// such fraction, "E", an optional "-", an exponent without leading zeros); at most 15 significant
// digits. Returns what is wrong, or nothing.
std::optional<std::string> ShapeFault(QStringView text, QChar separator) {
  qsizetype pos = 0;
  if (pos < text.size() && text[pos] == u'-') {
    ++pos;
  }
  const qsizetype whole_start = pos;
  while (pos < text.size() && IsAsciiDigit(text[pos])) {
    ++pos;
  }
  const QStringView whole = text.sliced(whole_start, pos - whole_start);
  QStringView fraction;
  if (pos < text.size() && text[pos] == separator) {
    const qsizetype fraction_start = ++pos;
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
      ++pos;
    }
    fraction = text.sliced(fraction_start, pos - fraction_start);
    if (fraction.isEmpty() || fraction.back() == u'0') {
      return "a fraction that is empty or ends in zero";
    }
  }
  if (whole.isEmpty()) {
    return "no digit before the separator";
  }
  const bool scientific = pos < text.size() && text[pos] == u'E';
  if (scientific) {
    if (whole.size() != 1 || whole[0] == u'0') {
      return "a scientific mantissa not of one non-zero digit";
    }
    ++pos;
    if (pos < text.size() && text[pos] == u'-') {
      ++pos;
    }
    const qsizetype exponent_start = pos;
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
      ++pos;
    }
    if (pos == exponent_start || text[exponent_start] == u'0') {
      return "an exponent that is missing or has a leading zero";
    }
  } else if (whole.size() > 1 && whole[0] == u'0') {
    return "a leading zero";
  }
  if (pos != text.size()) {
    return "characters after the number";
  }
  const QString mantissa = whole.toString() + fraction.toString();
  qsizetype lead = 0;
  while (lead < mantissa.size() && mantissa[lead] == u'0') {
    ++lead;
  }
  qsizetype trail = mantissa.size();
  while (trail > lead && mantissa[trail - 1] == u'0') {
    --trail;
  }
  if (trail - lead > kMaxSignificantDigits) {
    return "more than 15 significant digits";
  }
  if (trail == lead && text != u"0") {
    return "a zero written other than \"0\"";
  }
  return std::nullopt;
}

// No drill produces them, yet the writer has words for them; the reader must not take the words back.
void CheckWritingNonFinite(double value, QChar separator) {
  const QString text = RealToText(value, separator);
  const QString expected = std::isnan(value) ? QStringLiteral("NAN")
                           : value < 0       ? QStringLiteral("-INF")
                                             : QStringLiteral("INF");
  const std::string what = SeparatorNote("RealToText", separator) + " of " + Described(value);
  if (text != expected) {
    Disagreement(what.c_str(), text, Quoted(expected), Quoted(text));
  }
  if (const std::optional<double> read = TextToReal(text, separator)) {
    Disagreement((what + ", read back").c_str(), text, "not a number", Described(read));
  }
}

void CheckWriting(double value, QChar separator) {
  if (!std::isfinite(value)) {
    CheckWritingNonFinite(value, separator);
    return;
  }
  const QString text = RealToText(value, separator);
  const std::string what = SeparatorNote("RealToText", separator) + " of " + Described(value);
  if (const std::optional<std::string> fault = ShapeFault(text, separator)) {
    Disagreement(what.c_str(), text, "the writer's shape", *fault);
  }
  const std::optional<double> read = TextToReal(text, separator);
  if (!read) {
    Disagreement((what + ", read back").c_str(), text, "a number", "not a number");
  }
  if (!(std::fabs(*read - value) <=
        kWrittenRelativeError * std::fabs(value) + std::numeric_limits<double>::denorm_min())) {
    Disagreement((what + ", read back").c_str(), text, "within 15 digits of the value", Described(read));
  }
  const QString again = RealToText(*read, separator);
  if (again != text) {
    Disagreement((what + ", written again after reading").c_str(), text, Quoted(text), Quoted(again));
  }
  // The scientific form is chosen on the value as shown, not on the value before rounding.
  const double shown = std::fabs(*read);
  const bool scientific = text.contains(u'E');
  if (scientific != (shown != 0 && (shown < 1e-5 || shown >= 1e15))) {
    Disagreement(what.c_str(), text, scientific ? "the fixed form" : "the scientific form", Quoted(text));
  }
}

}  // namespace
}  // namespace cifrolad::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cifrolad::fuzz;
  std::vector<double> values{std::bit_cast<double>(Bits64(data, size))};
  for (const QString& text : TextsFromBytes(data, size)) {
    for (const QChar separator : kSeparators) {
      CheckReading(text, separator, values);
    }
  }
  for (const double value : values) {
    for (const QChar separator : kSeparators) {
      CheckWriting(value, separator);
    }
  }
  return 0;
}
