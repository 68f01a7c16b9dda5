#include "drill/clip/frame_clock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace cifrolad {

FrameClock::FrameClock(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  since_.start();
  timer_->setSingleShot(true);
  // A coarse timer may fire up to 5 % early; a frame must never come before its time.
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &FrameClock::Woke);
}

qint64 FrameClock::Now() const {
  return since_.elapsed();
}

std::function<qint64()> FrameClock::TimeSource() const {
  return [since = since_] { return since.elapsed(); };
}

void FrameClock::WakeIn(qint64 ms) {
  timer_->start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

void FrameClock::Cancel() {
  timer_->stop();
}

}  // namespace cifrolad
