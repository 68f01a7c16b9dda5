// A clip module whose loading never comes to an end in a test's lifetime, as on a hung disk or file
// system: the system's loader runs this while holding its own lock.
#include <unistd.h>

namespace {

__attribute__((constructor)) void HangWhileLoading() {
  sleep(600);
}

}  // namespace
