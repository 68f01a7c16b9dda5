// A library whose loading does not come to an end in a test's lifetime, as on a hung disk or file system:
// the system's loader runs this while holding its own lock. CIFROLAD_HANG_SECONDS, when set, makes the
// load return after that many seconds instead, as a slow disk's would.
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr unsigned kForAlongTime = 600;

__attribute__((constructor)) void HangWhileLoading() {
  const char* seconds = std::getenv("CIFROLAD_HANG_SECONDS");
  sleep(seconds != nullptr ? static_cast<unsigned>(std::strtoul(seconds, nullptr, 10)) : kForAlongTime);
}

}  // namespace
