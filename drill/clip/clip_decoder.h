// What the program asks of its clip module, the shared library that holds every call into FFmpeg. The
// program loads that library only when a wrong answer finds a clip file (drill/clip/clip_module.h), so
// FFmpeg and the hundred libraries it depends on stay out of every start of the program; this header is
// all the two share, and it names nothing of FFmpeg's.
//
// A decoder reads one AVI clip, one video frame after another, on whatever thread calls it; one thread at
// a time. Opening and reading can take long on a damaged file, so both ask the caller's interrupt check
// again and again while they wait on or scan the file, and give up at once when it says so.
#pragma once

#include <cstdint>

namespace cifrolad {

class ClipDecoder {
 public:
  // True ends the open or read in progress; `context` is the caller's own.
  using InterruptCheck = bool (*)(void* context);

  virtual ~ClipDecoder() = default;

  // Opens the first decodable video stream of the AVI file at `path` (as DecoderPath spells it,
  // decoder_path.h); false, with nothing held open, when the file is missing, unreadable, not an AVI, holds
  // no video the decoder knows, or when `interrupted` ended the open. `interrupted` is asked again by every
  // later ReadFrame, so `context` must outlive the decoder's use.
  virtual bool Open(const char* path, InterruptCheck interrupted, void* context) = 0;

  // Frames per second of the clip, or 0 when the file does not say.
  virtual double FrameRate() const = 0;

  // Decodes the next frame; false at the end of the clip, when nothing more can be read from it, or when
  // the interrupt check ended the read.
  virtual bool ReadFrame() = 0;
  // Size in pixels of the frame ReadFrame decoded last.
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;
  // When the frame ReadFrame decoded last is due, in seconds on the clip's own clock (which need not
  // start at 0), or a negative value when the clip does not say. A clip whose frames come at uneven
  // intervals (or with gaps) is paced by these rather than by its frame rate.
  virtual double FrameTime() const = 0;

  // Writes the frame ReadFrame decoded last, scaled to `width` x `height`, as 32-bit 0xffRRGGBB pixels into
  // `pixels`: `height` rows, each `stride` bytes after the one before. False, with `pixels` in an
  // unknown state, when it cannot be converted.
  virtual bool ConvertFrame(std::uint32_t* pixels, int width, int height, int stride) = 0;
};

// The one function the module exports, under this name: a new decoder for the caller to delete, or null.
// The name carries the version of this interface, so a module built for another version is not taken
// for one of this version. On Windows the name is also in drill/clip/module/cifrolad_clip.def.
using NewClipDecoderFunction = ClipDecoder* (*)();
inline constexpr char kNewClipDecoderName[] = "cifrolad_new_clip_decoder_2";

}  // namespace cifrolad
