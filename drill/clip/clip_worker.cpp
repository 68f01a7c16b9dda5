#include "drill/clip/clip_worker.h"

#include "drill/clip/clip_decoder.h"
#include "drill/clip/clip_module.h"
#include "drill/clip/decoder_path.h"
#include "drill/clip/play_control.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace cifrolad {
namespace {

// An AVI always states its rate; this only covers a stream that leaves it out.
constexpr double kDefaultFrameRate = 25.0;
// A nonsense rate neither floods the screen nor leaves one frame up for minutes.
constexpr int kMinFrameInterval = 5;
constexpr int kMaxFrameInterval = 1000;

int FrameInterval(double rate) {
  const double interval = std::round(1000.0 / (rate > 0.0 ? rate : kDefaultFrameRate));
  return static_cast<int>(std::clamp(interval, double{kMinFrameInterval}, double{kMaxFrameInterval}));
}

// When frame `index` is due, in milliseconds after the first: by the clip's own clock where it tells
// (`time`, seconds; `first_time` that of the first frame), else by the frame rate. Never before the frame
// before it, and never a nonsense gap after it.
qint64 DueTime(int index, double time, double first_time, int interval, qint64 previous) {
  qint64 due = static_cast<qint64>(index) * interval;
  if (time >= 0.0 && first_time >= 0.0) {
    due = std::llround((time - first_time) * 1000.0);
  }
  if (index == 0) {
    return 0;
  }
  return std::clamp(due, previous, previous + kMaxFrameInterval);
}

// The frame size, scaled down to fit `max_size` with its aspect ratio kept; never scaled up.
QSize DisplaySize(QSize frame_size, QSize max_size) {
  if (!max_size.isValid() ||
      (frame_size.width() <= max_size.width() && frame_size.height() <= max_size.height())) {
    return frame_size;
  }
  return frame_size.scaled(max_size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)).boundedTo(max_size);
}

// What FFmpeg's interrupt check looks at: whether the play is still wanted, and the time it has left.
struct Interruption {
  const PlayControl* control;
  int play;
  const ClipWorker::Time* now;
  qint64 deadline = 0;

  void SetDeadline(std::chrono::milliseconds wait) { deadline = (*now)() + wait.count(); }
  // `wait` from `from` on the clock, or from now if that is later.
  void SetDeadline(qint64 from, std::chrono::milliseconds wait) {
    deadline = std::max(from, (*now)()) + wait.count();
  }

  static bool Check(void* context) {
    const auto& self = *static_cast<const Interruption*>(context);
    return !self.control->IsWanted(self.play) || (*self.now)() >= self.deadline;
  }
};

}  // namespace

ClipWorker::ClipWorker(std::shared_ptr<PlayControl> control, QString module_folder)
    : control_(std::move(control)), module_folder_(std::move(module_folder)) {}

void ClipWorker::Prepare(int preparation, const Locate& locate, QSize max_size,
                         std::chrono::milliseconds wait, const Time& now) {
  if (!control_->IsWanted(preparation)) {
    return;
  }
  const QString path = locate();
  if (path.isEmpty() || !control_->IsWanted(preparation)) {
    return;
  }
  // Declared before the decoder, which points at it until the decoder is gone (closing the clip may still
  // ask it), so it outlives the decoder.
  Interruption interruption{control_.get(), preparation, &now};
  const std::unique_ptr<ClipDecoder> decoder = ClipModule::NewDecoder(module_folder_);
  interruption.SetDeadline(wait);
  const QByteArray file = DecoderPath(path);
  if (decoder && decoder->Open(file.constData(), &Interruption::Check, &interruption) &&
      decoder->ReadFrame()) {
    const QSize size = DisplaySize(QSize(decoder->FrameWidth(), decoder->FrameHeight()), max_size);
    QImage frame(size, QImage::Format_RGB32);
    if (!frame.isNull()) {
      decoder->ConvertFrame(reinterpret_cast<std::uint32_t*>(frame.bits()), size.width(), size.height(),
                            static_cast<int>(frame.bytesPerLine()));
    }
  }
}

void ClipWorker::Play(int play, const Locate& locate, QSize max_size,
                      std::chrono::milliseconds first_frame_wait, const Time& now) {
  if (!control_->IsWanted(play)) {
    return;  // given up before this thread came to it
  }
  const QString path = locate();
  if (!control_->IsWanted(play)) {
    return;  // given up while the folder was read
  }
  if (path.isEmpty()) {
    emit Finished(play, 0);
    return;
  }
  // Outlives the decoder, which points at it until it is gone.
  Interruption interruption{control_.get(), play, &now};
  const std::unique_ptr<ClipDecoder> decoder = ClipModule::NewDecoder(module_folder_);
  if (!control_->IsWanted(play)) {
    return;  // given up while the module loaded
  }
  interruption.SetDeadline(first_frame_wait);
  emit Opening(play);
  const QByteArray file = DecoderPath(path);
  int frames = 0;
  if (decoder && decoder->Open(file.constData(), &Interruption::Check, &interruption) &&
      decoder->ReadFrame()) {
    const QSize size = DisplaySize(QSize(decoder->FrameWidth(), decoder->FrameHeight()), max_size);
    const int interval = FrameInterval(decoder->FrameRate());
    emit Opened(play, size, interval);
    const double first_time = decoder->FrameTime();
    qint64 due = 0;
    // When, on the clock, the first frame was handed over: it goes on show no sooner.
    qint64 first_handed = 0;
    for (;;) {
      QImage frame(size, QImage::Format_RGB32);
      if (frame.isNull() ||
          !decoder->ConvertFrame(reinterpret_cast<std::uint32_t*>(frame.bits()), size.width(), size.height(),
                                 static_cast<int>(frame.bytesPerLine()))) {
        break;
      }
      if (!control_->WaitForRoom(play)) {
        return;
      }
      due = DueTime(frames, decoder->FrameTime(), first_time, interval, due);
      if (frames == 0) {
        first_handed = now();
      }
      emit FrameReady(play, frames, due, frame);
      ++frames;
      // The next frame is needed once this one is due, not before: reading ahead of the screen takes
      // nothing from the time its read may take.
      interruption.SetDeadline(first_handed + due, kReadWait);
      if (!decoder->ReadFrame()) {
        break;
      }
    }
  }
  if (control_->IsWanted(play)) {
    emit Finished(play, frames);
  }
}

}  // namespace cifrolad
