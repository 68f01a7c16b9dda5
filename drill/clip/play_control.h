// What the interface thread and the decoding thread share about the clip being played: which play is
// wanted, and how many of its decoded frames wait for the interface thread. A play that is no longer
// wanted ends on the decoding thread at its next question here; FFmpeg asks one of them (IsWanted) before
// every read, so even a long scan of a damaged file ends at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace cifrolad {

class PlayControl {
 public:
  // Decoded frames that may wait at once: enough to ride out a frame that is slow to decode, few enough
  // to hold little memory.
  static constexpr int kFramesAhead = 3;

  // Interface thread: begins a new play, ending any other, and returns its number (never 0).
  int Begin();
  // Interface thread: ends the play in progress; none is wanted until the next Begin.
  void End();
  // Interface thread: one frame of the wanted play has been taken off the queue, shown or dropped.
  void FrameTaken();

  // Any thread.
  bool IsWanted(int play) const { return wanted_.load(std::memory_order_acquire) == play; }

  // Decoding thread: waits until one more frame of `play` may be handed over, and counts it; false, at
  // once, when `play` is no longer wanted.
  bool WaitForRoom(int play);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<int> wanted_{0};
  int last_play_ = 0;
  int frames_waiting_ = 0;
};

}  // namespace cifrolad
