// Finds and loads the clip module, the shared library with every call into FFmpeg, the first time a clip
// is to be played, and keeps it loaded for the rest of the run. The module is installed in lib/cifrolad
// beside the bin folder of the executable, on Windows in the executable's own folder; the build puts it in
// the same place relative to the program.
// Only the module the program was built with is loaded (its size and digest, drill/clip/built_module.h),
// from the very bytes that were checked (drill/clip/sealed_library.h), with every symbol bound at once.
// Without a module that loads, clips do not play: one line on standard error says why, once.
#pragma once

#include "drill/clip/clip_decoder.h"

#include <QString>

#include <memory>

namespace cifrolad {

class ClipModule {
 public:
  // The module's file name (drill/clip/module/CMakeLists.txt).
#ifdef _WIN32
  static constexpr char kFileName[] = "cifrolad_clip.dll";
#else
  static constexpr char kFileName[] = "libcifrolad_clip.so";
#endif

  // The folder the module is looked for in: the one given to UseFolder, else lib/cifrolad next to the
  // folder of the running executable (on Windows, that folder itself).
  static QString Folder();

  // Looks for the module in `folder` instead, for executables that do not live where the program does
  // (tests and benchmarks in the build tree). Only before the first clip plays.
  static void UseFolder(const QString& folder);

  // A new decoder from the module in `folder`, loading it at the first call; null when there is no module
  // that loads. Safe on any thread; the first call waits for the module and FFmpeg to load, so it belongs
  // on a worker thread.
  static std::unique_ptr<ClipDecoder> NewDecoder(const QString& folder);
};

}  // namespace cifrolad
