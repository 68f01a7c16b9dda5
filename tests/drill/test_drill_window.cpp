// The drill window «Решение примеров»: answers through the real box, the example's line, the clock and
// the end of the time, and closing it.
#include "common/window/message_box.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "shell/startup.h"
#include "tests/drill/drill_steps.h"
#include "tests/drill/drill_window_test.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace cifrolad {
namespace {

using test::ChooseItem;
using test::Click;
using test::ClickIndicator;
using test::Enter;
using test::FindWindow;
using test::Get;
using test::kSeparator;
using test::Retype;
using test::Text;
using test::Type;
using test::Within;

namespace settings_names = settings_window_names;
namespace pupil_name_names = pupil_name_window_names;
namespace drill_names = drill_window_names;
namespace result_names = result_window_names;

}  // namespace

class TestDrillWindow : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void answers_data();
  void answers();
  void exampleEndsWhereAnswerBegins_data();
  void exampleEndsWhereAnswerBegins();
  void clock_data();
  void clock();
  void timeUpWaitsForOpenMessage();
  void closingDrillWindowStopsClock();
};

void TestDrillWindow::answers_data() {
  // %1 stands for the right answer, %2 for a wrong one.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("in_box");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("solved");
  QTest::addColumn<int>("errors");
  QTest::newRow("right") << "%1"
                         << "%1"
                         << "" << 1 << 0;
  QTest::newRow("right, with zeros after the separator") << "%1,00"
                                                         << "%1,00"
                                                         << "" << 1 << 0;
  QTest::newRow("right, with a point typed") << "%1.0"
                                             << "%1,0"
                                             << "" << 1 << 0;
  QTest::newRow("wrong") << "%2"
                         << "%2"
                         << "" << 0 << 1;
  QTest::newRow("comma typed twice") << "1,,5"
                                     << "1,5"
                                     << "" << 0 << 1;
  QTest::newRow("a point after a comma") << "1,.5"
                                         << "1,5"
                                         << "" << 0 << 1;
  QTest::newRow("letters") << "seven"
                           << "seven"
                           << "Введите число" << 0 << 0;
  QTest::newRow("nothing") << ""
                           << ""
                           << "Введите число" << 0 << 0;
}

// Each answer through the real box: right brings the next example, wrong keeps it and empties the box,
// anything but a number keeps the text for correction.
void TestDrillWindow::answers() {
  QFETCH(QString, typed);
  QFETCH(QString, in_box);
  QFETCH(QString, message);
  QFETCH(int, solved);
  QFETCH(int, errors);
  test::MessageAnswerer& answerer = *answerer_;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& drill_window) {
            auto* answer_box = Get<QLineEdit>(drill_window, drill_names::kAnswerBox);
            QTRY_VERIFY(answer_box->hasFocus());
            QCOMPARE(answer_box->text(), QString());
            const QString example = Text(drill_window, drill_names::kExampleLabel);
            QCOMPARE(example, ExampleText(State(), kSeparator));
            const QString right = RealToText(State().ExpectedResult, kSeparator);
            const QString wrong = RealToText(State().ExpectedResult + 1, kSeparator);
            const auto fill = [&](QString text) {
              return text.replace(QLatin1String("%1"), right).replace(QLatin1String("%2"), wrong);
            };
            Type(answer_box, fill(typed));
            QCOMPARE(answer_box->text(), fill(in_box));
            Enter(answer_box);
            QCOMPARE(answerer.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
            QCOMPARE(State().SolvedCount, solved);
            QCOMPARE(State().ErrorCount, errors);
            QCOMPARE(answer_box->text(), message.isEmpty() ? QString() : fill(in_box));
            QVERIFY(answer_box->isVisible());
            QTRY_VERIFY(answer_box->hasFocus());
            QCOMPARE(Text(drill_window, drill_names::kExampleLabel), ExampleText(State(), kSeparator));
            if (solved == 0) {
              QCOMPARE(Text(drill_window, drill_names::kExampleLabel), example);
            }
          });
  QCOMPARE(answerer.Texts().size(), message.isEmpty() ? 0 : 1);
}

void TestDrillWindow::exampleEndsWhereAnswerBegins_data() {
  QTest::addColumn<QString>("fixed");
  QTest::newRow("drawn numbers") << "";
  QTest::newRow("a long fixed number") << "123456789012345";
}

// The example and the typed answer read as one line: the example's text ends where the answer box
// begins, however long the example is.
void TestDrillWindow::exampleEndsWhereAnswerBegins() {
  QFETCH(QString, fixed);
  InDrill(
      [&](QWidget& settings_window) {
        if (!fixed.isEmpty()) {
          ChooseItem(settings_window, settings_names::kOperandGroup, 1);
          Retype(Get<QLineEdit>(settings_window, settings_names::kFixedOperandBox), fixed);
        }
      },
      QStringLiteral("Оля"),
      [&](QWidget& drill_window) {
        auto* example_label = Get<QLabel>(drill_window, drill_names::kExampleLabel);
        auto* answer_box = Get<QLineEdit>(drill_window, drill_names::kAnswerBox);
        QVERIFY(example_label->text().endsWith(u'='));
        QVERIFY(example_label->alignment() & Qt::AlignRight);
        QCOMPARE(example_label->geometry().right() + 1, answer_box->x());
        QVERIFY(example_label->width() >= example_label->sizeHint().width());
        QVERIFY(example_label->x() >= 0);
      });
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestDrillWindow::clock_data() {
  QTest::addColumn<QString>("limit");  // typed into the time box; empty: no limit
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QStringList>("shown");  // the clock after each tick that does not end the drill
  QTest::addColumn<QString>("result");     // the time in the result window
  QTest::addColumn<bool>("time_up");
  QTest::newRow("no limit, Закончить after 3 s")
      << "" << 3 << QStringList{"00:00:01", "00:00:02", "00:00:03"} << "00:00:03" << false;
  QTest::newRow("5 s, time up") << "000005" << 5
                                << QStringList{"00:00:04", "00:00:03", "00:00:02", "00:00:01"} << "00:00:05"
                                << true;
  QTest::newRow("5 s, Закончить after 3 s")
      << "000005" << 3 << QStringList{"00:00:04", "00:00:03", "00:00:02"} << "00:00:03" << false;
  QTest::newRow("limit ticked but left at 0") << "000000" << 1 << QStringList{} << "00:00:00" << true;
  QStringList minute;
  for (int left = 59; left >= 1; --left) {
    minute << TimeToText(left);
  }
  QTest::newRow("one minute, time up") << "000100" << 60 << minute << "00:01:00" << true;
}

// The clock counts up, or down from the limit; the end of the time stops it before "Время истекло" and
// reports the whole limit.
void TestDrillWindow::clock() {
  QFETCH(QString, limit);
  QFETCH(int, ticks);
  QFETCH(QStringList, shown);
  QFETCH(QString, result);
  QFETCH(bool, time_up);
  test::MessageAnswerer& answerer = *answerer_;
  QStringList messages_before_result;
  bool clock_stopped_for_result = false;
  bool result_shown = false;
  const auto settings = [&](QWidget& settings_window) {
    if (!limit.isEmpty()) {
      ClickIndicator(Get<QCheckBox>(settings_window, settings_names::kTimeLimitedBox));
      Retype(Get<QLineEdit>(settings_window, settings_names::kTimeLimitBox), limit);
    }
  };
  InDrill(settings, QStringLiteral("Оля"), [&](QWidget& drill_window) {
    auto& drill = static_cast<DrillWindow&>(drill_window);
    auto* timer = Get<QTimer>(drill_window, drill_names::kClock);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QStringList seen;
    bool finished_by_button = false;
    Within(
        result_names::kWindow,
        [&] {
          for (int tick = 0; tick < ticks && drill_window.isVisible(); ++tick) {
            drill.OnClockTick();
            if (drill_window.isVisible()) {
              seen << Text(drill_window, drill_names::kClockLabel);
            }
          }
          if (drill_window.isVisible()) {
            finished_by_button = true;
            Click(drill_window, drill_names::kFinishButton);
          }
        },
        [&](QWidget& result_window) {
          result_shown = true;
          messages_before_result = answerer.Texts();
          clock_stopped_for_result = !timer->isActive();
          QCOMPARE(Text(result_window, result_names::kTimeLabel), result);
          Click(result_window, result_names::kExitButton);
        });
    QCOMPARE(seen, shown);
    QCOMPARE(finished_by_button, !time_up);
  });
  QVERIFY(result_shown);
  QVERIFY(clock_stopped_for_result);
  QCOMPARE(messages_before_result, time_up ? QStringList{QStringLiteral("Время истекло")} : QStringList{});
  QCOMPARE(answerer.Texts(), messages_before_result);
}

// The time runs out while "Введите число" is open: the end waits until the pupil has closed that box,
// so no message or result is stacked over it.
void TestDrillWindow::timeUpWaitsForOpenMessage() {
  QStringList messages;
  QString result_time;
  const auto settings = [](QWidget& settings_window) {
    ClickIndicator(Get<QCheckBox>(settings_window, settings_names::kTimeLimitedBox));
    Retype(Get<QLineEdit>(settings_window, settings_names::kTimeLimitBox), QStringLiteral("000001"));
  };
  InDrill(settings, QStringLiteral("Оля"), [&](QWidget& drill_window) {
    auto& drill = static_cast<DrillWindow&>(drill_window);
    auto* timer = Get<QTimer>(drill_window, drill_names::kClock);
    // The boxes are answered here rather than by the answerer, so that the last second can tick while
    // "Введите число" waits for the pupil.
    answerer_.reset();
    SetMessageAnswer([&](const QMessageBox& box) {
      messages << box.text();
      if (messages.size() > 1) {
        return;
      }
      drill.OnClockTick();
      QVERIFY(!timer->isActive());
      // Nothing is stacked over the open box: no second message, no result.
      QCOMPARE(messages.size(), 1);
      QVERIFY(result_time.isEmpty());
      QVERIFY(drill_window.isVisible());
      QCOMPARE(QApplication::activeModalWidget(), &drill_window);
    });
    const auto answer_as_before =
        qScopeGuard([this] { answerer_ = std::make_unique<test::MessageAnswerer>(); });
    auto* answer_box = Get<QLineEdit>(drill_window, drill_names::kAnswerBox);
    Type(answer_box, QStringLiteral("seven"));
    Within(
        result_names::kWindow, [&] { Enter(answer_box); },
        [&](QWidget& result_window) {
          result_time = Text(result_window, result_names::kTimeLabel);
          Click(result_window, result_names::kExitButton);
        });
    QVERIFY(!drill_window.isVisible());
  });
  QCOMPARE(messages, (QStringList{QStringLiteral("Введите число"), QStringLiteral("Время истекло")}));
  QCOMPARE(result_time, QStringLiteral("00:00:01"));
  QVERIFY(answerer_->Texts().isEmpty());
}

// Closed by its close button with a limit running: back in the name window, and the clock never ticks
// again.
void TestDrillWindow::closingDrillWindowStopsClock() {
  test::MessageAnswerer& answerer = *answerer_;
  QTimer* timer = nullptr;
  const auto settings = [](QWidget& settings_window) {
    ClickIndicator(Get<QCheckBox>(settings_window, settings_names::kTimeLimitedBox));
    Retype(Get<QLineEdit>(settings_window, settings_names::kTimeLimitBox), QStringLiteral("000003"));
  };
  InDrill(
      settings, QStringLiteral("Оля"),
      [&](QWidget& drill_window) {
        timer = Get<QTimer>(drill_window, drill_names::kClock);
        static_cast<DrillWindow&>(drill_window).OnClockTick();
        QCOMPARE(Text(drill_window, drill_names::kClockLabel), QStringLiteral("00:00:02"));
        drill_window.close();
      },
      [&](QWidget& pupil_name) {
        QVERIFY(pupil_name.isVisible());
        QVERIFY(!FindWindow(QString::fromUtf8(drill_names::kWindow))->isVisible());
        QVERIFY(!FindWindow(QString::fromUtf8(result_names::kWindow))->isVisible());
        QVERIFY(timer != nullptr && !timer->isActive());
        QCOMPARE(Get<QLineEdit>(pupil_name, pupil_name_names::kNameBox)->text(), QString());
        // A tick that somehow still came is not one.
        auto* drill_window = static_cast<DrillWindow*>(FindWindow(QString::fromUtf8(drill_names::kWindow)));
        for (int tick = 0; tick < 3; ++tick) {
          drill_window->OnClockTick();
        }
        QCOMPARE(Text(*drill_window, drill_names::kClockLabel), QStringLiteral("00:00:02"));
      });
  QVERIFY(answerer.Texts().isEmpty());
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestDrillWindow>(argc, argv);
}

#include "test_drill_window.moc"
