// The clip module's one exported symbol (drill/clip/clip_decoder.h); everything else in the module is
// hidden, so the program can reach FFmpeg only through a ClipDecoder.
#include "drill/clip/clip_decoder.h"
#include "drill/clip/module/ffmpeg_decoder.h"

#include <new>

// The name is kNewClipDecoderName's.
extern "C" __attribute__((visibility("default"))) cifrolad::ClipDecoder* cifrolad_new_clip_decoder_2() {
  return new (std::nothrow) cifrolad::FfmpegDecoder();
}
