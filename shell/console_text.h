// Writing the few lines the program prints before any window exists (--help, --version, a wrong
// argument). A terminal on Linux takes UTF-8 as it is. On Windows the program is a desktop program, which
// has no console of its own: it writes into the console it was started from, if any, in UTF-16 so that
// Cyrillic shows whatever the console's code page; when the output goes to a file or a pipe, the UTF-8
// bytes go there as on Linux.
#pragma once

#include <cstdio>

namespace cifrolad {

// `stream` is stdout or stderr; `utf8` is the text as it is written in the program.
void WriteConsoleText(std::FILE* stream, const char* utf8);

// Whether the system speaks Russian to its user when no locale variable says which language to use: never
// on Linux, where the variables are the whole answer; on Windows, whether the user's display language is
// Russian.
bool SystemLanguageIsRussian();

}  // namespace cifrolad
