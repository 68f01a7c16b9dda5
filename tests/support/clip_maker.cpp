#include "tests/support/clip_maker.h"

#include "drill/clip/ffmpeg_deleters.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace cifrolad::test {
namespace {

const QList<QColor> kFiveColours{QColor(210, 40, 40), QColor(40, 190, 50), QColor(50, 60, 200),
                                 QColor(220, 210, 60), QColor(140, 140, 140)};

using ffmpeg::CodecFreer;
using ffmpeg::FrameFreer;
using ffmpeg::OutputCloser;
using ffmpeg::PacketFreer;

// Full-range (JPEG) YCbCr of an RGB colour.
void FillFrame(AVFrame* frame, const QColor& colour) {
  const double r = colour.red();
  const double g = colour.green();
  const double b = colour.blue();
  const auto clamp = [](double v) { return static_cast<uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  const uint8_t values[3] = {clamp(0.299 * r + 0.587 * g + 0.114 * b),
                             clamp(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
                             clamp(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)};
  for (int plane = 0; plane < 3; ++plane) {
    const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
    const int columns = plane == 0 ? frame->width : (frame->width + 1) / 2;
    for (int y = 0; y < rows; ++y) {
      std::fill_n(frame->data[plane] + y * frame->linesize[plane], columns, values[plane]);
    }
  }
}

// Sends one frame (or, with null, the end of the stream) to the encoder and writes what comes out.
bool Encode(AVFormatContext* output, AVCodecContext* encoder, AVStream* stream, AVFrame* frame,
            AVPacket* packet) {
  if (avcodec_send_frame(encoder, frame) < 0) {
    return false;
  }
  for (;;) {
    const int received = avcodec_receive_packet(encoder, packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
      return true;
    }
    if (received < 0) {
      return false;
    }
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (av_interleaved_write_frame(output, packet) < 0) {
      return false;
    }
  }
}

}  // namespace

bool WriteClip(const QString& path, QSize size, const QList<QColor>& colours, int fps,
               const QList<int>& ticks) {
  const QByteArray file = QFile::encodeName(path);
  AVFormatContext* raw_output = nullptr;
  if (avformat_alloc_output_context2(&raw_output, nullptr, "avi", file.constData()) < 0) {
    return false;
  }
  std::unique_ptr<AVFormatContext, OutputCloser> output(raw_output);
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (codec == nullptr) {
    return false;
  }
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  std::unique_ptr<AVCodecContext, CodecFreer> encoder(avcodec_alloc_context3(codec));
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  if (stream == nullptr || !encoder || !packet || !frame) {
    return false;
  }
  encoder->width = size.width();
  encoder->height = size.height();
  encoder->pix_fmt = AV_PIX_FMT_YUVJ420P;
  encoder->color_range = AVCOL_RANGE_JPEG;
  encoder->time_base = AVRational{1, fps};
  encoder->framerate = AVRational{fps, 1};
  if (output->oformat->flags & AVFMT_GLOBALHEADER) {
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (avcodec_open2(encoder.get(), codec, nullptr) < 0 ||
      avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0) {
    return false;
  }
  stream->time_base = encoder->time_base;
  stream->avg_frame_rate = encoder->framerate;
  if (avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) < 0 ||
      avformat_write_header(output.get(), nullptr) < 0) {
    return false;
  }
  frame->width = size.width();
  frame->height = size.height();
  frame->format = AV_PIX_FMT_YUVJ420P;
  if (av_frame_get_buffer(frame.get(), 0) < 0) {
    return false;
  }
  for (int i = 0; i < colours.size(); ++i) {
    if (av_frame_make_writable(frame.get()) < 0) {
      return false;
    }
    FillFrame(frame.get(), colours[i]);
    frame->pts = i < ticks.size() ? ticks[i] : i;
    if (!Encode(output.get(), encoder.get(), stream, frame.get(), packet.get())) {
      return false;
    }
  }
  return Encode(output.get(), encoder.get(), stream, nullptr, packet.get()) &&
         av_write_trailer(output.get()) == 0;
}

QList<QColor> Colours(int count) {
  QList<QColor> colours;
  for (int i = 0; i < count; ++i) {
    colours.append(kFiveColours[i % kFiveColours.size()]);
  }
  return colours;
}

bool Near(const QColor& shown, const QColor& expected) {
  constexpr int kTolerance = 30;
  return std::abs(shown.red() - expected.red()) <= kTolerance &&
         std::abs(shown.green() - expected.green()) <= kTolerance &&
         std::abs(shown.blue() - expected.blue()) <= kTolerance;
}

}  // namespace cifrolad::test
