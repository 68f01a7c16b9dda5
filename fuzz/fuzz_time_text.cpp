// Times of day.
//
// TextToTime: every input, in its three text readings, is read by TextToTime and by a reference made
// here from the grammar in core/number_text.h (optional leading spaces, then hours, minutes and
// seconds of one or two digits each, separated by ':', and nothing more); both must accept or refuse
// alike and give the same count of seconds. An accepted time, written again, gives its fields padded
// to two digits.
//
// TimeToText: any int from the input's first four bytes is written as "HH:mm:ss" and must read back as
// the same second of the day, a negative count going back from midnight.
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace cifrolad::fuzz {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::array<int, 3> kFieldEnds{24, 60, 60};

std::string Described(std::optional<int> seconds) {
  return seconds ? std::to_string(*seconds) : std::string("not a time");
}

// The fields of an accepted time, as typed.
std::optional<std::array<QStringView, 3>> FieldsByGrammar(QStringView text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') {
    ++start;
  }
  const QList<QStringView> parts = text.sliced(start).split(u':');
  if (parts.size() != 3) {
    return std::nullopt;
  }
  std::array<QStringView, 3> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const QStringView part = parts[static_cast<qsizetype>(i)];
    const bool digits_only = std::all_of(part.begin(), part.end(),
                                         [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
    if (part.isEmpty() || part.size() > 2 || !digits_only) {
      return std::nullopt;
    }
    fields[i] = part;
  }
  return fields;
}

int FieldValue(QStringView field) {
  int value = 0;
  for (const QChar c : field) {
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

std::optional<int> ReferenceTime(QStringView text) {
  const auto fields = FieldsByGrammar(text);
  if (!fields) {
    return std::nullopt;
  }
  int seconds = 0;
  for (std::size_t i = 0; i < fields->size(); ++i) {
    const int value = FieldValue((*fields)[i]);
    if (value >= kFieldEnds[i]) {
      return std::nullopt;
    }
    seconds = seconds * 60 + value;
  }
  return seconds;
}

void CheckReading(QStringView text) {
  const std::optional<int> actual = TextToTime(text);
  const std::optional<int> expected = ReferenceTime(text);
  if (actual != expected) {
    Disagreement("TextToTime", text, Described(expected), Described(actual));
  }
  if (!actual) {
    return;
  }
  const auto fields = FieldsByGrammar(text);
  QString padded;
  for (const QStringView field : *fields) {
    if (!padded.isEmpty()) {
      padded += u':';
    }
    padded += field.size() == 1 ? QChar(u'0') + field.toString() : field.toString();
  }
  const QString written = TimeToText(*actual);
  if (written != padded) {
    Disagreement("TimeToText of a time read", text, Quoted(padded), Quoted(written));
  }
}

void CheckWriting(int seconds) {
  const QString text = TimeToText(seconds);
  std::int64_t in_day = static_cast<std::int64_t>(seconds) % kSecondsPerDay;
  if (in_day < 0) {
    in_day += kSecondsPerDay;
  }
  const bool shape = text.size() == 8 && text[2] == u':' && text[5] == u':';
  const std::optional<int> read = TextToTime(text);
  if (!shape || read != static_cast<int>(in_day)) {
    const std::string what = "TimeToText of " + std::to_string(seconds) + ", read back";
    Disagreement(what.c_str(), text, Described(static_cast<int>(in_day)) + " as HH:mm:ss", Described(read));
  }
}

}  // namespace
}  // namespace cifrolad::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cifrolad::fuzz;
  for (const QString& text : TextsFromBytes(data, size)) {
    CheckReading(text);
  }
  CheckWriting(std::bit_cast<int>(Bits32(data, size)));
  return 0;
}
