// The result window: the counts and the mark of a drill, and a whole run from the menu and back.
#include "common/look/radio_group.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/drill/drill_steps.h"
#include "tests/drill/drill_window_test.h"
#include "tests/support/layout_check.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/window_steps.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace cifrolad {
namespace {

using test::ChooseItem;
using test::Click;
using test::Controls;
using test::Enter;
using test::FindWindow;
using test::Get;
using test::kSeparator;
using test::LayoutProblems;
using test::Text;
using test::Type;
using test::Within;

namespace settings_names = settings_window_names;
namespace pupil_name_names = pupil_name_window_names;
namespace drill_names = drill_window_names;
namespace result_names = result_window_names;

}  // namespace

// Checks how the answers given in a drill become counts, a mark and an error percentage, then
// walks through two drills in a row and back to the menu. Both tests work out their answers from
// State().ExpectedResult, type them into the real answer box and compare the windows with the same
// shared record. The checks sit in callbacks run while each window is open, so a flag or a counter
// outside them proves that the callbacks ran. Windows are left from the innermost outwards, and
// the full run also checks which of them are visible at each step.
class TestResultWindow : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void result_data();
  void result();
  void fullRun();
};

void TestResultWindow::result_data() {
  QTest::addColumn<int>("solved");
  QTest::addColumn<int>("errors");
  QTest::addColumn<QString>("mark");
  // The error percentage the record keeps; -1: none computed, the record's value stays.
  QTest::addColumn<double>("percent");
  // The percentage is errors against right answers, not against all answers: 6 errors with 12
  // right give 6 / 12 = 50 %, not 6 / 18.
  QTest::newRow("12 right, no errors") << 12 << 0 << "5" << 0.0;
  QTest::newRow("12 right, 6 errors (50 %)") << 12 << 6 << "4" << 50.0;
  // The value is kept unrounded: 100 * 7 / 12 is 58.33..., and the 58 in the row's name is only
  // for reading. Writing 700.0 keeps the division from being an integer one.
  QTest::newRow("12 right, 7 errors (58 %)") << 12 << 7 << "3" << 700.0 / 12;
  QTest::newRow("12 right, 9 errors (75 %)") << 12 << 9 << "2" << 75.0;
  // With no right answers there is nothing to divide by, so no percentage is expected and the mark
  // is "2", whether there were 0 errors or 3.
  QTest::newRow("Закончить with no answer") << 0 << 0 << "2" << -1.0;
  QTest::newRow("only errors") << 0 << 3 << "2" << -1.0;
}

// Answers typed into the drill, then "Закончить": the result shows the counts and the mark.
void TestResultWindow::result() {
  QFETCH(int, solved);
  QFETCH(int, errors);
  QFETCH(QString, mark);
  QFETCH(double, percent);
  bool result_shown = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& drill) {
            auto* answer_box = Get<QLineEdit>(drill, drill_names::kAnswerBox);
            for (int i = 0; i < errors; ++i) {
              // The expected result is read afresh on each pass, so the loop holds whether or not
              // the example has changed. One more than it is wrong for any example.
              Type(answer_box, RealToText(State().ExpectedResult + 1, kSeparator));
              Enter(answer_box);
            }
            for (int i = 0; i < solved; ++i) {
              Type(answer_box, RealToText(State().ExpectedResult, kSeparator));
              Enter(answer_box);
            }
            // No real percentage is negative, so -1 marks an untouched value. It is set after the
            // last answer and before the finish button, so any other value found later was written
            // on finishing.
            State().ErrorPercent = -1;
            Within(
                result_names::kWindow, [&] { Click(drill, drill_names::kFinishButton); },
                [&](QWidget& result_window) {
                  result_shown = true;
                  QCOMPARE(Text(result_window, result_names::kNameLabel), QStringLiteral("Оля"));
                  QCOMPARE(Text(result_window, result_names::kSolvedLabel), QString::number(solved));
                  QCOMPARE(Text(result_window, result_names::kErrorsLabel), QString::number(errors));
                  QCOMPARE(Text(result_window, result_names::kMarkLabel), mark);
                  // QCOMPARE allows doubles a tiny relative difference, which suits 700.0 / 12;
                  // against 0.0 it accepts only zero.
                  QCOMPARE(State().ErrorPercent, percent);
                  const QStringList problems = LayoutProblems(&result_window, Controls::All);
                  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
                  Click(result_window, result_names::kExitButton);
                });
          });
  // A failed check returns only from its own callback, and a callback that never runs checks
  // nothing, so the outer function needs this proof.
  QVERIFY(result_shown);
  QVERIFY(answerer_->Texts().isEmpty());
}

// One pupil's whole way: the menu, the settings, the name, a drill, the result, back in the name window
// with an empty box, a second drill with the same settings, "Отмена" back to reset settings.
void TestResultWindow::fullRun() {
  test::MessageAnswerer& answerer = *answerer_;
  // A failure here returns from this lambda alone: it is recorded, but the calling step goes on.
  // The window's object name heads the message because several windows share the check.
  const auto expect_sound_layout = [](const QWidget& window, Controls which = Controls::All) {
    const QStringList problems = LayoutProblems(&window, which);
    QVERIFY2(problems.isEmpty(), qPrintable(window.objectName() + u'\n' + problems.join(u'\n')));
  };
  // The leading space and the hyphen must reach the result window unchanged.
  const QString long_name = QStringLiteral(" Анастасия-Мария");
  // Declared outside the callbacks because the second drill compares its clock with the time left
  // by the first.
  QString last_clock;
  int runs = 0;
  InSettings([&](QWidget& settings) {
    expect_sound_layout(settings);
    // Item 1 is chosen in both groups because the reset at the end is to item 0; leaving the
    // groups at 0 would make that check prove nothing.
    ChooseItem(settings, settings_names::kLevelGroup, 1);
    ChooseItem(settings, settings_names::kOperationGroup, 1);
    Within(
        pupil_name_names::kWindow, [&] { Click(settings, settings_names::kSolveButton); },
        [&](QWidget& pupil_name) {
          QVERIFY(!settings.isVisible());
          expect_sound_layout(pupil_name);
          auto* name_box = Get<QLineEdit>(pupil_name, pupil_name_names::kNameBox);
          Type(name_box, long_name);
          Within(
              drill_names::kWindow, [&] { Enter(name_box); },
              [&](QWidget& drill) {
                ++runs;
                QVERIFY(!pupil_name.isVisible());
                auto* answer_box = Get<QLineEdit>(drill, drill_names::kAnswerBox);
                const QString example = Text(drill, drill_names::kExampleLabel);
                // The minus sign shows that the chosen operation reached the drill, and the limit
                // of 100 below shows that the level did.
                QVERIFY2(example.contains(u'-'), qPrintable(example));
                QCOMPARE(State().MaxFirst, 100);
                Type(answer_box, RealToText(State().ExpectedResult, kSeparator));
                Enter(answer_box);
                Type(answer_box, RealToText(State().ExpectedResult + 1, kSeparator));
                Enter(answer_box);
                // Calling the tick directly moves the clock to 00:00:01 without waiting a second.
                // The cast is unchecked and relies on the window opened under this name being a
                // DrillWindow.
                static_cast<DrillWindow&>(drill).OnClockTick();
                last_clock = Text(drill, drill_names::kClockLabel);
                QCOMPARE(last_clock, QStringLiteral("00:00:01"));
                // Only the controls on show: the clip player, hidden now, lies over the answer box
                // by design while it plays (wrongAnswerPlaysClip).
                expect_sound_layout(drill, Controls::Visible);
                Within(
                    result_names::kWindow, [&] { Click(drill, drill_names::kFinishButton); },
                    [&](QWidget& result_window) {
                      // Unlike the settings and name windows, which hide when the next one opens,
                      // the drill stays on show behind its result.
                      QVERIFY(drill.isVisible());
                      QCOMPARE(Text(result_window, result_names::kNameLabel), long_name);
                      QCOMPARE(Text(result_window, result_names::kTimeLabel), QStringLiteral("00:00:01"));
                      QCOMPARE(Text(result_window, result_names::kSolvedLabel), QStringLiteral("1"));
                      QCOMPARE(Text(result_window, result_names::kErrorsLabel), QStringLiteral("1"));
                      // One error against one right answer is 100 %, hence the lowest mark used in
                      // these tests.
                      QCOMPARE(Text(result_window, result_names::kMarkLabel), QStringLiteral("2"));
                      expect_sound_layout(result_window);
                      Click(result_window, result_names::kExitButton);
                    });
              });
          // Back in the name window after the result, with an empty box.
          QVERIFY(pupil_name.isVisible());
          // Both windows are looked up by name after they were left, so they must still exist and
          // merely be hidden.
          QVERIFY(!FindWindow(QString::fromUtf8(drill_names::kWindow))->isVisible());
          QVERIFY(!FindWindow(QString::fromUtf8(result_names::kWindow))->isVisible());
          QCOMPARE(name_box->text(), QString());
          QTRY_VERIFY(name_box->hasFocus());

          // A second drill: the same settings, without "Решать!"; the clock shows the last drill's time
          // until its first tick.
          Type(name_box, QStringLiteral("Петя"));
          Within(
              drill_names::kWindow, [&] { Enter(name_box); },
              [&](QWidget& drill) {
                ++runs;
                QVERIFY2(Text(drill, drill_names::kExampleLabel).contains(u'-'),
                         qPrintable(Text(drill, drill_names::kExampleLabel)));
                QCOMPARE(State().MaxFirst, 100);
                // The first drill ended with one right answer, so a zero here shows that the count
                // starts anew.
                QCOMPARE(State().SolvedCount, 0);
                QCOMPARE(Text(drill, drill_names::kClockLabel), last_clock);
                // Closing the drill without finishing it must lead back to the name window too,
                // with no result window in between.
                drill.close();
              });
          QVERIFY(pupil_name.isVisible());
          Click(pupil_name, pupil_name_names::kCancelButton);
          QVERIFY(!pupil_name.isVisible());
          QVERIFY(settings.isVisible());
        });
    QVERIFY(settings.isVisible());
    // Cancelling the name window puts both groups back from 1 to 0. The operation in State() is
    // checked as well, so that the record agrees with what the window shows.
    QCOMPARE(Get<RadioGroup>(settings, settings_names::kLevelGroup)->ItemIndex(), 0);
    QCOMPARE(Get<RadioGroup>(settings, settings_names::kOperationGroup)->ItemIndex(), 0);
    QCOMPARE(State().Operation, ArithmeticOperation::Add);
    Click(settings, settings_names::kExitButton);
  });
  // Counts the drill callbacks entered, so neither drill can have been skipped unnoticed.
  QCOMPARE(runs, 2);
  QVERIFY(answerer.Texts().isEmpty());
  QVERIFY(program_->Main().isVisible());
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  // Set before RunTests starts Qt, so that the numbers typed and shown in these tests follow one
  // locale whatever the machine uses.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestResultWindow>(argc, argv);
}

#include "test_result_window.moc"
