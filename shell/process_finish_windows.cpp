#include "shell/process_finish.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace cifrolad {

void FinishProcess(int status, bool /*decoding_thread_left*/) {
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  // TerminateProcess does not return for the calling process itself.
  std::abort();
}

}  // namespace cifrolad
