/*
 * Flushes stdio by hand only before _Exit, because exit flushes it itself.
 */
#include "shell/process_finish.h"

#include <cstdio>
#include <cstdlib>

namespace cifrolad {

void FinishProcess(int status, bool decoding_thread_left) {
  if (decoding_thread_left) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  std::exit(status);
}

}  // namespace cifrolad
