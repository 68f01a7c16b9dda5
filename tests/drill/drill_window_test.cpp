#include "tests/drill/drill_window_test.h"

#include "drill/clip/clip_module.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "tests/drill/drill_steps.h"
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
  ProgramTest::init();
  // As a pupil would, every test starts from the main window on screen and active.
  QVERIFY(QTest::qWaitForWindowActive(&program_->Main()));
}

void DrillWindowTest::InSettings(const std::function<void(QWidget&)>& steps) {
  RunInModal(program_->Main().findChild<QAction*>(QStringLiteral("N1")), QStringLiteral("Form1"), steps);
  QVERIFY(!FindWindow(QStringLiteral("Form1"))->isVisible());
}

void DrillWindowTest::InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
                              const std::function<void(QWidget&)>& steps) {
  InSettings([&](QWidget& form1) {
    settings(form1);
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* edit = Get<QLineEdit>(form2, "Edit1");
          Type(edit, name);
          Within(
              "Form4", [&] { Enter(edit); }, steps);
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
}

}  // namespace cifrolad::test
