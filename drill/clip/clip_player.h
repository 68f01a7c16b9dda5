// The animation player of the drill window: plays the optional clip "bart.avi" once, from its first frame to
// its last, at the clip's frame rate, then hides and reports that it stopped.
//
// The interface thread never waits for the clip, nor touches its file or folder. A decoding thread of the
// player's own looks the clip up, loads the clip module (drill/clip/) at the first play, opens the clip
// through it and decodes a few frames ahead; this
// widget shows each when its time comes on a clock that starts with the first frame, and drops a frame that
// arrives after its successor was due rather than fall behind. A clip that cannot be opened, or whose first
// frame is not ready within kFirstFrameWait of its opening, ends its play without having shown anything.
// However a play ends (its end, Stop(), another Start(), or no frame at all) it raises exactly one Stopped(),
// and nothing is shown after it.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDir;
class QMouseEvent;
class QPaintEvent;
class QThread;

namespace cifrolad {

class ClipWorker;
class FrameClock;
class PlayControl;

class ClipPlayer : public QWidget {
  Q_OBJECT

 public:
  // The clip's file name; the file is looked up in a folder whatever the letter case of its name.
  static constexpr char kClipName[] = "bart.avi";
  // How long a clip may take to open and decode its first frame; a slower clip is no clip.
  static constexpr std::chrono::milliseconds kFirstFrameWait{400};
  // How long looking the clip up and loading the clip module and FFmpeg (at the first play of a run) may
  // take before the clip begins to open; a folder or machine slower than this plays no clip that time.
  static constexpr std::chrono::milliseconds kModuleLoadWait{5000};

  // How a play finds the clip of a folder: the path of the clip file there, or an empty string. Called on
  // the decoding thread.
  using ClipLookup = std::function<QString(const QString& folder)>;

  explicit ClipPlayer(QWidget* parent = nullptr);
  // Ends a play in progress without Stopped() (its receivers may be gone already). Waits only for the
  // decoding thread to finish the step it is in: reading and opening end at once when told to. A thread
  // that does not end within half a second (held in the system's loader or a hung file system) is left to
  // end by itself.
  ~ClipPlayer() override;

  // Whether a player's decoding thread was left running. A thread held while loading the clip module
  // holds the system loader's lock, which a process's normal exit takes as well: the process must then
  // end without its exit handlers (std::_Exit) rather than wait for the thread forever.
  static bool DecodingThreadLeft();

  // The path of the regular file named like kClipName in `dir` (relative when `dir` is), or an empty
  // string when there is none. Looked up anew at every call; it reads the folder, so it belongs on the
  // decoding thread.
  static QString FindClip(const QDir& dir);
  // The same in the current working directory.
  static QString FindClip();

  // How plays started by folder find their clip; FindClip unless replaced (a test's slow folder).
  void SetClipLookup(ClipLookup lookup);
  // The clock the player's waits, frames and decoding deadlines go by, instead of the steady clock; the
  // player takes it over. Only while no clip plays.
  void SetFrameClock(FrameClock* clock);

  // Begins playing the clip at `path`, stopping a play in progress first, and returns at once. The player
  // stays hidden until the first frame is ready, then shows it at the clip's frame size, scaled down to fit
  // `max_size` (keeping the aspect ratio) when larger; an invalid `max_size` sets no limit. The player is
  // never smaller than its minimum size, the frame lying in its top-left corner. Returns false, doing
  // nothing, when `max_size` is empty; otherwise the play ends with one Stopped(), also when the file
  // turns out not to play (missing, not a regular file, unreadable, damaged). Also false, beginning
  // nothing, when a receiver of the Stopped() of the play it stops begins a play of its own (which goes
  // on) or destroys the player.
  bool Start(const QString& path, QSize max_size = QSize());
  // The same with the clip of `folder`, looked up by the decoding thread: no clip there is a play that
  // ends without a frame.
  bool StartInFolder(const QString& folder, QSize max_size = QSize());
  // Makes the first play of a run quick: the decoding thread looks up the clip of `folder`, loads the clip
  // module and decodes the clip's first frame (as Start would show it in `max_size`) in the background,
  // showing nothing and emitting nothing. Once per player; a play started meanwhile goes first.
  void PrepareInFolder(const QString& folder, QSize max_size = QSize());
  // Ends the play in progress: hides the player and emits Stopped(); does nothing when no clip plays.
  void Stop();
  // From Start() to Stopped(), including the wait for the first frame.
  bool IsPlaying() const { return play_ != 0; }
  // From the first frame on show to Stopped(): the clip is on the screen.
  bool IsShowing() const { return play_ != 0 && first_shown_.has_value(); }
  // Whether the play in progress, or else the last one, has put a frame on show (also while its Stopped()
  // is handled).
  bool ShowedFrame() const { return first_shown_.has_value(); }

  // Milliseconds between two frames of the clip being played; 0 until its first frame is ready.
  int FrameInterval() const { return interval_; }
  // The frame on show while a clip plays, at the size it is shown.
  const QImage& CurrentFrame() const { return frame_; }

 signals:
  // A frame was put on show; the first frame of a play has index 0. Frames dropped for being late are
  // skipped, so indices may leap.
  void FrameShown(int index);
  // The play ended: at the clip's end, by Stop() or Start(), or without a frame. Once per play.
  void Stopped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click on the player is the player's own: it is not a click on the window's background.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Frame {
    int index;
    // Milliseconds after the first frame.
    qint64 due;
    QImage image;
  };

  void StartThread();
  // Begins a play of the clip `locate` finds on the decoding thread.
  bool Begin(std::function<QString()> locate, QSize max_size);
  void Opening(int play);
  void Opened(int play, QSize size, int interval);
  void FrameReady(int play, int index, qint64 due, const QImage& image);
  void Finished(int play, int frames);
  // Before the first frame: the wait for it is over, and the play ends. After: the next frame is due.
  void ClockWoke();
  // Shows the frame whose time has come, drops the late ones, ends the play at the clip's end, and sets
  // the timer for the next of these.
  void Advance();
  void Show(Frame frame);
  void End();

  std::shared_ptr<PlayControl> control_;
  QThread* thread_ = nullptr;
  ClipWorker* worker_ = nullptr;
  FrameClock* clock_;
  // The play in progress, 0 when none.
  int play_ = 0;
  int interval_ = 0;
  // When, on clock_, the first frame was shown.
  std::optional<qint64> first_shown_;
  QList<Frame> waiting_;
  // Frames taken off the queue so far, shown or dropped: the index of the next one.
  int taken_ = 0;
  // When the last frame taken off the queue was due.
  qint64 last_due_ = 0;
  // All frames of the clip, once the decoding thread has said; -1 before.
  int frame_count_ = -1;
  QImage frame_;
  bool prepared_ = false;
  ClipLookup lookup_;
};

}  // namespace cifrolad
