// The clip decoder on arbitrary bytes, as a damaged "bart.avi" would reach it.
//
// The input is the whole clip file, held in memory (memfd) so that a run writes nothing to disk. The
// decoder opens it with the same kind of deadline the player gives it, reads frames and converts each,
// both at a small size (as into the drill window) and at its own size when that is small. Whatever the
// bytes, it must neither crash, nor leak, nor report a frame it cannot describe: a read frame has a
// size within the decoder's limit, and a refused open leaves nothing to read. Neither may it take more
// memory than the run allows (fuzz_clip_decoder.options): a clip that decodes to gigabytes is a finding.
#include "drill/clip/module/ffmpeg_decoder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace cifrolad::fuzz {
namespace {

// A damaged file may hold a long run of zeros that the demuxer would scan to its end; as in the player,
// each open and each read has a deadline. libFuzzer's own time-out is far longer.
constexpr std::chrono::milliseconds kDeadline{1000};
// Enough frames to reach the decoder's steady state (reference frames, a changing size) on small clips;
// and, once the frames read hold a megapixel, no more: a clip of large pictures then costs about as much
// as one of small ones, and the largest picture the decoder takes still comes through whole. The
// fuzzer's speed is what finds things, and CI runs it for a fixed number of inputs.
constexpr int kMostFrames = 32;
constexpr std::int64_t kMostPixels = 1 << 20;
constexpr int kSmallSide = 64;
constexpr int kOwnSizeUpTo = 256;

struct Deadline {
  std::chrono::steady_clock::time_point end;

  void Restart() { end = std::chrono::steady_clock::now() + kDeadline; }
  static bool Passed(void* context) {
    return std::chrono::steady_clock::now() > static_cast<Deadline*>(context)->end;
  }
};

[[noreturn]] void Broken(const char* what, int width, int height) {
  std::fprintf(stderr, "clip decoder: %s (frame %d x %d)\n", what, width, height);
  std::abort();
}

void Convert(FfmpegDecoder& decoder, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // A frame that cannot be converted is not a fault; writing outside the buffer is, and ASan sees it.
  (void)decoder.ConvertFrame(pixels.data(), width, height, width * static_cast<int>(sizeof(std::uint32_t)));
}

}  // namespace
}  // namespace cifrolad::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cifrolad;
  using namespace cifrolad::fuzz;
  const int file = memfd_create("bart.avi", MFD_CLOEXEC);
  if (file < 0) {
    std::perror("memfd_create");
    std::abort();
  }
  for (std::size_t written = 0; written < size;) {
    const ssize_t wrote = write(file, data + written, size - written);
    if (wrote <= 0) {
      std::perror("write");
      std::abort();
    }
    written += static_cast<std::size_t>(wrote);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(file);

  Deadline deadline;
  deadline.Restart();
  FfmpegDecoder decoder;
  if (decoder.Open(path.c_str(), &Deadline::Passed, &deadline)) {
    if (decoder.FrameRate() < 0) {
      Broken("a negative frame rate", 0, 0);
    }
    std::int64_t pixels = 0;
    int own_width = 0;
    int own_height = 0;
    for (int frame = 0; frame < kMostFrames && pixels < kMostPixels; ++frame) {
      deadline.Restart();
      if (!decoder.ReadFrame()) {
        break;
      }
      const int width = decoder.FrameWidth();
      const int height = decoder.FrameHeight();
      if (width <= 0 || height <= 0) {
        Broken("a frame read without a size", width, height);
      }
      if (static_cast<std::int64_t>(width) * height > FfmpegDecoder::kMaxFramePixels) {
        Broken("a frame larger than the decoder takes", width, height);
      }
      pixels += static_cast<std::int64_t>(width) * height;
      Convert(decoder, kSmallSide, kSmallSide * 3 / 4);
      // At its own size once for each size the clip takes: every other size would set the converter up
      // anew, which takes as long as decoding a small frame.
      if ((width != own_width || height != own_height) && width <= kOwnSizeUpTo && height <= kOwnSizeUpTo) {
        Convert(decoder, width, height);
      }
      own_width = width;
      own_height = height;
    }
  } else if (decoder.ReadFrame()) {
    Broken("a frame read from a clip that did not open", decoder.FrameWidth(), decoder.FrameHeight());
  }
  close(file);
  return 0;
}
