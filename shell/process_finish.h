// How the process ends once the application object is gone.
//
// A clip's decoding thread may still be inside the system's loader, stuck on a hung disk, and hold its lock:
// then the process must end at once, without exit handlers and without waiting for any thread. On Linux the
// C library's _Exit touches no lock of the loader, and a normal exit is safe once no thread is left.
// On Windows no normal exit is safe: ExitProcess (behind exit and _Exit alike) notifies every loaded library
// under the loader's lock, and a Qt thread that has just finished may still be running its thread-local
// destructors, which take winpthreads' key lock; killed there by the exit, it leaves that lock taken, and
// libstdc++'s detach then waits for it for ever. QThread::wait returns as soon as the thread has finished,
// before it has ended. So on Windows the process always ends with TerminateProcess, once its output is
// written out: the program keeps nothing that an exit handler would have to save.
#pragma once

namespace cifrolad {

// Ends the process with `status`; `decoding_thread_left` says whether a clip's decoding thread is still
// running.
[[noreturn]] void FinishProcess(int status, bool decoding_thread_left);

}  // namespace cifrolad
