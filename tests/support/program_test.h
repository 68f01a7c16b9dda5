// What every test of the program's windows stands on. QtTest runs init() before and cleanup() after every
// test function and every data row: init() makes a message answerer first (no box ever waits for a click),
// then, as the test class asks, a temporary folder as the working folder (where a clip is looked for) and
// the whole program, started as the pupil starts it; cleanup() drops them in reverse, so no test meets
// what another left (numbers, typed text, focus, files) and every function passes alone and in any order.
//
// cleanup() also fails the test that leaves a window of its own on screen or a modal loop open, naming it:
// only the main window may be shown when a test ends, as when the program starts.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace cifrolad {
class Program;
}

namespace cifrolad::test {

class MessageAnswerer;

// What init() makes for each test besides the message answerer.
struct ProgramTestNeeds {
  // The whole program, through StartUp().
  bool program = true;
  // A temporary folder as the working folder.
  bool working_folder = false;
};

class ProgramTest : public QObject {
  Q_OBJECT

 public:
  ~ProgramTest() override;

 protected:
  explicit ProgramTest(ProgramTestNeeds needs = {});

  // Made in init() and dropped in cleanup(); null outside a test, and where the test class does not ask
  // for them.
  std::unique_ptr<MessageAnswerer> answerer_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<Program> program_;

 protected slots:
  // A test class with more to make or drop declares its own init() or cleanup() and calls these.
  void init();
  void cleanup();

 private:
  ProgramTestNeeds needs_;
  QString previous_folder_;
};

}  // namespace cifrolad::test
