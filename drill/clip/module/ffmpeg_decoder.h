// The clip module's decoder, built on FFmpeg: the AVI demuxer alone, reading through the file protocol
// alone, so no file can make FFmpeg guess another format or open further files or addresses. Frames are
// converted to RGB at the size they are shown at.
//
// A few kilobytes of a clip can describe pictures that take gigabytes once decoded, whatever its header
// says. So every picture is weighed before FFmpeg sets it up: its size in pixels, and the memory that it
// and the pictures the stream keeps beside it (reference frames, frames held back for reordering) would
// take. A clip over either limit ends there, as a clip that cannot be played.
//
// FFmpeg's own messages are dropped. The first time a clip cannot be played in a run, one line on
// standard error names it and says why; a clip that was tried before says nothing more.
#pragma once

#include "drill/clip/clip_decoder.h"

#include <cstdint>
#include <memory>

namespace cifrolad {

class FfmpegDecoder final : public ClipDecoder {
 public:
  // The drill window shows a clip at 500 x 221 pixels at most, so a larger picture buys nothing but
  // memory and decoding time. Four megapixels take 1920 x 1080, 2560 x 1600 and 2000 x 1500 as they are,
  // and refuse 4K (3840 x 2160, 8.3 megapixels) and the tens of thousands of pixels a side that a header
  // of a few bytes can claim.
  static constexpr std::int64_t kMaxFramePixels = 2048LL * 2048LL;
  // What the decoded pictures of one clip may take at once. A stream keeps its reference frames and the
  // frames it holds back for reordering, beside the picture being decoded and the one last handed out;
  // each of them at the picture's size in its own pixel format. 64 MiB take 1080p H.264 with 16
  // reference frames (20 pictures of 3.1 MB) and four-megapixel MJPEG in 4:4:4 (3 of 12.6 MB); 16
  // reference frames of 2048 x 2048 in 4:4:4 10-bit would take 450 MB, of 8192 x 8192 seven gigabytes.
  static constexpr std::int64_t kMaxPictureBytes = 64LL << 20;

  FfmpegDecoder();
  ~FfmpegDecoder() override;
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

  bool Open(const char* path, InterruptCheck interrupted, void* context) override;
  double FrameRate() const override;
  bool ReadFrame() override;
  int FrameWidth() const override;
  int FrameHeight() const override;
  double FrameTime() const override;
  bool ConvertFrame(std::uint32_t* pixels, int width, int height, int stride) override;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace cifrolad
