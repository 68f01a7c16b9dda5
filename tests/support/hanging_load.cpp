// An audit library of the system's loader (LD_AUDIT) that holds up the loading of FFmpeg's libavformat for
// longer than any test, as a hung disk or file system would: the loader waits in it while holding its own
// lock, which a process's normal exit takes as well. CIFROLAD_HANG_SECONDS, when set, makes the load go on
// after that many seconds instead, as a slow disk's would. The loader calls it as it maps each library,
// before it binds any symbol, so the load hangs whether the libraries are bound at load or lazily.
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned kForAlongTime = 600;

bool IsAvformat(const char* path) {
  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  return std::strcmp(name, CIFROLAD_AVFORMAT_FILE_NAME) == 0;
}

}  // namespace

extern "C" unsigned int la_version(unsigned int /*version*/) {
  return LAV_CURRENT;
}

extern "C" unsigned int la_objopen(struct link_map* map, Lmid_t /*namespace*/, std::uintptr_t* /*cookie*/) {
  if (map->l_name != nullptr && IsAvformat(map->l_name)) {
    const char* seconds = std::getenv("CIFROLAD_HANG_SECONDS");
    sleep(seconds != nullptr ? static_cast<unsigned>(std::strtoul(seconds, nullptr, 10)) : kForAlongTime);
  }
  // No binding of any library is watched.
  return 0;
}
