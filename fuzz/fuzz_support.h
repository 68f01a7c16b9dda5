// What the fuzz targets share: the input bytes read as text in three ways, and the report that stops a
// run when the code under test and its reference disagree.
//
// libFuzzer keeps an input as a finding when the target crashes or aborts, so a disagreement is reported
// on standard error and then aborts; the input is saved beside the run's log for replay.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cifrolad::fuzz {

// The bytes as UTF-8 (invalid sequences become U+FFFD), as Latin-1 (every byte one character, so
// no-break spaces and control characters arrive) and as raw UTF-16 code units in little-endian order
// (Cyrillic, full-width and Arabic-Indic digits, lone surrogates). A reader must take all three.
std::vector<QString> TextsFromBytes(const std::uint8_t* data, std::size_t size);

// The first bytes as a fixed-size value, the missing ones zero: the same input then also drives the
// writers with any bit pattern.
std::uint64_t Bits64(const std::uint8_t* data, std::size_t size);
std::uint32_t Bits32(const std::uint8_t* data, std::size_t size);

// Printable ASCII as it is, everything else as \uXXXX, inside quotes: a finding must show exactly
// which characters the reader got.
std::string Quoted(QStringView text);

// Prints what was checked, the text, and both answers, then aborts.
[[noreturn]] void Disagreement(const char* what, QStringView text, const std::string& expected,
                               const std::string& actual);

}  // namespace cifrolad::fuzz
