// How each FFmpeg object that the clip module or the tests' clip maker hold is freed, for std::unique_ptr:
// every FFmpeg object lives in a unique_ptr with one of these, so none is forgotten on an early return.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace cifrolad::ffmpeg {

// An opened input file.
struct InputCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
// An output file being written, with the file it opened.
struct OutputCloser {
  void operator()(AVFormatContext* context) const {
    if (context->pb != nullptr && (context->oformat->flags & AVFMT_NOFILE) == 0) {
      avio_closep(&context->pb);
    }
    avformat_free_context(context);
  }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct DictionaryFreer {
  void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

}  // namespace cifrolad::ffmpeg
