#include "drill/clip/module/ffmpeg_decoder.h"

#include "drill/clip/module/ffmpeg_deleters.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/buffer.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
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
// Beside the reference frames and those held for reordering: the picture being decoded and the last one
// handed out, which the decoder may not reuse until the next is asked for.
constexpr int kPicturesBesideReferences = 2;
// Frame threading decodes a picture a thread ahead, each with its own set of pictures; a clip the size of
// the drill window needs no more than one thread.
constexpr char kThreads[] = "1";
// As much of FFmpeg's first complaint as the line about a clip gives as its detail.
constexpr std::size_t kDetailLength = 160;

using ffmpeg::CodecFreer;
using ffmpeg::DictionaryFreer;
using ffmpeg::FrameFreer;
using ffmpeg::InputCloser;
using ffmpeg::PacketFreer;
using ffmpeg::ScalerFreer;

// FFmpeg's first error on this thread since the decoder last cleared it, as the detail of the line about
// a clip that cannot be played. FFmpeg logs on the thread that calls it (the decoder uses no threads of
// its own), so each decoding thread has its own.
thread_local char first_error[kDetailLength] = "";

void KeepFirstError(void* /*context*/, int level, const char* format, va_list arguments) {
  if (level > AV_LOG_ERROR || first_error[0] != '\0') {
    return;
  }
  std::vsnprintf(first_error, sizeof first_error, format, arguments);
  std::size_t length = std::strlen(first_error);
  while (length > 0 && (first_error[length - 1] == '\n' || first_error[length - 1] == ' ')) {
    first_error[--length] = '\0';
  }
}

// Once in a process, before a decoder first calls FFmpeg.
void SetUpFfmpeg() {
  static std::once_flag set_up;
  std::call_once(set_up, [] {
    // A damaged clip would make FFmpeg print a few lines for each frame, every time it is tried: its lines
    // go no further than the detail above.
    av_log_set_callback(&KeepFirstError);
    // A chunk of an AVI can claim any size up to 4 GB, and the demuxer allocates some of them whole before
    // it reads a byte (a stream's name, for one): no single block may be larger than all the pictures of
    // a clip together.
    av_max_alloc(static_cast<std::size_t>(FfmpegDecoder::kMaxPictureBytes));
  });
}

// Says once in a run, the first time, that the clip at `path` cannot be played.
void Report(const std::string& path, const std::string& reason) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  const std::lock_guard<std::mutex> lock(mutex);
  if (reported.insert(path).second) {
    std::fprintf(stderr, "cifrolad: the clip %s cannot be played: %s\n", path.c_str(), reason.c_str());
  }
}

// `what`, with FFmpeg's first complaint about it when there was one.
std::string WithDetail(const std::string& what) {
  return first_error[0] == '\0' ? what : what + " (" + first_error + ")";
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

double RateOf(AVRational rate) {
  return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

bool SizeAllowed(int width, int height) {
  return width > 0 && height > 0 &&
         static_cast<std::int64_t>(width) * height <= FfmpegDecoder::kMaxFramePixels;
}

struct Interrupt {
  ClipDecoder::InterruptCheck check = nullptr;
  void* context = nullptr;
  // Whether the check ended something: the caller gave up on the clip, which says nothing against it.
  bool ended = false;
};

// FFmpeg asks this before every read from the file and while it waits on one.
int AskInterrupt(void* opaque) {
  auto* interrupt = static_cast<Interrupt*>(opaque);
  if (interrupt->check != nullptr && interrupt->check(interrupt->context)) {
    interrupt->ended = true;
    return 1;
  }
  return 0;
}

}  // namespace

struct FfmpegDecoder::Session {
  // FFmpeg holds the address of this member, and the decoder the session's, so a session is never moved.
  Interrupt interrupt;
  std::string path;
  // Bytes of the pictures the decoder has set up and not yet let go of, the one handed out included.
  // Declared before everything that holds pictures, so it is there until the last of them goes.
  std::atomic<std::int64_t> picture_bytes{0};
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
  bool ever_had_frame = false;
  // Why the clip's pictures were refused; once set, nothing more is read.
  std::string refusal;

  // Weighs a picture of `width` x `height` in `format` before the decoder sets it up, counting the
  // pictures the stream keeps beside it at what the decoder knows now; false, with the refusal kept, when
  // it is over a limit. The decoder's sizes are the picture's own, whatever the file's header said.
  bool Allows(const AVCodecContext& decoder, int width, int height, AVPixelFormat format) {
    if (!SizeAllowed(width, height)) {
      refusal = "its pictures of " + SizeText(width, height) + " are larger than the " +
                std::to_string(kMaxFramePixels) + " pixels a clip may have";
      return false;
    }
    const int bytes = av_image_get_buffer_size(format, width, height, 1);
    const int pictures =
        std::max(decoder.refs, 1) + std::max(decoder.has_b_frames, 0) + kPicturesBesideReferences;
    if (bytes <= 0 || static_cast<std::int64_t>(bytes) * pictures > kMaxPictureBytes) {
      refusal = std::to_string(pictures) + " pictures of " + SizeText(width, height) + " would take " +
                std::to_string(static_cast<std::int64_t>(bytes) * pictures >> 20) + " MiB, more than the " +
                std::to_string(kMaxPictureBytes >> 20) + " MiB a clip may use";
      return false;
    }
    return true;
  }

  // Asked when a stream begins or changes its size or format by the decoders that set up tables of
  // their own for it (H.264 among them), before they do.
  static AVPixelFormat ChooseFormat(AVCodecContext* decoder, const AVPixelFormat* formats) {
    const AVPixelFormat format = avcodec_default_get_format(decoder, formats);
    const int width = std::max(decoder->width, decoder->coded_width);
    const int height = std::max(decoder->height, decoder->coded_height);
    return format == AV_PIX_FMT_NONE ||
                   static_cast<Session*>(decoder->opaque)->Allows(*decoder, width, height, format)
               ? format
               : AV_PIX_FMT_NONE;
  }

  // Asked for every picture's memory, by every decoder. Beside the estimate, the pictures held are
  // counted, for decoders that do not tell how many they keep.
  static int NewPicture(AVCodecContext* decoder, AVFrame* frame, int flags) {
    Session& session = *static_cast<Session*>(decoder->opaque);
    if (!session.Allows(*decoder, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format))) {
      return AVERROR(ENOMEM);
    }
    const int made = avcodec_default_get_buffer2(decoder, frame, flags);
    if (made < 0) {
      return made;
    }
    if (!session.Count(*frame)) {
      av_frame_unref(frame);
      return AVERROR(ENOMEM);
    }
    return 0;
  }

  // A picture's buffer as the decoder gets it: the default one, whose release is counted.
  struct CountedBuffer {
    Session* session;
    AVBufferRef* buffer;

    static void Release(void* opaque, std::uint8_t* /*data*/) {
      auto* counted = static_cast<CountedBuffer*>(opaque);
      counted->session->picture_bytes -= static_cast<std::int64_t>(counted->buffer->size);
      av_buffer_unref(&counted->buffer);
      delete counted;
    }
  };

  // Adds a new picture's buffers to the count, each replaced by one that takes itself off when released;
  // false, with the refusal kept, when they would take the pictures held past the limit.
  bool Count(AVFrame& frame) {
    std::int64_t bytes = 0;
    for (const AVBufferRef* buffer : frame.buf) {
      bytes += buffer != nullptr ? static_cast<std::int64_t>(buffer->size) : 0;
    }
    if (picture_bytes + bytes > kMaxPictureBytes) {
      refusal = "the pictures it keeps at once would take more than the " +
                std::to_string(kMaxPictureBytes >> 20) + " MiB a clip may use";
      return false;
    }
    for (AVBufferRef*& buffer : frame.buf) {
      if (buffer == nullptr) {
        continue;
      }
      auto* counted = new (std::nothrow) CountedBuffer{this, buffer};
      AVBufferRef* replacement = counted == nullptr ? nullptr
                                                    : av_buffer_create(buffer->data, buffer->size,
                                                                       &CountedBuffer::Release, counted, 0);
      if (replacement == nullptr) {
        delete counted;
        return false;
      }
      picture_bytes += static_cast<std::int64_t>(buffer->size);
      buffer = replacement;
    }
    return true;
  }

  // Says why the clip cannot be played, unless the caller ended the attempt.
  void Fail(const std::string& reason) const {
    if (!interrupt.ended) {
      Report(path, reason);
    }
  }
};

FfmpegDecoder::FfmpegDecoder() = default;
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::Open(const char* path, InterruptCheck interrupted, void* context) {
  SetUpFfmpeg();
  first_error[0] = '\0';
  session_.reset();
  // Only a plain file: a folder fails anyway, but a pipe would block the reader until someone writes to it.
  // What is not there, or not a file, is no clip at all, and nothing to say anything about.
  struct stat status {};
  if (path == nullptr || stat(path, &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  auto session = std::make_unique<Session>();
  session->interrupt = Interrupt{interrupted, context};
  session->path = path;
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
    // avformat_open_input frees the context itself when it fails.
    session->Fail(WithDetail("it is not an AVI file, or its header is damaged"));
    return false;
  }
  session->format.reset(raw_format);
  // Finding the streams' parameters takes decoders of FFmpeg's own, which would decode pictures with
  // none of the limits below: up to twenty of a 4:4:4 H.264 stream, each kept as a reference frame. They
  // are told to decode none, which those of H.264, MPEG-4 and MJPEG take as reading the parameters from
  // the headers alone; the others decode a picture, within the limits on its size and on threads.
  std::vector<AVDictionary*> raw_stream_options(session->format->nb_streams, nullptr);
  for (AVDictionary*& each : raw_stream_options) {
    av_dict_set_int(&each, "max_pixels", kMaxFramePixels, 0);
    av_dict_set(&each, "threads", kThreads, 0);
    av_dict_set(&each, "skip_frame", "all", 0);
  }
  const int found = avformat_find_stream_info(session->format.get(), raw_stream_options.data());
  for (AVDictionary* each : raw_stream_options) {
    av_dict_free(&each);
  }
  if (found < 0) {
    session->Fail(WithDetail("its streams cannot be read"));
    return false;
  }

  const AVCodec* codec = nullptr;
  const int stream_index = av_find_best_stream(session->format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_index < 0 || codec == nullptr) {
    session->Fail("it holds no video that can be decoded");
    return false;
  }
  const AVStream* stream = session->format->streams[stream_index];
  if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0) {
    // Also what is left of the header's size when the first picture was refused while the streams'
    // parameters were found.
    session->Fail(WithDetail("the size of its pictures cannot be read"));
    return false;
  }
  if (!SizeAllowed(stream->codecpar->width, stream->codecpar->height)) {
    session->Fail("its header gives pictures of " +
                  SizeText(stream->codecpar->width, stream->codecpar->height) + ", more than the " +
                  std::to_string(kMaxFramePixels) + " pixels a clip may have");
    return false;
  }
  session->codec.reset(avcodec_alloc_context3(codec));
  if (!session->codec || avcodec_parameters_to_context(session->codec.get(), stream->codecpar) < 0) {
    return false;
  }
  AVCodecContext& decoder = *session->codec;
  decoder.opaque = session.get();
  decoder.get_format = &Session::ChooseFormat;
  decoder.get_buffer2 = &Session::NewPicture;
  decoder.max_pixels = kMaxFramePixels;
  AVDictionary* raw_codec_options = nullptr;
  av_dict_set(&raw_codec_options, "threads", kThreads, 0);
  const int codec_opened = avcodec_open2(&decoder, codec, &raw_codec_options);
  const std::unique_ptr<AVDictionary, DictionaryFreer> codec_options(raw_codec_options);
  if (codec_opened < 0) {
    session->Fail(WithDetail("its video decoder cannot be opened"));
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
  if (!session_ || !session_->refusal.empty()) {
    return false;
  }
  Session& s = *session_;
  first_error[0] = '\0';
  s.has_frame = false;
  const auto give_up = [&s] {
    if (!s.refusal.empty()) {
      s.Fail(s.refusal);
    } else if (!s.ever_had_frame) {
      s.Fail(WithDetail("no picture of it can be decoded"));
    }
    // A clip that played some pictures and ends early is a damaged end, not a clip that cannot be played.
    return false;
  };
  for (int packets = 0; packets < kMaxPacketsPerFrame; ++packets) {
    const int received = avcodec_receive_frame(s.codec.get(), s.frame.get());
    if (received == 0) {
      // The pictures' memory was weighed before they were set up; this is the last word on their size.
      if (!s.Allows(*s.codec, s.frame->width, s.frame->height, static_cast<AVPixelFormat>(s.frame->format))) {
        av_frame_unref(s.frame.get());
        return give_up();
      }
      s.has_frame = true;
      s.ever_had_frame = true;
      return true;
    }
    if (!s.refusal.empty() || received != AVERROR(EAGAIN) || s.draining) {
      return give_up();  // the end of the clip, or a decoder that cannot go on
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
      // A packet the decoder rejects is damaged; skipping it lets the rest of the clip play. One whose
      // pictures were refused ends the clip.
      avcodec_send_packet(s.codec.get(), s.packet.get());
    }
    av_packet_unref(s.packet.get());
    if (!s.refusal.empty()) {
      return give_up();
    }
  }
  return give_up();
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
