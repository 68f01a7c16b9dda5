#include "tests/drill/drill_window_test.h"

#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "tests/drill/drill_steps.h"
#include "tests/support/clip_watch.h"
#include "tests/support/manual_frame_clock.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_steps.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace cifrolad::test {

DrillWindowTest::DrillWindowTest() : ProgramTest({.program = true, .working_folder = true}) {}

DrillState& DrillWindowTest::State() {
  return program_->State();
}

// The clip module where the build writes it, not beside the test.
void DrillWindowTest::initTestCase() {
  ClipModule::UseFolder(QFileInfo(QStringLiteral(CIFROLAD_CLIP_MODULE)).path());
}

void DrillWindowTest::init() {
  // The last test's clock went with its program.
  clip_clock_ = nullptr;
  ProgramTest::init();
  // As a pupil would, every test starts from the main window on screen and active.
  QVERIFY(QTest::qWaitForWindowActive(&program_->Main()));
}

ManualFrameClock& DrillWindowTest::ClipClock() {
  if (clip_clock_ == nullptr) {
    qFatal("the clip player's clock is given in InDrill's steps, and asked for outside them");
  }
  return *clip_clock_;
}

void DrillWindowTest::InSettings(const std::function<void(QWidget&)>& steps) {
  RunInModal(program_->Main().findChild<QAction*>(QStringLiteral("N1")), QStringLiteral("Form1"), steps);
  QVERIFY(!FindWindow(QStringLiteral("Form1"))->isVisible());
}

void DrillWindowTest::InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
                              const std::function<void(QWidget&)>& steps,
                              const std::function<void(QWidget&)>& back) {
  InSettings([&](QWidget& form1) {
    settings(form1);
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* edit = Get<QLineEdit>(form2, "Edit1");
          Type(edit, name);
          Within(
              "Form4", [&] { Enter(edit); },
              [&](QWidget& form4) {
                // The player is made with the window, at its first showing, and kept for the program's
                // life: one clock serves every drill of a test. No clip plays before the steps (what
                // the player prepares in the background meanwhile is no play, and keeps its own clock).
                if (clip_clock_ == nullptr) {
                  clip_clock_ = new ManualFrameClock;
                  Get<ClipPlayer>(form4, "An1")->SetFrameClock(clip_clock_);
                }
                steps(form4);
              });
          if (back) {
            back(form2);
          }
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
}

void DrillWindowTest::InDrillAfterAWrongAnswer(ClipWatch& watch,
                                               const std::function<void(const ClipDrill&)>& steps) {
  InDrillAfterAWrongAnswer({}, watch, steps);
}

void DrillWindowTest::InDrillAfterAWrongAnswer(const ClipDrillOpening& opening, ClipWatch& watch,
                                               const std::function<void(const ClipDrill&)>& steps) {
  const std::function<void(QWidget&)> defaults = [](QWidget&) {};
  InDrill(opening.settings ? opening.settings : defaults, QStringLiteral("Оля"), [&](QWidget& form4) {
    auto* answer_box = Get<QLineEdit>(form4, "Edit1");
    QTRY_VERIFY(answer_box->hasFocus());
    const ClipDrill drill{form4, answer_box, Get<ClipPlayer>(form4, "An1"), Text(form4, "Label1")};
    if (opening.before_the_answer) {
      opening.before_the_answer(drill);
      // A failed check returns from that function alone; what follows would build on what it found wrong.
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    watch.Watch(*drill.player);
    AnswerWrong(drill.answer_box, State());
    steps(drill);
  });
}

}  // namespace cifrolad::test
