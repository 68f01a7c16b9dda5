// For a test of what an ordinary user may not do (read a file without read permission): the superuser
// may do it all, and CI runs the tests as root. There the test case runs again in a process of its own,
// this test program started anew for that one function and data row as the unprivileged user "nobody".
#pragma once

#include <QString>

namespace cifrolad::test {

// Whether this process runs as the superuser, whom file permissions do not stop.
bool RunningAsRoot();

// What became of the current test function's current data row, run again as "nobody".
struct UnprivilegedRun {
  bool passed = false;
  // The test program's output, for the failure message.
  QString output;
};

UnprivilegedRun RunCurrentTestUnprivileged();

}  // namespace cifrolad::test
