#include "tests/drill/drill_window_test.h"

#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/settings_window.h"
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

namespace {

namespace settings_names = settings_window_names;
namespace pupil_name_names = pupil_name_window_names;
namespace drill_names = drill_window_names;

}  // namespace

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
  RunInModal(program_->Main().findChild<QAction*>(QString::fromUtf8(main_window_names::kDrillCommand)),
             QString::fromUtf8(settings_names::kWindow), steps);
  QVERIFY(!FindWindow(QString::fromUtf8(settings_names::kWindow))->isVisible());
}

void DrillWindowTest::InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
                              const std::function<void(QWidget&)>& steps,
                              const std::function<void(QWidget&)>& back) {
  InSettings([&](QWidget& settings_window) {
    settings(settings_window);
    Within(
        pupil_name_names::kWindow, [&] { Click(settings_window, settings_names::kSolveButton); },
        [&](QWidget& pupil_name) {
          auto* name_box = Get<QLineEdit>(pupil_name, pupil_name_names::kNameBox);
          Type(name_box, name);
          Within(
              drill_names::kWindow, [&] { Enter(name_box); },
              [&](QWidget& drill) {
                // The player is made with the window, at its first showing, and kept for the program's
                // life: one clock serves every drill of a test. No clip plays before the steps (what
                // the player prepares in the background meanwhile is no play, and keeps its own clock).
                if (clip_clock_ == nullptr) {
                  clip_clock_ = new ManualFrameClock;
                  Get<ClipPlayer>(drill, drill_names::kClipPlayer)->SetFrameClock(clip_clock_);
                }
                steps(drill);
              });
          if (back) {
            back(pupil_name);
          }
          Click(pupil_name, pupil_name_names::kCancelButton);
        });
    Click(settings_window, settings_names::kExitButton);
  });
}

void DrillWindowTest::InDrillAfterAWrongAnswer(ClipWatch& watch,
                                               const std::function<void(const ClipDrill&)>& steps) {
  InDrillAfterAWrongAnswer({}, watch, steps);
}

void DrillWindowTest::InDrillAfterAWrongAnswer(const ClipDrillOpening& opening, ClipWatch& watch,
                                               const std::function<void(const ClipDrill&)>& steps) {
  const std::function<void(QWidget&)> defaults = [](QWidget&) {};
  InDrill(opening.settings ? opening.settings : defaults, QStringLiteral("Оля"), [&](QWidget& drill_window) {
    auto* answer_box = Get<QLineEdit>(drill_window, drill_names::kAnswerBox);
    QTRY_VERIFY(answer_box->hasFocus());
    const ClipDrill drill{drill_window, answer_box, Get<ClipPlayer>(drill_window, drill_names::kClipPlayer),
                          Text(drill_window, drill_names::kExampleLabel)};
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
