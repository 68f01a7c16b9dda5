#include "drill/clip/ffmpeg_decoder.h"

#include "drill/clip/ffmpeg_deleters.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

namespace cifrolad {
namespace {

// A damaged clip may hold long runs of packets that yield no picture; reading gives up after this many in a
// row, so one frame never keeps the decoding thread busy for long.
constexpr int kMaxPacketsPerFrame = 256;
// Pixels a converted row is rounded up to; well above the converter's blocks of eight.
constexpr int kRowPadding = 64;
// A larger picture is refused: decoding one would take seconds and hundreds of megabytes. An 8K frame
// (7680 x 4320) is well inside.
constexpr long long kMaxFramePixels = 8192LL * 8192LL;

using ffmpeg::CodecFreer;
using ffmpeg::DictionaryFreer;
using ffmpeg::FrameFreer;
using ffmpeg::InputCloser;
using ffmpeg::PacketFreer;
using ffmpeg::ScalerFreer;

// FFmpeg would otherwise print a warning for every odd frame of a damaged clip.
void QuietenFfmpeg() {
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_ERROR);
    return true;
  }();
  (void)quiet;
}

double RateOf(AVRational rate) {
  return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

bool SizeAllowed(int width, int height) {
  return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxFramePixels;
}

struct Interrupt {
  ClipDecoder::InterruptCheck check = nullptr;
  void* context = nullptr;
};

// FFmpeg asks this before every read from the file and while it waits on one.
int AskInterrupt(void* opaque) {
  const auto* interrupt = static_cast<const Interrupt*>(opaque);
  return interrupt->check != nullptr && interrupt->check(interrupt->context) ? 1 : 0;
}

}  // namespace

struct FfmpegDecoder::Session {
  // FFmpeg holds the address of this member, so a session is never moved.
  Interrupt interrupt;
  std::unique_ptr<AVFormatContext, InputCloser> format;
  std::unique_ptr<AVCodecContext, CodecFreer> codec;
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  // Where the converter writes, wider than the picture (see ConvertFrame).
  std::vector<std::uint32_t> converted;
  int stream_index = -1;
  double frame_rate = 0.0;
  bool draining = false;
  bool has_frame = false;
};

FfmpegDecoder::FfmpegDecoder() = default;
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::Open(const char* path, InterruptCheck interrupted, void* context) {
  QuietenFfmpeg();
  session_.reset();
  // Only a plain file: a folder fails anyway, but a pipe would block the reader until someone writes to it.
  struct stat status {};
  if (path == nullptr || stat(path, &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  auto session = std::make_unique<Session>();
  session->interrupt = Interrupt{interrupted, context};
  if (!session->packet || !session->frame) {
    return false;
  }

  // The clip is an AVI by name and by purpose; naming the demuxer and allowing only the file protocol keeps
  // FFmpeg from guessing another format that could make it open further files or addresses.
  const AVInputFormat* avi = av_find_input_format("avi");
  if (avi == nullptr) {
    return false;  // without the demuxer FFmpeg would probe every format it knows
  }
  AVFormatContext* raw_format = avformat_alloc_context();
  if (raw_format == nullptr) {
    return false;
  }
  // A valid header followed by a long run of zeros makes the demuxer scan the whole file; the interrupt
  // check is what ends that scan.
  raw_format->interrupt_callback = AVIOInterruptCB{&AskInterrupt, &session->interrupt};
  AVDictionary* raw_options = nullptr;
  av_dict_set(&raw_options, "protocol_whitelist", "file", 0);
  const std::string url = std::string("file:") + path;
  const int opened = avformat_open_input(&raw_format, url.c_str(), avi, &raw_options);
  const std::unique_ptr<AVDictionary, DictionaryFreer> options(raw_options);
  if (opened < 0) {
    return false;  // avformat_open_input frees the context itself when it fails.
  }
  session->format.reset(raw_format);
  if (avformat_find_stream_info(session->format.get(), nullptr) < 0) {
    return false;
  }

  const AVCodec* codec = nullptr;
  const int stream_index = av_find_best_stream(session->format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_index < 0 || codec == nullptr) {
    return false;
  }
  const AVStream* stream = session->format->streams[stream_index];
  if (!SizeAllowed(stream->codecpar->width, stream->codecpar->height)) {
    return false;
  }
  session->codec.reset(avcodec_alloc_context3(codec));
  if (!session->codec || avcodec_parameters_to_context(session->codec.get(), stream->codecpar) < 0 ||
      avcodec_open2(session->codec.get(), codec, nullptr) < 0) {
    return false;
  }
  session->stream_index = stream_index;
  session->frame_rate = RateOf(stream->avg_frame_rate);
  if (session->frame_rate == 0.0) {
    session->frame_rate = RateOf(stream->r_frame_rate);
  }
  session_ = std::move(session);
  return true;
}

double FfmpegDecoder::FrameRate() const {
  return session_ ? session_->frame_rate : 0.0;
}

bool FfmpegDecoder::ReadFrame() {
  if (!session_) {
    return false;
  }
  Session& s = *session_;
  s.has_frame = false;
  for (int packets = 0; packets < kMaxPacketsPerFrame; ++packets) {
    const int received = avcodec_receive_frame(s.codec.get(), s.frame.get());
    if (received == 0) {
      // A stream may change its picture size on the way; a huge one is as bad in the middle as at the start.
      s.has_frame = SizeAllowed(s.frame->width, s.frame->height);
      return s.has_frame;
    }
    if (received != AVERROR(EAGAIN) || s.draining) {
      return false;  // the end of the clip, or a decoder that cannot go on
    }
    const int read = av_read_frame(s.format.get(), s.packet.get());
    if (read == AVERROR_EXIT) {
      return false;  // interrupted: the caller wants nothing more from this clip
    }
    if (read < 0) {
      // The end of the file, or the rest of it cannot be read: let the decoder give up what it still holds.
      s.draining = true;
      avcodec_send_packet(s.codec.get(), nullptr);
      continue;
    }
    if (s.packet->stream_index == s.stream_index) {
      // A packet the decoder rejects is damaged; skipping it lets the rest of the clip play.
      avcodec_send_packet(s.codec.get(), s.packet.get());
    }
    av_packet_unref(s.packet.get());
  }
  return false;
}

double FfmpegDecoder::FrameTime() const {
  if (!session_ || !session_->has_frame || session_->frame->best_effort_timestamp == AV_NOPTS_VALUE) {
    return -1.0;
  }
  const AVRational base = session_->format->streams[session_->stream_index]->time_base;
  if (base.num <= 0 || base.den <= 0) {
    return -1.0;
  }
  return static_cast<double>(session_->frame->best_effort_timestamp) * av_q2d(base);
}

int FfmpegDecoder::FrameWidth() const {
  return session_ && session_->has_frame ? session_->frame->width : 0;
}

int FfmpegDecoder::FrameHeight() const {
  return session_ && session_->has_frame ? session_->frame->height : 0;
}

bool FfmpegDecoder::ConvertFrame(std::uint32_t* pixels, int width, int height, int stride) {
  if (!session_ || !session_->has_frame || pixels == nullptr || width <= 0 || height <= 0 ||
      stride / 4 < width) {
    return false;
  }
  Session& s = *session_;
  const AVFrame& frame = *s.frame;
  s.scaler.reset(sws_getCachedContext(s.scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), width, height,
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!s.scaler) {
    return false;
  }
  // AV_PIX_FMT_RGB32 is 0xAARRGGBB in native byte order. The converter's vector code writes whole blocks of
  // eight pixels, past the end of a row whose width is not a multiple of eight (and past the end of a tight
  // buffer on the last row); so it writes into a wider buffer with a spare row, and the picture is copied
  // out of that.
  const int padded_width = (width + kRowPadding - 1) / kRowPadding * kRowPadding;
  s.converted.resize(static_cast<std::size_t>(padded_width) * (static_cast<std::size_t>(height) + 1));
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(s.converted.data()), nullptr, nullptr, nullptr};
  const int strides[4] = {padded_width * 4, 0, 0, 0};
  if (sws_scale(s.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0) {
    return false;
  }
  auto* rows = reinterpret_cast<unsigned char*>(pixels);
  for (int y = 0; y < height; ++y) {
    std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * stride,
                s.converted.data() + static_cast<std::size_t>(y) * padded_width,
                static_cast<std::size_t>(width) * 4);
  }
  return true;
}

}  // namespace cifrolad
