// Ending the process at once, without exit handlers and without waiting for any other thread: for when a
// thread is stuck inside the system's loader and holds its lock. On Linux the C library's _Exit does not
// touch that lock. On Windows it would: _Exit ends in ExitProcess, which notifies every loaded library under
// the loader's lock, so the process ends with TerminateProcess instead.
#pragma once

namespace cifrolad {

// Writes out what the C streams hold, then ends the process with `status`.
[[noreturn]] void ExitImmediately(int status);

}  // namespace cifrolad
