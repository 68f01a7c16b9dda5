/*
 * Flushes every open output stream first, because _Exit would drop whatever is still buffered.
 */
#include "shell/immediate_exit.h"

#include <cstdio>
#include <cstdlib>

namespace cifrolad {

void ExitImmediately(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace cifrolad
