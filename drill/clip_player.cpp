#include "drill/clip_player.h"

#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace cifrolad {
namespace {

// An AVI always states its rate; this only covers a stream that leaves it out.
constexpr double kDefaultFrameRate = 25.0;
// A nonsense rate neither spins the timer nor leaves one frame up for minutes.
constexpr int kMinFrameInterval = 5;
constexpr int kMaxFrameInterval = 1000;

// The frame size, scaled down to fit `max_size` with its aspect ratio kept; never scaled up.
QSize DisplaySize(QSize frame_size, QSize max_size) {
  if (!max_size.isValid() ||
      (frame_size.width() <= max_size.width() && frame_size.height() <= max_size.height())) {
    return frame_size;
  }
  return frame_size.scaled(max_size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)).boundedTo(max_size);
}

}  // namespace

ClipPlayer::ClipPlayer(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  // Neither Tab nor a click focuses the player; the drill window hands it the focus while the answer
  // box is hidden under it.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &ClipPlayer::ShowNextFrame);
  hide();
}

ClipPlayer::~ClipPlayer() = default;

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
  return names.isEmpty() ? QString() : folder.absoluteFilePath(names.first());
}

bool ClipPlayer::Start(const QString& path, QSize max_size) {
  Stop();
  if (max_size.isValid() && max_size.isEmpty()) {
    return false;
  }
  if (!decoder_.Open(path) || !decoder_.ReadFrame()) {
    decoder_.Close();
    return false;
  }
  const QSize size = DisplaySize(decoder_.FrameSize(), max_size);
  QImage first = decoder_.FrameImage(size);
  if (first.isNull()) {
    decoder_.Close();
    return false;
  }
  frame_ = std::move(first);
  frame_index_ = 0;
  playing_ = true;
  resize(size);
  timer_->start(FrameInterval());
  show();
  raise();
  emit FrameShown(frame_index_);
  return true;
}

void ClipPlayer::Stop() {
  if (!playing_) {
    return;
  }
  playing_ = false;
  timer_->stop();
  hide();
  decoder_.Close();
  frame_ = QImage();
  frame_index_ = -1;
  // Last, so that a receiver may start the clip again or even delete the player.
  emit Stopped();
}

int ClipPlayer::FrameInterval() const {
  const double rate = decoder_.FrameRate() > 0.0 ? decoder_.FrameRate() : kDefaultFrameRate;
  const double interval = std::round(1000.0 / rate);
  return static_cast<int>(std::clamp(interval, double{kMinFrameInterval}, double{kMaxFrameInterval}));
}

void ClipPlayer::ShowNextFrame() {
  if (!playing_) {
    return;
  }
  if (!decoder_.ReadFrame()) {
    Stop();
    return;
  }
  QImage next = decoder_.FrameImage(size());
  if (next.isNull()) {
    Stop();
    return;
  }
  frame_ = std::move(next);
  ++frame_index_;
  update();
  emit FrameShown(frame_index_);
}

void ClipPlayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  painter.drawImage(rect(), frame_);
}

void ClipPlayer::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void ClipPlayer::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace cifrolad
