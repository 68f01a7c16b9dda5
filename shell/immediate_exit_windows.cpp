#include "shell/immediate_exit.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace cifrolad {

void ExitImmediately(int status) {
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  // TerminateProcess does not return for the calling process itself.
  std::abort();
}

}  // namespace cifrolad
