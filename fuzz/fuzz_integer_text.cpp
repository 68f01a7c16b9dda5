// Whole-number texts and the answer box's key filter.
//
// TextToInteger: every input, in its three text readings, is read by TextToInteger and by a reference
// made here from the grammar in core/number_text.h; both must accept or refuse alike and give the
// same value. The reference splits the text into its parts first and judges the digits' size by their
// count, with no running accumulator. A signed 32-bit value from the input's first bytes is also
// written in decimal and in hex behind the prefixes, and must read back as itself.
//
// FilterAnswerKey: each character of each reading is typed into a box holding the characters before
// it, under ',' and '.', and under the text's last character as a separator of some other locale.
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace cifrolad::fuzz {
namespace {

constexpr std::array<QStringView, 5> kHexPrefixes{u"0x", u"0X", u"$", u"x", u"X"};

// Only so many characters are typed per reading: each key is checked against the whole box before it,
// so a long input would spend its time on the square of its length instead of on new texts.
constexpr qsizetype kMaxTypedKeys = 16;

std::string Described(std::optional<std::int32_t> value) {
  return value ? std::to_string(*value) : std::string("not a number");
}

std::string Described(std::optional<QChar> key) {
  return key ? Quoted(QStringView(&*key, 1)) : std::string("dropped");
}

int HexValue(QChar c) {
  const char16_t unit = c.unicode();
  if (unit >= u'0' && unit <= u'9') {
    return unit - u'0';
  }
  if (unit >= u'a' && unit <= u'f') {
    return unit - u'a' + 10;
  }
  if (unit >= u'A' && unit <= u'F') {
    return unit - u'A' + 10;
  }
  return -1;
}

// Leading spaces, at most one sign, then decimal digits or a hex prefix with hex digits, and nothing
// after the last digit. Hex digits are a 32-bit pattern (leading zeros add no bits) taken as signed,
// the sign applied with 32-bit wrap; a decimal value must fit a signed 32-bit integer.
std::optional<std::int32_t> ReferenceInteger(QStringView text) {
  QStringView rest = text;
  while (rest.startsWith(u' ')) {
    rest = rest.sliced(1);
  }
  bool negative = false;
  if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
    negative = rest.front() == u'-';
    rest = rest.sliced(1);
  }
  const auto prefix = std::find_if(kHexPrefixes.begin(), kHexPrefixes.end(),
                                   [rest](QStringView candidate) { return rest.startsWith(candidate); });
  const bool hex = prefix != kHexPrefixes.end();
  const QStringView digits = hex ? rest.sliced(prefix->size()) : rest;
  const int base = hex ? 16 : 10;
  if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(),
                                       [base](QChar c) { return HexValue(c) >= 0 && HexValue(c) < base; })) {
    return std::nullopt;
  }
  // Without leading zeros, a count of digits says whether the value can fit: eight hex digits hold 32
  // bits, and no decimal number of eleven digits or more fits 32 bits.
  qsizetype first = 0;
  while (first < digits.size() && digits[first] == u'0') {
    ++first;
  }
  const QStringView value_digits = digits.sliced(first);
  if (value_digits.size() > (hex ? 8 : 10)) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (const QChar c : value_digits) {
    magnitude = magnitude * base + HexValue(c);
  }
  if (hex) {
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return std::bit_cast<std::int32_t>(negative ? ~pattern + 1 : pattern);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

void CheckReading(QStringView text) {
  const std::optional<std::int32_t> actual = TextToInteger(text);
  const std::optional<std::int32_t> expected = ReferenceInteger(text);
  if (actual != expected) {
    Disagreement("TextToInteger", text, Described(expected), Described(actual));
  }
}

// The value in decimal, its bit pattern in hex behind a prefix, and the negated value's pattern behind a
// minus and a prefix must all read as the value. The value is the input's first four bytes; the next
// byte picks the prefixes, the letters' case, leading spaces, a plus and leading zeros, so a run meets
// every form while each execution writes only a few texts.
void CheckWriting(std::uint64_t bits) {
  const auto pattern = static_cast<std::uint32_t>(bits);
  const auto value = std::bit_cast<std::int32_t>(pattern);
  const auto choice = static_cast<unsigned>(bits >> 32);
  const bool upper = (choice & 1) != 0;
  const QString zeros = (choice & 2) != 0 ? QStringLiteral("0000") : QString();
  const QString spaces((choice >> 2) % 3, u' ');
  const QString plus = (choice & 16) != 0 ? QStringLiteral("+") : QString();
  const QString sign = value < 0 ? QStringLiteral("-") : plus;
  const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
  const QStringView prefix = kHexPrefixes[(choice >> 5) % kHexPrefixes.size()];
  const QStringView negated_prefix = kHexPrefixes[(choice >> 3) % kHexPrefixes.size()];
  const auto hex = [upper](std::uint32_t digits) {
    const QString text = QString::number(digits, 16);
    return upper ? text.toUpper() : text;
  };
  const std::array<QString, 3> texts{
      spaces + sign + zeros + QString::number(magnitude),
      spaces + plus + prefix.toString() + zeros + hex(pattern),
      spaces + QChar(u'-') + negated_prefix.toString() + zeros + hex(0u - pattern),
  };
  for (const QString& text : texts) {
    const std::optional<std::int32_t> read = TextToInteger(text);
    if (read != value) {
      Disagreement("TextToInteger of a written value", text, Described(value), Described(read));
    }
  }
}

// "." and "," become the separator, unless the box already holds a comma (whatever the separator is);
// any other character is typed as it is.
std::optional<QChar> ReferenceKey(QChar typed, QStringView box_text, QChar separator) {
  const bool decimal_mark = typed == u'.' || typed == u',';
  if (!decimal_mark) {
    return typed;
  }
  const bool holds_comma = std::find(box_text.begin(), box_text.end(), QChar(u',')) != box_text.end();
  return holds_comma ? std::nullopt : std::optional<QChar>(separator);
}

void CheckKeys(QStringView text) {
  const qsizetype typed_count = std::min(text.size(), kMaxTypedKeys);
  const std::array<QChar, 3> separators{u',', u'.', text.isEmpty() ? QChar(u'\u066B') : text.back()};
  for (qsizetype i = 0; i < typed_count; ++i) {
    const QStringView box_text = text.first(i);
    for (const QChar separator : separators) {
      const std::optional<QChar> actual = FilterAnswerKey(text[i], box_text, separator);
      const std::optional<QChar> expected = ReferenceKey(text[i], box_text, separator);
      if (actual != expected) {
        const std::string what = "FilterAnswerKey of " + Quoted(text.sliced(i, 1)) + " with separator " +
                                 Quoted(QStringView(&separator, 1)) + " on the box";
        Disagreement(what.c_str(), box_text, Described(expected), Described(actual));
      }
    }
  }
}

}  // namespace
}  // namespace cifrolad::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cifrolad::fuzz;
  for (const QString& text : TextsFromBytes(data, size)) {
    CheckReading(text);
    CheckKeys(text);
  }
  CheckWriting(Bits64(data, size));
  return 0;
}
