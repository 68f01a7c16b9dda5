// The clip module's decoder, built on FFmpeg: the AVI demuxer alone, reading through the file protocol
// alone, so no file can make FFmpeg guess another format or open further files or addresses. Frames are
// converted to RGB at the size they are shown at.
#pragma once

#include "drill/clip/clip_decoder.h"

#include <cstdint>
#include <memory>

namespace cifrolad {

class FfmpegDecoder final : public ClipDecoder {
 public:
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
