// The result window: the counts and the mark of a drill, and a whole run from the menu and back.
#include "common/look/radio_group.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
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

}  // namespace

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
  QTest::newRow("12 right, no errors") << 12 << 0 << "5" << 0.0;
  QTest::newRow("12 right, 6 errors (50 %)") << 12 << 6 << "4" << 50.0;
  QTest::newRow("12 right, 7 errors (58 %)") << 12 << 7 << "3" << 700.0 / 12;
  QTest::newRow("12 right, 9 errors (75 %)") << 12 << 9 << "2" << 75.0;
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
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            for (int i = 0; i < errors; ++i) {
              Type(edit1, RealToText(State().ExpectedResult + 1, kSeparator));
              Enter(edit1);
            }
            for (int i = 0; i < solved; ++i) {
              Type(edit1, RealToText(State().ExpectedResult, kSeparator));
              Enter(edit1);
            }
            State().ErrorPercent = -1;
            Within(
                "Form5", [&] { Click(form4, "BitBtn1"); },
                [&](QWidget& form5) {
                  result_shown = true;
                  QCOMPARE(Text(form5, "Label8"), QStringLiteral("Оля"));
                  QCOMPARE(Text(form5, "Label4"), QString::number(solved));
                  QCOMPARE(Text(form5, "Label7"), QString::number(errors));
                  QCOMPARE(Text(form5, "Label10"), mark);
                  QCOMPARE(State().ErrorPercent, percent);
                  const QStringList problems = LayoutProblems(&form5, Controls::All);
                  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
                  Click(form5, "BitBtn1");
                });
          });
  QVERIFY(result_shown);
  QVERIFY(answerer_->Texts().isEmpty());
}

// One pupil's whole way: the menu, the settings, the name, a drill, the result, back in the name window
// with an empty box, a second drill with the same settings, "Отмена" back to reset settings.
void TestResultWindow::fullRun() {
  test::MessageAnswerer& answerer = *answerer_;
  const auto expect_sound_layout = [](const QWidget& window, Controls which = Controls::All) {
    const QStringList problems = LayoutProblems(&window, which);
    QVERIFY2(problems.isEmpty(), qPrintable(window.objectName() + u'\n' + problems.join(u'\n')));
  };
  const QString long_name = QStringLiteral(" Анастасия-Мария");
  QString last_clock;
  int runs = 0;
  InSettings([&](QWidget& form1) {
    expect_sound_layout(form1);
    ChooseItem(form1, "RG1", 1);
    ChooseItem(form1, "RG3", 1);
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          QVERIFY(!form1.isVisible());
          expect_sound_layout(form2);
          auto* name_box = Get<QLineEdit>(form2, "Edit1");
          Type(name_box, long_name);
          Within(
              "Form4", [&] { Enter(name_box); },
              [&](QWidget& form4) {
                ++runs;
                QVERIFY(!form2.isVisible());
                auto* edit1 = Get<QLineEdit>(form4, "Edit1");
                const QString example = Text(form4, "Label1");
                QVERIFY2(example.contains(u'-'), qPrintable(example));
                QCOMPARE(State().MaxFirst, 100);
                Type(edit1, RealToText(State().ExpectedResult, kSeparator));
                Enter(edit1);
                Type(edit1, RealToText(State().ExpectedResult + 1, kSeparator));
                Enter(edit1);
                static_cast<DrillWindow&>(form4).OnClockTick();
                last_clock = Text(form4, "Label3");
                QCOMPARE(last_clock, QStringLiteral("00:00:01"));
                // Only the controls on show: the clip player, hidden now, lies over the answer box
                // by design while it plays (wrongAnswerPlaysClip).
                expect_sound_layout(form4, Controls::Visible);
                Within(
                    "Form5", [&] { Click(form4, "BitBtn1"); },
                    [&](QWidget& form5) {
                      QVERIFY(form4.isVisible());
                      QCOMPARE(Text(form5, "Label8"), long_name);
                      QCOMPARE(Text(form5, "Label2"), QStringLiteral("00:00:01"));
                      QCOMPARE(Text(form5, "Label4"), QStringLiteral("1"));
                      QCOMPARE(Text(form5, "Label7"), QStringLiteral("1"));
                      QCOMPARE(Text(form5, "Label10"), QStringLiteral("2"));
                      expect_sound_layout(form5);
                      Click(form5, "BitBtn1");
                    });
              });
          // Back in the name window after the result, with an empty box.
          QVERIFY(form2.isVisible());
          QVERIFY(!FindWindow(QStringLiteral("Form4"))->isVisible());
          QVERIFY(!FindWindow(QStringLiteral("Form5"))->isVisible());
          QCOMPARE(name_box->text(), QString());
          QTRY_VERIFY(name_box->hasFocus());

          // A second drill: the same settings, without "Решать!"; the clock shows the last drill's time
          // until its first tick.
          Type(name_box, QStringLiteral("Петя"));
          Within(
              "Form4", [&] { Enter(name_box); },
              [&](QWidget& form4) {
                ++runs;
                QVERIFY2(Text(form4, "Label1").contains(u'-'), qPrintable(Text(form4, "Label1")));
                QCOMPARE(State().MaxFirst, 100);
                QCOMPARE(State().SolvedCount, 0);
                QCOMPARE(Text(form4, "Label3"), last_clock);
                form4.close();
              });
          QVERIFY(form2.isVisible());
          Click(form2, "BitBtn2");
          QVERIFY(!form2.isVisible());
          QVERIFY(form1.isVisible());
        });
    QVERIFY(form1.isVisible());
    QCOMPARE(Get<RadioGroup>(form1, "RG1")->ItemIndex(), 0);
    QCOMPARE(Get<RadioGroup>(form1, "RG3")->ItemIndex(), 0);
    QCOMPARE(State().Operation, ArithmeticOperation::Add);
    Click(form1, "BitBtn2");
  });
  QCOMPARE(runs, 2);
  QVERIFY(answerer.Texts().isEmpty());
  QVERIFY(program_->Main().isVisible());
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestResultWindow>(argc, argv);
}

#include "test_result_window.moc"
