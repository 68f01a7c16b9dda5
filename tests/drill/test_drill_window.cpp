// The drill window «Решение примеров»: answers through the real box, the example's line, the clock and
// the end of the time, and closing it.
#include "common/window/message_box.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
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
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            QTRY_VERIFY(edit1->hasFocus());
            QCOMPARE(edit1->text(), QString());
            const QString example = Text(form4, "Label1");
            QCOMPARE(example, ExampleText(State(), kSeparator));
            const QString right = RealToText(State().ExpectedResult, kSeparator);
            const QString wrong = RealToText(State().ExpectedResult + 1, kSeparator);
            const auto fill = [&](QString text) {
              return text.replace(QLatin1String("%1"), right).replace(QLatin1String("%2"), wrong);
            };
            Type(edit1, fill(typed));
            QCOMPARE(edit1->text(), fill(in_box));
            Enter(edit1);
            QCOMPARE(answerer.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
            QCOMPARE(State().SolvedCount, solved);
            QCOMPARE(State().ErrorCount, errors);
            QCOMPARE(edit1->text(), message.isEmpty() ? QString() : fill(in_box));
            QVERIFY(edit1->isVisible());
            QTRY_VERIFY(edit1->hasFocus());
            QCOMPARE(Text(form4, "Label1"), ExampleText(State(), kSeparator));
            if (solved == 0) {
              QCOMPARE(Text(form4, "Label1"), example);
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
      [&](QWidget& form1) {
        if (!fixed.isEmpty()) {
          ChooseItem(form1, "RG4", 1);
          Retype(Get<QLineEdit>(form1, "Edit1"), fixed);
        }
      },
      QStringLiteral("Оля"),
      [&](QWidget& form4) {
        auto* label1 = Get<QLabel>(form4, "Label1");
        auto* edit1 = Get<QLineEdit>(form4, "Edit1");
        QVERIFY(label1->text().endsWith(u'='));
        QVERIFY(label1->alignment() & Qt::AlignRight);
        QCOMPARE(label1->geometry().right() + 1, edit1->x());
        QVERIFY(label1->width() >= label1->sizeHint().width());
        QVERIFY(label1->x() >= 0);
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
  const auto settings = [&](QWidget& form1) {
    if (!limit.isEmpty()) {
      ClickIndicator(Get<QCheckBox>(form1, "CB1"));
      Retype(Get<QLineEdit>(form1, "ME1"), limit);
    }
  };
  InDrill(settings, QStringLiteral("Оля"), [&](QWidget& form4) {
    auto& drill = static_cast<DrillWindow&>(form4);
    auto* timer = Get<QTimer>(form4, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QStringList seen;
    bool finished_by_button = false;
    Within(
        "Form5",
        [&] {
          for (int tick = 0; tick < ticks && form4.isVisible(); ++tick) {
            drill.OnClockTick();
            if (form4.isVisible()) {
              seen << Text(form4, "Label3");
            }
          }
          if (form4.isVisible()) {
            finished_by_button = true;
            Click(form4, "BitBtn1");
          }
        },
        [&](QWidget& form5) {
          result_shown = true;
          messages_before_result = answerer.Texts();
          clock_stopped_for_result = !timer->isActive();
          QCOMPARE(Text(form5, "Label2"), result);
          Click(form5, "BitBtn1");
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
  const auto settings = [](QWidget& form1) {
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    Retype(Get<QLineEdit>(form1, "ME1"), QStringLiteral("000001"));
  };
  InDrill(settings, QStringLiteral("Оля"), [&](QWidget& form4) {
    auto& drill = static_cast<DrillWindow&>(form4);
    auto* timer = Get<QTimer>(form4, "Timer1");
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
      QVERIFY(form4.isVisible());
      QCOMPARE(QApplication::activeModalWidget(), &form4);
    });
    const auto answer_as_before =
        qScopeGuard([this] { answerer_ = std::make_unique<test::MessageAnswerer>(); });
    auto* edit1 = Get<QLineEdit>(form4, "Edit1");
    Type(edit1, QStringLiteral("seven"));
    Within(
        "Form5", [&] { Enter(edit1); },
        [&](QWidget& form5) {
          result_time = Text(form5, "Label2");
          Click(form5, "BitBtn1");
        });
    QVERIFY(!form4.isVisible());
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
  const auto settings = [](QWidget& form1) {
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    Retype(Get<QLineEdit>(form1, "ME1"), QStringLiteral("000003"));
  };
  InDrill(
      settings, QStringLiteral("Оля"),
      [&](QWidget& form4) {
        timer = Get<QTimer>(form4, "Timer1");
        static_cast<DrillWindow&>(form4).OnClockTick();
        QCOMPARE(Text(form4, "Label3"), QStringLiteral("00:00:02"));
        form4.close();
      },
      [&](QWidget& form2) {
        QVERIFY(form2.isVisible());
        QVERIFY(!FindWindow(QStringLiteral("Form4"))->isVisible());
        QVERIFY(!FindWindow(QStringLiteral("Form5"))->isVisible());
        QVERIFY(timer != nullptr && !timer->isActive());
        QCOMPARE(Get<QLineEdit>(form2, "Edit1")->text(), QString());
        // A tick that somehow still came is not one.
        auto* form4 = static_cast<DrillWindow*>(FindWindow(QStringLiteral("Form4")));
        for (int tick = 0; tick < 3; ++tick) {
          form4->OnClockTick();
        }
        QCOMPARE(Text(*form4, "Label3"), QStringLiteral("00:00:02"));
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
