/*
 * Turns one raw fuzz input into the texts and integers the drivers feed to the code under test,
 * and reports a mismatch. The conversions keep no state, so the same bytes give the same values on
 * replay. Disagreement passes the text through Quoted and does not return, so callers may use a
 * value right after checking it.
 */
#include "fuzz/fuzz_support.h"

#include <QChar>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cifrolad::fuzz {

std::vector<QString> TextsFromBytes(const std::uint8_t* data, std::size_t size) {
  const auto* chars = reinterpret_cast<const char*>(data);
  const auto length = static_cast<qsizetype>(size);
  // Rounds down: an odd last byte is dropped, so 3 bytes give one unit and 1 byte gives an empty
  // string. The loop fills every unit left uninitialised here.
  QString utf16(length / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < utf16.size(); ++i) {
    // Built unit by unit rather than through QString::fromUtf16, which would mend lone surrogates.
    utf16[i] = QChar(static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
  }
  return {QString::fromUtf8(chars, length), QString::fromLatin1(chars, length), utf16};
}

std::uint64_t Bits64(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  // Copies at most 8 bytes, leaving the rest zero; on a little-endian machine the input 01 02
  // gives 0x0201.
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  return bits;
}

std::uint32_t Bits32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  return bits;
}

std::string Quoted(QStringView text) {
  std::string quoted = "\"";
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    // The quote and the backslash are escaped too, so an escape in the output cannot be confused
    // with typed characters.
    if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
      quoted.push_back(static_cast<char>(unit));
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit));
      quoted += escape;
    }
  }
  quoted.push_back('"');
  return quoted;
}

void Disagreement(const char* what, QStringView text, const std::string& expected,
                  const std::string& actual) {
  std::fprintf(stderr, "\n== DISAGREEMENT in %s\n   text:     %s\n   expected: %s\n   actual:   %s\n", what,
               Quoted(text).c_str(), expected.c_str(), actual.c_str());
  // abort need not flush open streams, so the report is pushed out first.
  std::fflush(stderr);
  std::abort();
}

}  // namespace cifrolad::fuzz
