#include "drill/clip/clip_player.h"

#include "drill/clip/clip_module.h"
#include "drill/clip/clip_worker.h"
#include "drill/clip/frame_clock.h"
#include "drill/clip/play_control.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace cifrolad {
namespace {

// How far the decoding thread may fall behind the clip's clock. Further behind (a clip too big for this
// machine to decode in time, or a read that no interrupt reaches) the clip ends there, so a play never
// outlasts its clip by more than this. Above the decoding thread's own limit for one read, so a damaged
// file ends by that limit first.
constexpr std::chrono::milliseconds kMaxLag = ClipWorker::kReadWait * 2;
// The longest the destructor waits for the decoding thread. Opening and reading end at once when told to,
// so it waits at most for one frame to be decoded; past this limit something blocks that no interrupt
// reaches, and the thread is left to end by itself.
constexpr int kThreadEndWait = 500;

// Decoding threads left running by their players' destructors, and not ended since.
std::atomic<int> threads_left{0};

}  // namespace

ClipPlayer::ClipPlayer(QWidget* parent)
    : QWidget(parent),
      control_(std::make_shared<PlayControl>()),
      clock_(new FrameClock(this)),
      lookup_([](const QString& folder) { return FindClip(QDir(folder)); }) {
  // Neither Tab nor a click focuses the player: the focus stays in the answer box it covers.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(clock_, &FrameClock::Woke, this, &ClipPlayer::ClockWoke);
  hide();
}

ClipPlayer::~ClipPlayer() {
  control_->End();
  if (thread_ == nullptr) {
    return;
  }
  // The thread may outlive the player. It is counted as left, and set to delete itself (and its worker)
  // when it ends, before it is told to end: however soon it ends, during the wait or just after it gave
  // up, it is neither leaked nor counted for ever. The thread keeps what it needs (the shared control).
  threads_left.fetch_add(1);
  thread_->setParent(nullptr);
  connect(
      thread_, &QThread::finished, thread_, [] { threads_left.fetch_sub(1); }, Qt::DirectConnection);
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
  thread_->quit();
  if (thread_->wait(QDeadlineTimer(kThreadEndWait))) {
    // Ended, and counted off: deleted at once, its posted deletion with it.
    delete thread_;
  }
}

bool ClipPlayer::DecodingThreadLeft() {
  return threads_left.load() > 0;
}

QString ClipPlayer::FindClip() {
  return FindClip(QDir());
}

QString ClipPlayer::FindClip(const QDir& dir) {
  QDir folder(dir);
  folder.refresh();
  // Without QDir::CaseSensitive the name filter ignores letter case; without QDir::System neither pipes nor
  // dangling links are listed. Of several spellings side by side, the first in name order is taken.
  const QStringList names =
      folder.entryList(QStringList{QString::fromLatin1(kClipName)}, QDir::Files, QDir::Name);
  // Relative to a relative folder: the working folder's own name need not be valid in the file system's
  // encoding (made on another system), and a path spelled out through it could not be encoded back.
  return names.isEmpty() ? QString() : folder.filePath(names.first());
}

void ClipPlayer::SetClipLookup(ClipLookup lookup) {
  lookup_ = std::move(lookup);
}

void ClipPlayer::SetFrameClock(FrameClock* clock) {
  // A play in progress would lose its wake-up with the clock it was set on.
  Q_ASSERT(play_ == 0);
  delete clock_;
  clock_ = clock;
  clock_->setParent(this);
  connect(clock_, &FrameClock::Woke, this, &ClipPlayer::ClockWoke);
}

bool ClipPlayer::Start(const QString& path, QSize max_size) {
  return Begin([path] { return path; }, max_size);
}

bool ClipPlayer::StartInFolder(const QString& folder, QSize max_size) {
  return Begin([lookup = lookup_, folder] { return lookup(folder); }, max_size);
}

bool ClipPlayer::Begin(std::function<QString()> locate, QSize max_size) {
  if (max_size.isValid() && max_size.isEmpty()) {
    return false;
  }
  if (play_ != 0) {
    const QPointer<ClipPlayer> alive(this);
    End();
    // A receiver of Stopped() began a play of its own, which goes on, or destroyed the player.
    if (alive.isNull() || play_ != 0) {
      return false;
    }
  }
  StartThread();
  play_ = control_->Begin();
  interval_ = 0;
  taken_ = 0;
  frame_count_ = -1;
  first_shown_.reset();
  // Until the decoding thread has found the clip and has the module ready, and begins to open the clip
  // (Opening). A folder that hangs holds the decoding thread, never this one.
  clock_->WakeIn(kModuleLoadWait.count());
  QMetaObject::invokeMethod(
      worker_,
      [worker = worker_, play = play_, locate = std::move(locate), max_size, now = clock_->TimeSource()] {
        worker->Play(play, locate, max_size, kFirstFrameWait, now);
      },
      Qt::QueuedConnection);
  return true;
}

void ClipPlayer::PrepareInFolder(const QString& folder, QSize max_size) {
  if (prepared_ || play_ != 0) {
    return;
  }
  prepared_ = true;
  StartThread();
  // Wanted like a play, so that a play's beginning or the player's end stops it; no play is in progress
  // meanwhile (IsPlaying stays false).
  const int preparation = control_->Begin();
  QMetaObject::invokeMethod(
      worker_,
      [worker = worker_, preparation, locate = [lookup = lookup_, folder] { return lookup(folder); },
       max_size,
       now = clock_->TimeSource()] { worker->Prepare(preparation, locate, max_size, kFirstFrameWait, now); },
      Qt::QueuedConnection);
}

void ClipPlayer::StartThread() {
  if (thread_ != nullptr) {
    return;
  }
  // Made at the first play rather than with the window: most runs of the program never play a clip.
  thread_ = new QThread(this);
  thread_->setObjectName(QStringLiteral("clip decoder"));
  worker_ = new ClipWorker(control_, ClipModule::Folder());
  worker_->moveToThread(thread_);
  connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &ClipWorker::Opening, this, &ClipPlayer::Opening);
  connect(worker_, &ClipWorker::Opened, this, &ClipPlayer::Opened);
  connect(worker_, &ClipWorker::FrameReady, this, &ClipPlayer::FrameReady);
  connect(worker_, &ClipWorker::Finished, this, &ClipPlayer::Finished);
  thread_->start();
}

void ClipPlayer::Stop() {
  if (play_ != 0) {
    End();
  }
}

void ClipPlayer::End() {
  control_->End();
  play_ = 0;
  clock_->Cancel();
  waiting_.clear();
  hide();
  frame_ = QImage();
  // Last, so that a receiver may start the clip again or even delete the player.
  emit Stopped();
}

void ClipPlayer::Opening(int play) {
  if (play == play_ && !first_shown_) {
    clock_->WakeIn(kFirstFrameWait.count());
  }
}

void ClipPlayer::Opened(int play, QSize size, int interval) {
  if (play != play_) {
    return;  // a play that has ended already
  }
  interval_ = interval;
  // Never smaller than the minimum size the window gives the player, so it always covers what it should.
  resize(size);
}

void ClipPlayer::FrameReady(int play, int index, qint64 due, const QImage& image) {
  if (play != play_) {
    return;
  }
  if (index == 0) {
    clock_->Cancel();
    control_->FrameTaken();
    taken_ = 1;
    last_due_ = 0;
    show();
    raise();
    // The clip's clock starts with its first frame on show.
    first_shown_ = clock_->Now();
    Show(Frame{index, 0, image});
  } else {
    waiting_.append(Frame{index, due, image});
  }
  Advance();
}

void ClipPlayer::Finished(int play, int frames) {
  if (play != play_) {
    return;
  }
  frame_count_ = frames;
  if (frames == 0) {
    End();  // the clip did not open, or its first frame could not be decoded
    return;
  }
  Advance();
}

void ClipPlayer::ClockWoke() {
  if (play_ == 0) {
    return;
  }
  if (!first_shown_) {
    End();  // the clip was not found, loaded, opened or decoded in time
    return;
  }
  Advance();
}

void ClipPlayer::Advance() {
  const int play = play_;
  if (play == 0 || !first_shown_) {
    return;
  }
  const qint64 now = clock_->Now() - *first_shown_;
  while (!waiting_.isEmpty() && waiting_.first().due <= now) {
    Frame frame = waiting_.takeFirst();
    control_->FrameTaken();
    taken_ = frame.index + 1;
    last_due_ = frame.due;
    // Its successor is due already: showing it now would hold the clip behind its clock.
    const qint64 successor_due = waiting_.isEmpty() ? frame.due + interval_ : waiting_.first().due;
    if (successor_due > now) {
      Show(std::move(frame));
      if (play_ != play) {
        return;  // a receiver of FrameShown stopped the clip or started another
      }
    }
  }
  qint64 next = 0;
  if (!waiting_.isEmpty()) {
    next = waiting_.first().due;
  } else if (frame_count_ >= 0) {
    next = last_due_ + interval_;  // the last frame's time is up: the clip has ended
  } else {
    next = last_due_ + interval_ + kMaxLag.count();
  }
  if (waiting_.isEmpty() && now >= next) {
    End();
    return;
  }
  clock_->WakeIn(std::max<qint64>(0, next - now));
}

void ClipPlayer::Show(Frame frame) {
  frame_ = std::move(frame.image);
  update();
  emit FrameShown(frame.index);
}

void ClipPlayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Where the frame does not reach (a clip smaller than the player's minimum size), the window's colour.
  painter.fillRect(event->rect(), palette().window());
  if (!frame_.isNull()) {
    // Frames come at the player's size in logical pixels; on a scaled screen they are stretched to the
    // device's pixels, smoothly rather than as blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), frame_);
  }
}

void ClipPlayer::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void ClipPlayer::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace cifrolad
