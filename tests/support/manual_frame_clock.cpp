#include "tests/support/manual_frame_clock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

#include <algorithm>

namespace cifrolad::test {

void ManualFrameClock::WakeIn(qint64 ms) {
  wake_at_ = Now() + std::max<qint64>(ms, 0);
  if (ms <= 0) {
    // As a timer would: from the event loop, not from inside the player's own call.
    QMetaObject::invokeMethod(
        this, [this] { Advance(0); }, Qt::QueuedConnection);
  }
}

void ManualFrameClock::Advance(qint64 ms) {
  const qint64 now = now_->fetch_add(ms) + ms;
  if (wake_at_ && *wake_at_ <= now) {
    wake_at_.reset();
    emit Woke();
  }
}

bool PlayOnTheTestsClock(ManualFrameClock& clock, const std::function<qsizetype()>& shown,
                         const std::function<bool()>& stopped, int interval, int frames) {
  // Far beyond any clip the tests play at this pace, should the player never stop.
  constexpr qint64 kLimitMs = 60000;
  if (!QTest::qWaitFor([&] { return shown() > 0 || stopped(); }, kFirstFrameWaitMs)) {
    return false;
  }
  const qint64 start = clock.Now();
  while (!stopped() && clock.Now() - start < kLimitMs) {
    const qint64 next = clock.Now() + 1 - start;
    if (next % interval == 0 && (frames < 0 || shown() < frames)) {
      // A frame the clip is known to have is waited for as long as it takes; one that may not exist, for
      // a good while.
      const bool came = QTest::qWaitFor([&] { return stopped() || shown() >= next / interval; },
                                        frames < 0 ? kFrameWaitMs : kFirstFrameWaitMs);
      Q_UNUSED(came);
    }
    clock.Advance(1);
    QCoreApplication::processEvents();
  }
  return stopped();
}

}  // namespace cifrolad::test
