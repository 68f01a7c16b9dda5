// A frame clock that moves only when the test moves it: a player paced by it shows a frame when the test
// has put the clock at the frame's time (and the frame has been decoded), however slow the machine.
#pragma once

#include "drill/clip/frame_clock.h"

#include <QtGlobal>

#include <optional>

namespace cifrolad::test {

class ManualFrameClock : public FrameClock {
  Q_OBJECT

 public:
  qint64 Now() const override { return now_; }
  void WakeIn(qint64 ms) override;
  void Cancel() override { wake_at_.reset(); }

  // Moves the clock on by `ms` and, when a wake-up asked for is due by then, emits Woke().
  void Advance(qint64 ms);

 private:
  qint64 now_ = 0;
  std::optional<qint64> wake_at_;
};

}  // namespace cifrolad::test
