#include "tests/support/unprivileged_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace cifrolad::test {
namespace {

// "nobody" and "nogroup" on Debian, whether or not the system lists them.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr int kRunLimitMs = 120000;

}  // namespace

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

UnprivilegedRun RunCurrentTestUnprivileged() {
  UnprivilegedRun run;
  // A runtime folder of its own: Qt refuses one that belongs to another user.
  QTemporaryDir runtime;
  if (!runtime.isValid() || ::chown(QFile::encodeName(runtime.path()).constData(), kNobody, kNoGroup) != 0) {
    run.output = QStringLiteral("no runtime folder for the unprivileged user");
    return run;
  }
  const QString function = QString::fromLatin1(QTest::currentTestFunction());
  const QString tag = QString::fromUtf8(QTest::currentDataTag());
  const QString test_case = tag.isEmpty() ? function : function + u':' + tag;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("HOME"), runtime.path());

  QProcess process;
  process.setProgram(QCoreApplication::applicationFilePath());
  process.setArguments({test_case});
  process.setProcessEnvironment(environment);
  // The test's own working folder belongs to root; the test case makes its own.
  process.setWorkingDirectory(QStringLiteral("/"));
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setChildProcessModifier([] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(127);
    }
  });
  process.start();
  const bool finished = process.waitForFinished(kRunLimitMs);
  run.output = QString::fromLocal8Bit(process.readAll());
  // The test case itself must have passed: not skipped, and not unknown to the program (no test run).
  const QString passed_line = QStringLiteral("PASS   : ");
  const QString name = QStringLiteral("::%1(%2)").arg(function, tag);
  bool test_case_passed = false;
  for (const QString& line : run.output.split(u'\n')) {
    test_case_passed = test_case_passed || (line.startsWith(passed_line) && line.endsWith(name));
  }
  run.passed =
      finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && test_case_passed;
  return run;
}

}  // namespace cifrolad::test
