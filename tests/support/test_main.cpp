/*
 * Polls the process's thread count until it falls to one or the deadline passes, returning
 * silently either way.
 */
#include "tests/support/test_main.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace cifrolad::test {
namespace {

constexpr int kLongestWaitMs = 3000;
constexpr int kPollMs = 5;

qsizetype ThreadCount() {
  // One folder per thread, the caller's included.
  return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

void AwaitOtherThreadsEnded() {
  const QDeadlineTimer deadline(kLongestWaitMs);
  while (ThreadCount() > 1 && !deadline.hasExpired()) {
    QThread::msleep(kPollMs);
  }
}

}  // namespace cifrolad::test
