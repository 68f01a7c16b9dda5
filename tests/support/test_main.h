// The main function of every test: QTEST_MAIN's, followed by a wait for the threads Qt started to end.
// Qt's thread pool (which scales pictures for the style) and the test library's watchdog stop their
// threads when the application or the test run ends, but a stopped thread still releases what Qt keeps
// for it a moment later, on its way out; a process that exits in that moment looks, to the leak checker
// of the sanitizer build, as if it had leaked it.
#pragma once

#include <QCoreApplication>
#include <QTest>

namespace cifrolad::test {

// Waits until the calling thread is the only one of the process, for at most a few seconds.
void AwaitOtherThreadsEnded();

// Runs the tests of `TestObject` as QTEST_MAIN does, in an `Application` (QApplication for a test of
// windows, QCoreApplication for a test of the engine) that is gone before the wait for the threads.
template <typename Application, typename TestObject>
int RunTests(int argc, char** argv) {
  int status = 0;
  {
    Application app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    status = QTest::qExec(&test, argc, argv);
  }
  AwaitOtherThreadsEnded();
  return status;
}

}  // namespace cifrolad::test

#define CIFROLAD_TEST_MAIN_WITH(Application, TestObject)                  \
  int main(int argc, char** argv) {                                       \
    QTEST_SET_MAIN_SOURCE_PATH                                            \
    return cifrolad::test::RunTests<Application, TestObject>(argc, argv); \
  }

#define CIFROLAD_TEST_MAIN(TestObject) CIFROLAD_TEST_MAIN_WITH(QApplication, TestObject)
#define CIFROLAD_TEST_CORE_MAIN(TestObject) CIFROLAD_TEST_MAIN_WITH(QCoreApplication, TestObject)
