#include "tests/support/manual_frame_clock.h"

#include <QMetaObject>

#include <algorithm>

namespace cifrolad::test {

void ManualFrameClock::WakeIn(qint64 ms) {
  wake_at_ = now_ + std::max<qint64>(ms, 0);
  if (ms <= 0) {
    // As a timer would: from the event loop, not from inside the player's own call.
    QMetaObject::invokeMethod(
        this, [this] { Advance(0); }, Qt::QueuedConnection);
  }
}

void ManualFrameClock::Advance(qint64 ms) {
  now_ += ms;
  if (wake_at_ && *wake_at_ <= now_) {
    wake_at_.reset();
    emit Woke();
  }
}

}  // namespace cifrolad::test
