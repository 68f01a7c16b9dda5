// The clip player's decoding thread: it opens the clip through the clip module and decodes its frames a
// few ahead of the screen, each converted to the size it is shown at, and hands them to the interface
// thread by queued signals. Nothing here waits for the interface thread, and nothing on the interface
// thread waits for this: a play the player no longer wants ends here at the next interrupt check. Its
// deadlines go by the player's clock, so a test's clock holds them too.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace cifrolad {

class PlayControl;

class ClipWorker : public QObject {
  Q_OBJECT

 public:
  // How long reading one later frame may take, from the time the frame before it is due, before the clip
  // is taken to end there: a damaged file can hold a long run of zeros that FFmpeg would scan to the end.
  static constexpr std::chrono::milliseconds kReadWait{400};

  // `module_folder` holds the clip module (drill/clip/clip_module.h).
  ClipWorker(std::shared_ptr<PlayControl> control, QString module_folder);

  // Where the clip is: called on the decoding thread, it may read the file system (an empty path: none).
  using Locate = std::function<QString()>;
  // The milliseconds of the player's clock (FrameClock::TimeSource), which the deadlines go by.
  using Time = std::function<qint64()>;

  // Runs on the decoding thread until the clip ends or `play` is no longer wanted. Opening the clip and
  // decoding its first frame may take `first_frame_wait` from the moment the clip is found and the clip
  // module is ready; frames larger than `max_size` are scaled down to fit it, keeping their aspect ratio
  // (an invalid `max_size` sets no limit).
  void Play(int play, const Locate& locate, QSize max_size, std::chrono::milliseconds first_frame_wait,
            const Time& now);
  // Runs on the decoding thread: finds the clip, loads the clip module and decodes the clip's first frame
  // once, throwing it away, so that the first play of a run finds the module, FFmpeg and the clip in
  // memory. `preparation` is wanted like a play; it ends as soon as it is not (a play begins, the player
  // goes), and takes `wait` at most once the module is loaded.
  void Prepare(int preparation, const Locate& locate, QSize max_size, std::chrono::milliseconds wait,
               const Time& now);

 signals:
  // The clip of `play` was found, the clip module is ready (loaded at the first play of a run), and the
  // clip is being opened.
  void Opening(int play);
  // The clip of `play` opened: its frames come at `size`, `interval` milliseconds apart.
  void Opened(int play, QSize size, int interval);
  // Frame `index` of `play`, counted from 0, due `due_ms` milliseconds after the first (which is due at
  // 0); each frame is due no sooner than the one before, and at most a second after it.
  void FrameReady(int play, int index, qint64 due_ms, const QImage& frame);
  // No more frames come for `play`: `frames` were handed over in all (none when the clip could not be
  // opened). Not sent for a play that is no longer wanted.
  void Finished(int play, int frames);

 private:
  std::shared_ptr<PlayControl> control_;
  QString module_folder_;
};

}  // namespace cifrolad
