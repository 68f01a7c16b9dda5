// The pupil-name window: which names start the drill, and a pasted flood.
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "shell/startup.h"
#include "tests/drill/drill_steps.h"
#include "tests/drill/drill_window_test.h"
#include "tests/drill/intercept.h"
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

namespace cifrolad {
namespace {

using test::Click;
using test::Enter;
using test::Get;
using test::Intercept;
using test::Type;
using test::Within;

namespace settings_names = settings_window_names;
namespace pupil_name_names = pupil_name_window_names;
namespace drill_names = drill_window_names;
namespace result_names = result_window_names;

}  // namespace

// Drives the name window through its own controls, starting from the solve button of the settings
// window, and checks both what the window shows and what lands in State(). The steps nest:
// InSettings hands over the settings window, and Within performs an action that opens a window,
// then runs its callback on it. Each callback ends by pressing a button that leaves its window, so
// the innermost window goes first. One test only counts openings of the drill window, while the
// other goes through the drill and the result window.
class TestPupilNameWindow : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void pupilName_data();
  void pupilName();
  void pastedFloodCutToALongName();
};

void TestPupilNameWindow::pupilName_data() {
  QTest::addColumn<QString>("name");
  // Each way of confirming gets one refused and one accepted name, so the button and Enter are
  // held to the same rule.
  QTest::addColumn<bool>("by_enter");
  QTest::addColumn<bool>("starts");
  QTest::newRow("empty, by the button") << "" << false << false;
  QTest::newRow("spaces only, by Enter") << "   " << true << false;
  QTest::newRow("a name, by Enter") << "Вася" << true << true;
  // The name is later compared with State().PupilName untrimmed, so the spaces around "Вася" must
  // survive. Trimming may decide whether a name is blank, but not what is stored.
  QTest::newRow("a name with spaces around, by the button") << " Вася " << false << true;
}

// A name of nothing but spaces is refused and stays in the box; any other starts the drill as typed.
void TestPupilNameWindow::pupilName() {
  QFETCH(QString, name);
  QFETCH(bool, by_enter);
  QFETCH(bool, starts);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& settings) {
    Within(
        pupil_name_names::kWindow, [&] { Click(settings, settings_names::kSolveButton); },
        [&](QWidget& pupil_name) {
          auto* name_box = Get<QLineEdit>(pupil_name, pupil_name_names::kNameBox);
          // Focus arrives through events, so the check keeps the event loop running until the box
          // has it.
          QTRY_VERIFY(name_box->hasFocus());
          Type(name_box, name);
          // A marker value tells a record left alone from one overwritten with an empty or blank
          // name.
          State().PupilName = QStringLiteral("before");
          // Set up before the confirming action, so that an opening during that very call is
          // counted.
          const Intercept drill_window(drill_names::kWindow);
          if (by_enter) {
            Enter(name_box);
          } else {
            Click(pupil_name, pupil_name_names::kContinueButton);
          }
          // An exact count also catches one confirmation starting the drill twice.
          QCOMPARE(drill_window.Count(), starts ? 1 : 0);
          QVERIFY(pupil_name.isVisible());
          QTRY_VERIFY(name_box->hasFocus());
          if (starts) {
            QVERIFY(answerer.Texts().isEmpty());
            QCOMPARE(State().PupilName, name);
            // The drill window closed shows the name window again, with an empty box.
            QCOMPARE(name_box->text(), QString());
          } else {
            // Comparing whole lists demands exactly one message with this text, so a repeated
            // warning fails too.
            QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Введите имя")});
            QCOMPARE(State().PupilName, QStringLiteral("before"));
            QCOMPARE(name_box->text(), name);
          }
          Click(pupil_name, pupil_name_names::kCancelButton);
        });
    Click(settings, settings_names::kExitButton);
  });
}

// Any name a pupil types is kept whole, however long; a flood pasted by mistake is cut to a thousand
// characters, so the name box and the result window never lay out megabytes of text.
void TestPupilNameWindow::pastedFloodCutToALongName() {
  const QString long_name = QString(120, u'Я');
  const QString flood = QString(10 * 1024 * 1024, u'ы');
  // Set only inside the drill callback and checked at the very end, so the test cannot pass
  // without the drill having opened.
  bool named = false;
  InSettings([&](QWidget& settings) {
    Within(
        pupil_name_names::kWindow, [&] { Click(settings, settings_names::kSolveButton); },
        [&](QWidget& pupil_name) {
          auto* name_box = Get<QLineEdit>(pupil_name, pupil_name_names::kNameBox);
          // insert() adds the whole string as one edit, as a paste does, and obeys the length
          // limit of the box.
          name_box->insert(long_name);
          QCOMPARE(name_box->text(), long_name);
          // Without this the 120 letters would stay, leaving room for only 880 of the flood, and
          // the comparison with its first 1000 would fail.
          name_box->clear();
          name_box->insert(flood);
          QCOMPARE(name_box->text(), flood.left(1000));
          Within(
              drill_names::kWindow, [&] { Enter(name_box); },
              [&](QWidget& drill) {
                QCOMPARE(State().PupilName, flood.left(1000));
                named = true;
                // Finishing the drill, not just closing it, makes the result window open with the
                // name of 1000 characters.
                Within(
                    result_names::kWindow, [&] { Click(drill, drill_names::kFinishButton); },
                    [](QWidget& result) { Click(result, result_names::kExitButton); });
              });
          Click(pupil_name, pupil_name_names::kCancelButton);
        });
    Click(settings, settings_names::kExitButton);
  });
  QVERIFY(named);
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  // Must come before RunTests, because Qt takes the system locale from the environment. LC_ALL
  // overrides LANG and the other LC_ variables.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestPupilNameWindow>(argc, argv);
}

#include "test_pupil_name_window.moc"
