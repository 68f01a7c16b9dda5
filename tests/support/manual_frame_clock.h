// A frame clock that moves only when the test moves it: a player paced by it shows a frame when the test
// has put the clock at the frame's time (and the frame has been decoded), however slow the machine.
#pragma once

#include "drill/clip/frame_clock.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace cifrolad::test {

class ManualFrameClock : public FrameClock {
  Q_OBJECT

 public:
  qint64 Now() const override { return now_->load(); }
  std::function<qint64()> TimeSource() const override {
    return [now = now_] { return now->load(); };
  }
  void WakeIn(qint64 ms) override;
  void Cancel() override { wake_at_.reset(); }

  // Moves the clock on by `ms` and, when a wake-up asked for is due by then, emits Woke().
  void Advance(qint64 ms);

 private:
  // Shared with the decoding thread, which may read it after the clock is gone.
  std::shared_ptr<std::atomic<qint64>> now_ = std::make_shared<std::atomic<qint64>>(0);
  std::optional<qint64> wake_at_;
};

// Runs a play on the test's clock until `stopped()`. Waits for the first frame to be on show (`shown()`
// counts the frames on show so far) or for the play to stop; then moves the clock a millisecond at a time,
// never on to the time of frame i (i times `interval` after the first) before frame i - 1 is on show, unless
// kFrameWait has passed for a frame that may not come (the end of a damaged clip). With `frames` given,
// each of them is waited for as long as kFirstFrameWait, and none after them. A slow machine delays a frame
// but never makes the player drop one. False when the play neither showed a frame nor stopped within
// kFirstFrameWait, or did not stop within a minute of the clip's clock.
inline constexpr int kFirstFrameWaitMs = 120000;
inline constexpr int kFrameWaitMs = 3000;
bool PlayOnTheTestsClock(ManualFrameClock& clock, const std::function<qsizetype()>& shown,
                         const std::function<bool()>& stopped, int interval, int frames = -1);

}  // namespace cifrolad::test
