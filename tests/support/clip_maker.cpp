#include "tests/support/clip_maker.h"

#include "drill/clip/module/ffmpeg_deleters.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/crc.h>
#include <libavutil/mathematics.h>
#include <libavutil/pixdesc.h>
}

namespace cifrolad::test {
namespace {

const QList<QColor> kFiveColours{QColor(210, 40, 40), QColor(40, 190, 50), QColor(50, 60, 200),
                                 QColor(220, 210, 60), QColor(140, 140, 140)};

using ffmpeg::CodecFreer;
using ffmpeg::DictionaryFreer;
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

// One packet of a stream made here, its times counted in frames.
struct Packet {
  QByteArray data;
  std::int64_t pts = 0;
  std::int64_t dts = 0;
  bool key = false;
};

// Fills a planar YUV frame of any depth and subsampling with one colour, in limited-range BT.601.
void FillPlanar(AVFrame* frame, const QColor& colour) {
  const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
  const double r = colour.red();
  const double g = colour.green();
  const double b = colour.blue();
  const double values[3] = {16 + 0.257 * r + 0.504 * g + 0.098 * b, 128 - 0.148 * r - 0.291 * g + 0.439 * b,
                            128 + 0.439 * r - 0.368 * g - 0.071 * b};
  for (int plane = 0; plane < 3; ++plane) {
    const int rows = plane == 0 ? frame->height : AV_CEIL_RSHIFT(frame->height, format->log2_chroma_h);
    const int columns = plane == 0 ? frame->width : AV_CEIL_RSHIFT(frame->width, format->log2_chroma_w);
    const int depth = format->comp[plane].depth;
    const auto value = static_cast<std::uint16_t>(std::lround(values[plane] * (1 << (depth - 8))));
    for (int y = 0; y < rows; ++y) {
      std::uint8_t* row = frame->data[plane] + static_cast<std::ptrdiff_t>(y) * frame->linesize[plane];
      if (depth > 8) {
        std::fill_n(reinterpret_cast<std::uint16_t*>(row), columns, value);
      } else {
        std::fill_n(row, columns, static_cast<std::uint8_t>(value));
      }
    }
  }
}

// Encodes one frame per colour with the encoder named `encoder_name`, x264's fastest settings and
// `x264_params` when those are given, into `packets`; `codec_id` tells what was written.
bool EncodePackets(const char* encoder_name, AVPixelFormat pixel_format, QSize size,
                   const QList<QColor>& colours, int fps, const char* x264_params, QList<Packet>& packets,
                   AVCodecID& codec_id) {
  const AVCodec* codec = avcodec_find_encoder_by_name(encoder_name);
  if (codec == nullptr) {
    return false;
  }
  codec_id = codec->id;
  std::unique_ptr<AVCodecContext, CodecFreer> encoder(avcodec_alloc_context3(codec));
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  if (!encoder || !packet || !frame) {
    return false;
  }
  encoder->width = size.width();
  encoder->height = size.height();
  encoder->pix_fmt = pixel_format;
  encoder->time_base = AVRational{1, fps};
  encoder->framerate = AVRational{fps, 1};
  // One thread: x264 would hold a frame for each of its threads.
  encoder->thread_count = 1;
  // x264 reports its settings and statistics on every clip; only its errors are worth a test's output.
  encoder->log_level_offset = AV_LOG_VERBOSE - AV_LOG_INFO;
  AVDictionary* raw_options = nullptr;
  if (x264_params != nullptr) {
    av_dict_set(&raw_options, "preset", "ultrafast", 0);
    if (*x264_params != '\0') {
      av_dict_set(&raw_options, "x264-params", x264_params, 0);
    }
  }
  const int opened = avcodec_open2(encoder.get(), codec, &raw_options);
  const std::unique_ptr<AVDictionary, DictionaryFreer> options(raw_options);
  if (opened < 0) {
    return false;
  }
  frame->width = size.width();
  frame->height = size.height();
  frame->format = pixel_format;
  if (av_frame_get_buffer(frame.get(), 0) < 0) {
    return false;
  }
  const auto collect = [&]() {
    for (;;) {
      const int received = avcodec_receive_packet(encoder.get(), packet.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
        return true;
      }
      if (received < 0) {
        return false;
      }
      packets.append(Packet{QByteArray(reinterpret_cast<const char*>(packet->data), packet->size),
                            packet->pts, packet->dts, (packet->flags & AV_PKT_FLAG_KEY) != 0});
      av_packet_unref(packet.get());
    }
  };
  for (int i = 0; i < colours.size(); ++i) {
    if (av_frame_make_writable(frame.get()) < 0) {
      return false;
    }
    FillPlanar(frame.get(), colours[i]);
    frame->pts = i;
    if (avcodec_send_frame(encoder.get(), frame.get()) < 0 || !collect()) {
      return false;
    }
  }
  return avcodec_send_frame(encoder.get(), nullptr) >= 0 && collect();
}

// Writes `packets` as the one video stream of an AVI whose header says `size` and `fps`.
bool WritePackets(const QString& path, AVCodecID codec_id, QSize size, int fps,
                  const QList<Packet>& packets) {
  const QByteArray file = QFile::encodeName(path);
  AVFormatContext* raw_output = nullptr;
  if (avformat_alloc_output_context2(&raw_output, nullptr, "avi", file.constData()) < 0) {
    return false;
  }
  std::unique_ptr<AVFormatContext, OutputCloser> output(raw_output);
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  if (stream == nullptr || !packet) {
    return false;
  }
  stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
  stream->codecpar->codec_id = codec_id;
  stream->codecpar->width = size.width();
  stream->codecpar->height = size.height();
  const AVRational frame_time{1, fps};
  stream->time_base = frame_time;
  stream->avg_frame_rate = AVRational{fps, 1};
  if (avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) < 0 ||
      avformat_write_header(output.get(), nullptr) < 0) {
    return false;
  }
  for (const Packet& written : packets) {
    if (av_new_packet(packet.get(), static_cast<int>(written.data.size())) < 0) {
      return false;
    }
    std::memcpy(packet->data, written.data.constData(), static_cast<std::size_t>(written.data.size()));
    packet->pts = written.pts;
    packet->dts = written.dts;
    packet->duration = 1;
    packet->flags = written.key ? AV_PKT_FLAG_KEY : 0;
    packet->stream_index = stream->index;
    av_packet_rescale_ts(packet.get(), frame_time, stream->time_base);
    // Takes the packet's data, even when it fails.
    if (av_interleaved_write_frame(output.get(), packet.get()) < 0) {
      return false;
    }
  }
  return av_write_trailer(output.get()) == 0;
}

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.append(static_cast<char>((value >> shift) & 0xff));
  }
}

// Bits in deflate's order: each byte filled from its lowest bit; numbers sent from their lowest bit,
// Huffman codes from their highest.
class DeflateBits {
 public:
  void Number(unsigned value, int bits) {
    for (int i = 0; i < bits; ++i) {
      Bit((value >> i) & 1U);
    }
  }
  void Code(unsigned code, int length) {
    for (int i = length - 1; i >= 0; --i) {
      Bit((code >> i) & 1U);
    }
  }
  void Zeros(std::int64_t bits) {
    for (; bits > 0 && used_ != 0; --bits) {
      Bit(0);
    }
    bytes_.append(QByteArray(static_cast<qsizetype>(bits / 8), '\0'));
    Number(0, static_cast<int>(bits % 8));
  }
  QByteArray Finish() {
    if (used_ != 0) {
      bytes_.append(static_cast<char>(pending_));
      pending_ = 0;
      used_ = 0;
    }
    return bytes_;
  }

 private:
  void Bit(unsigned bit) {
    pending_ |= bit << used_;
    if (++used_ == 8) {
      bytes_.append(static_cast<char>(pending_));
      pending_ = 0;
      used_ = 0;
    }
  }

  QByteArray bytes_;
  unsigned pending_ = 0;
  int used_ = 0;
};

// A zlib stream of `length` zero bytes, at the best ratio deflate has: one block whose own Huffman codes
// give two bits to a copy of 258 bytes from one byte back. Its codes: for the literal/length alphabet,
// 285 (258 bytes) "0", the literal 0 "10", the end of the block "11"; for distances, 0 (one byte) "0".
QByteArray ZerosDeflated(std::int64_t length) {
  DeflateBits bits;
  bits.Number(1, 1);          // the last block
  bits.Number(2, 2);          // with its own Huffman codes
  bits.Number(286 - 257, 5);  // lengths for literal/length codes 0 to 285
  bits.Number(1 - 1, 5);      // and for distance code 0
  bits.Number(18 - 4, 4);     // code length codes given, in deflate's order, up to the one for length 1
  for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1}) {
    bits.Number(symbol == 18 ? 1 : symbol == 1 || symbol == 2 ? 2 : 0, 3);
  }
  // The code length code: 18 (a run of 11 to 138 zero lengths) is "0", lengths 1 and 2 are "10" and "11".
  const auto zero_lengths = [&bits](unsigned count) {
    bits.Code(0, 1);
    bits.Number(count - 11, 7);
  };
  bits.Code(3, 2);    // literal 0
  zero_lengths(138);  // literals 1 to 138
  zero_lengths(117);  // 139 to 255
  bits.Code(3, 2);    // 256, the end of the block
  zero_lengths(28);   // 257 to 284
  bits.Code(2, 2);    // 285
  bits.Code(2, 2);    // distance 0
  bits.Code(2, 2);    // the first zero byte
  bits.Zeros((length - 1) / 258 * 2);
  for (std::int64_t i = 0; i < (length - 1) % 258; ++i) {
    bits.Code(2, 2);
  }
  bits.Code(3, 2);
  QByteArray stream("\x78\x01", 2);
  stream += bits.Finish();
  // Adler-32 of zeros: the sum stays 1, and the sum of sums grows by 1 a byte.
  AppendBigEndian(stream, static_cast<std::uint32_t>((length % 65521) << 16 | 1));
  return stream;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray chunk;
  AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  const QByteArray checked = QByteArray(type, 4) + data;
  chunk += checked;
  const std::uint32_t crc = av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), 0xffffffffU,
                                   reinterpret_cast<const uint8_t*>(checked.constData()),
                                   static_cast<std::size_t>(checked.size())) ^
                            0xffffffffU;
  AppendBigEndian(chunk, crc);
  return chunk;
}

// H.264 keeps its syntax in bit fields and exponential-Golomb numbers, highest bit first, inside NAL units
// that escape any two zero bytes followed by a byte below 4.
QByteArray Unescape(const QByteArray& escaped) {
  QByteArray bytes;
  int zeros = 0;
  for (const char c : escaped) {
    if (zeros >= 2 && c == 3) {
      zeros = 0;
      continue;
    }
    bytes.append(c);
    zeros = c == 0 ? zeros + 1 : 0;
  }
  return bytes;
}

QByteArray Escape(const QByteArray& bytes) {
  QByteArray escaped;
  int zeros = 0;
  for (const char c : bytes) {
    if (zeros >= 2 && static_cast<unsigned char>(c) <= 3) {
      escaped.append('\3');
      zeros = 0;
    }
    escaped.append(c);
    zeros = c == 0 ? zeros + 1 : 0;
  }
  return escaped;
}

class BitReader {
 public:
  explicit BitReader(const QByteArray& bytes) : bytes_(bytes) {}
  unsigned Bits(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) {
      if (position_ >= bytes_.size() * 8) {
        failed_ = true;
        return 0;
      }
      value = value << 1 | ((static_cast<unsigned char>(bytes_[position_ / 8]) >> (7 - position_ % 8)) & 1U);
      ++position_;
    }
    return value;
  }
  unsigned Golomb() {
    int zeros = 0;
    while (!failed_ && zeros < 32 && Bits(1) == 0) {
      ++zeros;
    }
    failed_ = failed_ || zeros >= 32;
    return failed_ ? 0 : (1U << zeros) - 1 + Bits(zeros);
  }
  qsizetype Position() const { return position_; }
  bool Failed() const { return failed_; }

 private:
  const QByteArray& bytes_;
  qsizetype position_ = 0;
  bool failed_ = false;
};

class BitWriter {
 public:
  void Bits(unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      pending_ = pending_ << 1 | ((value >> i) & 1U);
      if (++used_ == 8) {
        bytes_.append(static_cast<char>(pending_));
        pending_ = 0;
        used_ = 0;
      }
    }
  }
  void Golomb(unsigned value) {
    int length = 0;
    while ((static_cast<std::uint64_t>(value) + 1) >> length != 0) {
      ++length;
    }
    Bits(0, length - 1);
    Bits(value + 1, length);
  }
  // The stop bit, then zeros to the end of the byte.
  QByteArray Finish() {
    Bits(1, 1);
    while (used_ != 0) {
      Bits(0, 1);
    }
    return bytes_;
  }

 private:
  QByteArray bytes_;
  unsigned pending_ = 0;
  int used_ = 0;
};

// Rewrites a sequence parameter set as x264 writes it (no scaling lists, whole frames, no cropping) with
// `rows` macroblock rows; false for one it does not know how to read.
bool SetMacroblockRows(QByteArray& unit, unsigned rows) {
  const QByteArray bytes = Unescape(unit.mid(1));
  BitReader in(bytes);
  BitWriter out;
  const auto copy = [&](int count) {
    const unsigned value = in.Bits(count);
    out.Bits(value, count);
    return value;
  };
  const auto copy_golomb = [&] {
    const unsigned value = in.Golomb();
    out.Golomb(value);
    return value;
  };
  const unsigned profile = copy(8);
  copy(16);       // constraints and level
  copy_golomb();  // its number
  if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 ||
      profile == 83 || profile == 86 || profile == 118 || profile == 128 || profile == 138 ||
      profile == 139 || profile == 134 || profile == 135) {
    if (copy_golomb() == 3) {  // chroma format 4:4:4
      copy(1);
    }
    copy_golomb();  // luma depth
    copy_golomb();  // chroma depth
    copy(1);
    if (copy(1) != 0) {
      return false;  // scaling lists
    }
  }
  copy_golomb();  // frame number size
  const unsigned order_type = copy_golomb();
  if (order_type == 0) {
    copy_golomb();
  } else if (order_type != 2) {
    return false;
  }
  copy_golomb();  // reference frames
  copy(1);
  copy_golomb();  // width in macroblocks
  in.Golomb();
  out.Golomb(rows - 1);
  if (copy(1) != 1) {
    return false;  // fields
  }
  copy(1);
  if (copy(1) != 0) {
    return false;  // cropping
  }
  // The video usability information as it is, up to the stop bit.
  qsizetype stop = bytes.size() * 8 - 1;
  while (stop >= 0 && ((static_cast<unsigned char>(bytes[stop / 8]) >> (7 - stop % 8)) & 1U) == 0) {
    --stop;
  }
  while (!in.Failed() && in.Position() < stop) {
    copy(1);
  }
  if (in.Failed()) {
    return false;
  }
  unit = unit.left(1) + Escape(out.Finish());
  return true;
}

// Gives every sequence parameter set in an Annex B packet `rows` macroblock rows; false if it holds none.
bool SetMacroblockRowsIn(QByteArray& packet, unsigned rows) {
  const QByteArray start_code("\0\0\1", 3);
  QByteArray rewritten;
  bool found = false;
  qsizetype start = packet.indexOf(start_code);
  if (start < 0) {
    return false;
  }
  rewritten = packet.left(start);
  while (start >= 0) {
    const qsizetype begin = start + start_code.size();
    const qsizetype next = packet.indexOf(start_code, begin);
    qsizetype end = next < 0 ? packet.size() : next;
    // A four-byte start code's leading zero belongs to the next unit.
    while (next >= 0 && end > begin && packet[end - 1] == 0) {
      --end;
    }
    QByteArray unit = packet.mid(begin, end - begin);
    if (!unit.isEmpty() && (unit[0] & 0x1f) == 7) {
      if (!SetMacroblockRows(unit, rows)) {
        return false;
      }
      found = true;
    }
    rewritten +=
        packet.mid(start, begin - start) + unit + packet.mid(end, (next < 0 ? packet.size() : next) - end);
    start = next;
  }
  packet = rewritten;
  return found;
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

bool CanWriteH264() {
  return avcodec_find_encoder_by_name("libx264") != nullptr;
}

bool WriteEncodedClip(const QString& path, const char* encoder, QSize size, const QList<QColor>& colours,
                      int fps) {
  QList<Packet> packets;
  AVCodecID codec_id = AV_CODEC_ID_NONE;
  return EncodePackets(encoder, AV_PIX_FMT_YUV420P, size, colours, fps, nullptr, packets, codec_id) &&
         WritePackets(path, codec_id, size, fps, packets);
}

bool WritePictureBomb(const QString& path, QSize size) {
  constexpr std::int64_t kBytesPerPixel = 8;
  QByteArray header;
  AppendBigEndian(header, static_cast<std::uint32_t>(size.width()));
  AppendBigEndian(header, static_cast<std::uint32_t>(size.height()));
  header.append("\x10\x06\0\0\0", 5);  // 16 bits a sample, RGBA, deflate, filters per row, not interlaced
  // Each row: its filter (0, none), then its pixels.
  const std::int64_t picture = size.height() * (1 + size.width() * kBytesPerPixel);
  const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
                         PngChunk("IDAT", ZerosDeflated(picture)) + PngChunk("IEND", QByteArray());
  return WritePackets(path, AV_CODEC_ID_PNG, QSize(320, 240), 1, {Packet{png, 0, 0, true}});
}

bool WriteSizeSwitchBomb(const QString& path, QSize huge, int huge_pictures, int small_seconds) {
  constexpr int kMacroblock = 16;
  QList<Packet> packets;
  QList<Packet> huge_packets;
  AVCodecID codec_id = AV_CODEC_ID_NONE;
  if (!EncodePackets("libx264", AV_PIX_FMT_YUV420P, QSize(320, 240), Colours(small_seconds), 1, "", packets,
                     codec_id) ||
      !EncodePackets("libx264", AV_PIX_FMT_YUV444P10LE, QSize(huge.width(), kMacroblock),
                     Colours(huge_pictures), 1, "ref=16", huge_packets, codec_id) ||
      huge_packets.isEmpty() ||
      !SetMacroblockRowsIn(huge_packets.first().data, static_cast<unsigned>(huge.height() / kMacroblock))) {
    return false;
  }
  for (qsizetype i = 0; i < huge_packets.size(); ++i) {
    huge_packets[i].pts = huge_packets[i].dts = small_seconds + i;
    packets.append(huge_packets[i]);
  }
  return WritePackets(path, codec_id, QSize(320, 240), 1, packets);
}

bool Near(const QColor& shown, const QColor& expected) {
  constexpr int kTolerance = 30;
  return std::abs(shown.red() - expected.red()) <= kTolerance &&
         std::abs(shown.green() - expected.green()) <= kTolerance &&
         std::abs(shown.blue() - expected.blue()) <= kTolerance;
}

}  // namespace cifrolad::test
