// The clip module this program was built with, as the build wrote it: its size and SHA-256 digest, from a
// source file the build generates once the module is linked (and stripped). The program loads no other.
#pragma once

namespace cifrolad {

extern const long long kBuiltModuleSize;
// 64 lower-case hexadecimal digits.
extern const char kBuiltModuleSha256[];

}  // namespace cifrolad
