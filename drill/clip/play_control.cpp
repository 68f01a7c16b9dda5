#include "drill/clip/play_control.h"

#include <limits>

namespace cifrolad {

int PlayControl::Begin() {
  const std::lock_guard lock(mutex_);
  // Play numbers only grow, so a frame of an earlier play is never taken for one of this play.
  last_play_ = last_play_ == std::numeric_limits<int>::max() ? 1 : last_play_ + 1;
  wanted_.store(last_play_, std::memory_order_release);
  frames_waiting_ = 0;
  changed_.notify_all();
  return last_play_;
}

void PlayControl::End() {
  const std::lock_guard lock(mutex_);
  wanted_.store(0, std::memory_order_release);
  frames_waiting_ = 0;
  changed_.notify_all();
}

void PlayControl::FrameTaken() {
  const std::lock_guard lock(mutex_);
  if (frames_waiting_ > 0) {
    --frames_waiting_;
  }
  changed_.notify_all();
}

bool PlayControl::WaitForRoom(int play) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !IsWanted(play) || frames_waiting_ < kFramesAhead; });
  if (!IsWanted(play)) {
    return false;
  }
  ++frames_waiting_;
  return true;
}

}  // namespace cifrolad
