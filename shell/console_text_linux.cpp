/*
 * Hands the text to the C stream byte for byte, without conversion or a flush of its own.
 */
#include "shell/console_text.h"

namespace cifrolad {

void WriteConsoleText(std::FILE* stream, const char* utf8) {
  std::fputs(utf8, stream);
}

bool SystemLanguageIsRussian() {
  return false;
}

}  // namespace cifrolad
