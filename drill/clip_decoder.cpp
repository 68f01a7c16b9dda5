#include "drill/clip_decoder.h"

#include "drill/ffmpeg_deleters.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

namespace cifrolad {
namespace {

// A damaged clip may hold long runs of packets that yield no picture; reading gives up after this many in a
// row, so one frame never keeps the user-interface thread busy for long.
constexpr int kMaxPacketsPerFrame = 256;
// Pixels a converted row is rounded up to; well above the converter's blocks of eight.
constexpr int kRowPadding = 64;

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

}  // namespace

struct ClipDecoder::Session {
  std::unique_ptr<AVFormatContext, InputCloser> format;
  std::unique_ptr<AVCodecContext, CodecFreer> codec;
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  int stream_index = -1;
  double frame_rate = 0.0;
  bool draining = false;
  bool has_frame = false;
};

ClipDecoder::ClipDecoder() = default;
ClipDecoder::~ClipDecoder() = default;

bool ClipDecoder::Open(const QString& path) {
  QuietenFfmpeg();
  Close();
  // Only a plain file: a folder fails anyway, but a pipe would block the reader until someone writes to it.
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) {
    return false;
  }
  auto session = std::make_unique<Session>();
  if (!session->packet || !session->frame) {
    return false;
  }

  // The clip is an AVI by name and by purpose; naming the demuxer and allowing only the file protocol keeps
  // FFmpeg from guessing another format that could make it open further files or addresses.
  const AVInputFormat* avi = av_find_input_format("avi");
  if (avi == nullptr) {
    return false;  // without the demuxer FFmpeg would probe every format it knows
  }
  AVDictionary* raw_options = nullptr;
  av_dict_set(&raw_options, "protocol_whitelist", "file", 0);
  AVFormatContext* raw_format = nullptr;
  const QByteArray url = "file:" + QFile::encodeName(info.absoluteFilePath());
  const int opened = avformat_open_input(&raw_format, url.constData(), avi, &raw_options);
  std::unique_ptr<AVDictionary, DictionaryFreer> options(raw_options);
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

void ClipDecoder::Close() {
  session_.reset();
}

double ClipDecoder::FrameRate() const {
  return session_ ? session_->frame_rate : 0.0;
}

bool ClipDecoder::ReadFrame() {
  if (!session_) {
    return false;
  }
  Session& s = *session_;
  s.has_frame = false;
  for (int packets = 0; packets < kMaxPacketsPerFrame; ++packets) {
    const int received = avcodec_receive_frame(s.codec.get(), s.frame.get());
    if (received == 0) {
      s.has_frame = s.frame->width > 0 && s.frame->height > 0;
      return s.has_frame;
    }
    if (received != AVERROR(EAGAIN) || s.draining) {
      return false;  // the end of the clip, or a decoder that cannot go on
    }
    if (av_read_frame(s.format.get(), s.packet.get()) < 0) {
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

QSize ClipDecoder::FrameSize() const {
  if (!session_ || !session_->has_frame) {
    return QSize();
  }
  return QSize(session_->frame->width, session_->frame->height);
}

QImage ClipDecoder::FrameImage(QSize size) {
  if (!session_ || !session_->has_frame || size.isEmpty()) {
    return QImage();
  }
  Session& s = *session_;
  const AVFrame& frame = *s.frame;
  s.scaler.reset(sws_getCachedContext(s.scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), size.width(), size.height(),
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!s.scaler) {
    return QImage();
  }
  // AV_PIX_FMT_RGB32 is 0xAARRGGBB in native byte order, the layout of QImage::Format_RGB32. The
  // converter's vector code writes whole blocks of eight pixels, past the end of a row whose width is not a
  // multiple of eight (and past the end of a tight buffer on the last row); so it writes into a wider buffer
  // with a spare row, and the picture is cut out of that.
  const int padded_width = (size.width() + kRowPadding - 1) / kRowPadding * kRowPadding;
  QImage buffer(padded_width, size.height() + 1, QImage::Format_RGB32);
  if (buffer.isNull()) {
    return QImage();
  }
  uint8_t* planes[4] = {buffer.bits(), nullptr, nullptr, nullptr};
  const int strides[4] = {static_cast<int>(buffer.bytesPerLine()), 0, 0, 0};
  if (sws_scale(s.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0) {
    return QImage();
  }
  return buffer.copy(0, 0, size.width(), size.height());
}

}  // namespace cifrolad
