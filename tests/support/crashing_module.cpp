// A library in the clip module's place that brings the process down as soon as it is loaded, as a broken
// or foreign library may.
#include <csignal>

namespace {

__attribute__((constructor)) void CrashWhileLoading() {
  std::raise(SIGSEGV);
}

}  // namespace
