// Finds and loads the clip module, the shared library with every call into FFmpeg, the first time a clip
// is to be played, and keeps it loaded for the rest of the run. The module lies beside the program's
// executable, where it is installed; a program run from the build tree also finds it where the build puts
// it. Without a module that loads, clips do not play: one line on standard error says why, once.
#pragma once

#include "drill/clip/clip_decoder.h"

#include <QString>

#include <memory>

namespace cifrolad {

class ClipModule {
 public:
  // The module's file name.
  static constexpr char kFileName[] = "libcifrolad_clip.so";

  // A new decoder from the module, loading it at the first call; null when there is no module that loads.
  // `program_folder` is the folder of the running executable. Safe on any thread; the first call waits
  // for the module and FFmpeg to load, so it belongs on a worker thread.
  static std::unique_ptr<ClipDecoder> NewDecoder(const QString& program_folder);
};

}  // namespace cifrolad
