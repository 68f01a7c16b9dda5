// The drill settings window «Примеры» driven as a pupil drives it: its reset at every opening, the
// choices by mouse and by keys, the two boxes and what leaving them checks, and «Решать!».
#include "common/look/radio_group.h"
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

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace cifrolad {
namespace {

using test::ChooseItem;
using test::Click;
using test::ClickIndicator;
using test::FindWindow;
using test::Get;
using test::Intercept;
using test::Retype;
using test::Text;
using test::Type;
using test::Within;

namespace settings_names = settings_window_names;
namespace pupil_name_names = pupil_name_window_names;
namespace drill_names = drill_window_names;
namespace result_names = result_window_names;

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test it is named after. The tests press real controls in the window and then read three things:
// the widgets, the drill's record through State(), and the messages gathered by answerer_. Several
// tests also write a marker value into the record, to tell whether the window stored anything
// afterwards.
class TestSettingsWindow : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void settingsResetOnEveryOpening_data();
  void settingsResetOnEveryOpening();
  void operationChoice_data();
  void operationChoice();
  void fixedNumberBox_data();
  void fixedNumberBox();
  void arrowKeysChoose_data();
  void arrowKeysChoose();
  void tabEntersGroupAtChosenItem();
  void fixedNumberByKeyboard();
  void focusOnEveryOpening();
  void timeBox_data();
  void timeBox();
  void switchingWindowsLeavesNoBox();
  void solveClick_data();
  void solveClick();
};

void TestSettingsWindow::settingsResetOnEveryOpening_data() {
  // Only "menu" and "cancel" are compared by name in the test; the remaining row takes the last
  // branch, so a new way back needs a branch of its own.
  QTest::addColumn<QString>("way_back");
  QTest::newRow("Выход, then the menu again") << "menu";
  QTest::newRow("Отмена in the name window") << "cancel";
  QTest::newRow("the name window's close button") << "close";
}

// Every choice made, then the way back to the settings: all of them at their defaults again. Twice over,
// since the reset belongs to every opening, not just to the first.
void TestSettingsWindow::settingsResetOnEveryOpening() {
  QFETCH(QString, way_back);
  constexpr int kRounds = 2;
  // A failed QVERIFY or QCOMPARE returns from the function it stands in. Here that is only the
  // lambda: the test is marked as failed, but the caller goes on with its next step.
  const auto choose_everything = [this](QWidget& settings) {
    // Each index differs from 0, the default that expect_defaults looks for, so a group missed by
    // the reset cannot pass unnoticed.
    ChooseItem(settings, settings_names::kLevelGroup, 2);
    ChooseItem(settings, settings_names::kNumberKindGroup, 1);
    ChooseItem(settings, settings_names::kOperationGroup, 3);
    ChooseItem(settings, settings_names::kOperandGroup, 1);
    auto* fixed_operand_box = Get<QLineEdit>(settings, settings_names::kFixedOperandBox);
    QVERIFY(fixed_operand_box->isVisible());
    // The focus may arrive after the click has returned, so this keeps the event loop running
    // until it does.
    QTRY_VERIFY(fixed_operand_box->hasFocus());
    // Nothing has been typed into the box since the program started, so it shows the "2" it was made
    // with; a reset hides the box but leaves its text alone.
    QCOMPARE(fixed_operand_box->text(), QStringLiteral("2"));
    // Leaving the box is what makes the window read it; the 2.0 expected in SecondOperand below
    // depends on this Tab.
    QTest::keyClick(fixed_operand_box, Qt::Key_Tab);
    ClickIndicator(Get<QCheckBox>(settings, settings_names::kTimeLimitedBox));
    auto* time_limit_box = Get<QLineEdit>(settings, settings_names::kTimeLimitBox);
    QVERIFY(time_limit_box->isVisible());
    QCOMPARE(time_limit_box->text(), QStringLiteral("00:00:00"));
    // Puts the focus in the box, so that the Tab after the typing really leaves it and the time is
    // read.
    QTest::mouseClick(time_limit_box, Qt::LeftButton);
    // Six digits without the colons, two each for hours, minutes and seconds: 00, 01 and 00 make
    // the 60 seconds checked below.
    Retype(time_limit_box, QStringLiteral("000100"));
    QTest::keyClick(time_limit_box, Qt::Key_Tab);
    QCOMPARE(State().Operation, ArithmeticOperation::Divide);
    QCOMPARE(OpSign(State().Operation), QStringLiteral(":"));
    QVERIFY(State().FixedSecond);
    QCOMPARE(State().SecondOperand, 2.0);
    QVERIFY(State().TimeLimited);
    QCOMPARE(State().TimeLimit, 60);
  };
  // Looks at the widgets and the record alike, since resetting one without the other would leave
  // the window showing choices that the drill does not use.
  const auto expect_defaults = [this](QWidget& settings) {
    for (const char* group : {settings_names::kLevelGroup, settings_names::kNumberKindGroup,
                              settings_names::kOperationGroup, settings_names::kOperandGroup}) {
      QCOMPARE(Get<RadioGroup>(settings, group)->ItemIndex(), 0);
    }
    QVERIFY(!Get<QCheckBox>(settings, settings_names::kTimeLimitedBox)->isChecked());
    // isHidden() reads the box's own flag. !isVisible() would also hold for a box merely standing
    // in a window that is not shown.
    QVERIFY(Get<QLineEdit>(settings, settings_names::kFixedOperandBox)->isHidden());
    QVERIFY(Get<QLineEdit>(settings, settings_names::kTimeLimitBox)->isHidden());
    // Unlike the fixed-number box, whose text outlives a reset, the time box must go back to zeros
    // as well as disappear.
    QCOMPARE(Get<QLineEdit>(settings, settings_names::kTimeLimitBox)->text(), QStringLiteral("00:00:00"));
    QCOMPARE(State().Operation, ArithmeticOperation::Add);
    QCOMPARE(OpSign(State().Operation), QStringLiteral("+"));
    QVERIFY(!State().FixedSecond);
    QVERIFY(!State().TimeLimited);
    QCOMPARE(State().TimeLimit, 0);
    QCOMPARE(State().MaxFirst, 10);
    QCOMPARE(State().MaxSecond, 10);
    QCOMPARE(State().Divisor, 1);
  };

  // By the menu, the settings are left with «Выход» and each check gets an opening of its own. By
  // the name window, both rounds stay inside one InSettings call, and the reset has to happen when
  // the pupil comes back.
  if (way_back == QLatin1String("menu")) {
    for (int round = 0; round < kRounds; ++round) {
      InSettings([&](QWidget& settings) {
        choose_everything(settings);
        Click(settings, settings_names::kExitButton);
      });
      InSettings(expect_defaults);
    }
  } else {
    InSettings([&](QWidget& settings) {
      for (int round = 0; round < kRounds; ++round) {
        choose_everything(settings);
        // Within gets the window's name, the action that brings it up and the steps to carry out
        // in it.
        Within(
            pupil_name_names::kWindow, [&] { Click(settings, settings_names::kSolveButton); },
            [&](QWidget& pupil_name) {
              if (way_back == QLatin1String("cancel")) {
                Click(pupil_name, pupil_name_names::kCancelButton);
              } else {
                // close() sends the window a close event, the same path as its title bar button,
                // and so does not touch «Отмена».
                pupil_name.close();
              }
            });
        QVERIFY(settings.isVisible());
        // The name window is looked up and used after it was left, so it has to be hidden rather
        // than destroyed.
        QVERIFY(!FindWindow(QString::fromUtf8(pupil_name_names::kWindow))->isVisible());
        expect_defaults(settings);
      }
      Click(settings, settings_names::kExitButton);
    });
  }
  // Both boxes were left with good values in every round, so no message may have come up on the
  // way.
  QVERIFY(answerer_->Texts().isEmpty());
}

// The item numbers are positions in the radio group, from 0 to 3. The sign is what the pupil must
// see in the example, which for division is ":".
void TestSettingsWindow::operationChoice_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<ArithmeticOperation>("operation");
  QTest::addColumn<QString>("sign");
  QTest::newRow("Сложение") << 0 << ArithmeticOperation::Add << "+";
  QTest::newRow("Вычитание") << 1 << ArithmeticOperation::Subtract << "-";
  QTest::newRow("Умножение") << 2 << ArithmeticOperation::Multiply << "*";
  QTest::newRow("Деление") << 3 << ArithmeticOperation::Divide << ":";
}

// The operation reaches the record at once, and the drill shows its sign.
void TestSettingsWindow::operationChoice() {
  QFETCH(int, item);
  QFETCH(ArithmeticOperation, operation);
  QFETCH(QString, sign);
  QString example;
  // The example is copied out of the drill into a variable of the test, so the checks on it stand
  // in the test itself and a failure there ends it.
  InDrill(
      [&](QWidget& settings) {
        // Away from item 0 first, so the click on item 0 is a change as well.
        ChooseItem(settings, settings_names::kOperationGroup, (item + 1) % 4);
        // The step before chose the neighbour, with % 4 wrapping round: for item 3 it was (3 + 1)
        // % 4 = 0. So in every row this click changes the operation.
        ChooseItem(settings, settings_names::kOperationGroup, item);
        QCOMPARE(State().Operation, operation);
        QCOMPARE(OpSign(State().Operation), sign);
      },
      QStringLiteral("Оля"), [&](QWidget& drill) { example = Text(drill, drill_names::kExampleLabel); });
  // The example has to end in "=", with nothing after it, because the answer is the pupil's to
  // give.
  QVERIFY2(example.contains(sign) && example.endsWith(u'='), qPrintable(example));
  QVERIFY(answerer_->Texts().isEmpty());
}

// An empty message marks a row that must be accepted. In the refused rows the operand of 0.0 only
// fills the column, as the test then expects its own marker 7.
void TestSettingsWindow::fixedNumberBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<double>("operand");
  const QString refused = QStringLiteral("Неверно введено число");
  QTest::newRow("letters") << "abc" << refused << 0.0;
  QTest::newRow("two separators") << "1,2,3" << refused << 0.0;
  QTest::newRow("empty") << "" << refused << 0.0;
  QTest::newRow("a point where the locale has a comma") << "2.5" << refused << 0.0;
  // With the comma as decimal separator this reads as -2.5, while the same kind of number with a
  // point is refused in the row above.
  QTest::newRow("negative fraction") << "-2,5"
                                     << "" << -2.5;
  QTest::newRow("exponent") << "1e3"
                            << "" << 1000.0;
  // Zero is accepted on leaving the box, here with the default addition. Its refusal as a divisor
  // is covered in solveClick.
  QTest::newRow("zero") << "0"
                        << "" << 0.0;
}

// Leaving the fixed-number box reads it; a refusal keeps the focus in it and the operand unchanged.
void TestSettingsWindow::fixedNumberBox() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(double, operand);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& settings) {
    ChooseItem(settings, settings_names::kOperandGroup, 1);
    auto* fixed_operand_box = Get<QLineEdit>(settings, settings_names::kFixedOperandBox);
    Retype(fixed_operand_box, typed);
    // A marker that no row expects, set after the typing and before the Tab. If leaving the box
    // stores a number, 7 is gone; if the text is refused, 7 must still be there. It also tells a
    // stored 0 from a box that was never read.
    State().SecondOperand = 7;
    QTest::keyClick(fixed_operand_box, Qt::Key_Tab);
    if (message.isEmpty()) {
      QVERIFY(answerer.Texts().isEmpty());
      QCOMPARE(State().SecondOperand, operand);
      QVERIFY(!fixed_operand_box->hasFocus());
    } else {
      QCOMPARE(answerer.Texts(), QStringList{message});
      QCOMPARE(State().SecondOperand, 7.0);
      // The window gives the focus back after the refusal, possibly later than the key press
      // returns, hence the waiting form. The text must stay as typed so that the pupil can correct
      // it.
      QTRY_VERIFY(fixed_operand_box->hasFocus());
      QCOMPARE(fixed_operand_box->text(), typed);
    }
    // Emptied so that the check after the window sees only what «Выход» adds. In the refused rows
    // the bad text is still in the box then, and leaving the window must not bring up a second
    // message.
    answerer.Clear();
    Click(settings, settings_names::kExitButton);
  });
  QVERIFY(answerer.Texts().isEmpty());
}

// Each row starts at item "from", sends one key and names the item that must be chosen. The
// wrapping rows depend on the groups having four items: Up from 0 gives 3, and Down from 3 gives
// 0.
void TestSettingsWindow::arrowKeysChoose_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("chosen");
  QTest::newRow("level, Down") << settings_names::kLevelGroup << 0 << int(Qt::Key_Down) << 1;
  QTest::newRow("level, Up from the first wraps round")
      << settings_names::kLevelGroup << 0 << int(Qt::Key_Up) << 3;
  QTest::newRow("numbers, Left") << settings_names::kNumberKindGroup << 1 << int(Qt::Key_Left) << 0;
  QTest::newRow("operation, Right") << settings_names::kOperationGroup << 1 << int(Qt::Key_Right) << 2;
  QTest::newRow("operation, Down from the last wraps round")
      << settings_names::kOperationGroup << 3 << int(Qt::Key_Down) << 0;
}

// An arrow key in a radio group chooses the next item, moves the focus with it and runs the group's
// click handling, as a click on that item would (the operation reaches the record at once).
void TestSettingsWindow::arrowKeysChoose() {
  QFETCH(QString, group);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, chosen);
  InSettings([&](QWidget& settings) {
    // The column holds a QString while the lookup takes a plain C string. qPrintable's pointer is
    // good only until the end of the statement, so it is made anew for each call rather than kept.
    auto* items = Get<RadioGroup>(settings, qPrintable(group));
    ChooseItem(settings, qPrintable(group), from);
    // The key is sent straight to this item, so the test first makes sure that a pupil's key press
    // would have landed there too.
    QVERIFY(items->Item(from)->hasFocus());
    QTest::keyClick(items->Item(from), static_cast<Qt::Key>(key));
    QCOMPARE(items->ItemIndex(), chosen);
    QVERIFY(items->Item(chosen)->hasFocus());
    if (group == QLatin1String(settings_names::kOperationGroup)) {
      // Needs the ArithmeticOperation values to follow one another in the order of the items.
      // Right from item 1 chooses item 2, so the record must hold Add + 2, which is Multiply.
      QCOMPARE(static_cast<int>(State().Operation), static_cast<int>(ArithmeticOperation::Add) + chosen);
    }
  });
}

// Tab and Shift+Tab enter a radio group at its chosen item, whichever item is first or last in it.
void TestSettingsWindow::tabEntersGroupAtChosenItem() {
  // The first half enters the group at item 0, its default, although Shift+Tab comes from behind
  // and would meet the last item first. The second half uses item 2, which is neither first nor
  // last, and so rules out both ends.
  InSettings([&](QWidget& settings) {
    auto* operation = Get<RadioGroup>(settings, settings_names::kOperationGroup);
    auto* numbers = Get<RadioGroup>(settings, settings_names::kOperandGroup);
    // Focus is set directly, not by a click, so the choice in the group stays as it is.
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numbers->Item(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), operation->Item(0));

    ChooseItem(settings, settings_names::kOperationGroup, 2);
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numbers->Item(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), operation->Item(2));
    // Tab from item 2 must go straight on to the next group, without stopping at item 3.
    QTest::keyClick(operation->Item(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), numbers->Item(0));
  });
}

// "Определенным числом" chosen with an arrow key shows the fixed-number box with the focus in it and
// its text selected, so the digit typed next replaces it.
void TestSettingsWindow::fixedNumberByKeyboard() {
  InSettings([&](QWidget& settings) {
    auto* numbers = Get<RadioGroup>(settings, settings_names::kOperandGroup);
    auto* fixed_operand_box = Get<QLineEdit>(settings, settings_names::kFixedOperandBox);
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    // Down moves from item 0 to item 1, the same choice that the other tests make with ChooseItem.
    QTest::keyClick(numbers->Item(0), Qt::Key_Down);
    QCOMPARE(numbers->ItemIndex(), 1);
    QVERIFY(State().FixedSecond);
    QVERIFY(fixed_operand_box->isVisible());
    QTRY_VERIFY(fixed_operand_box->hasFocus());
    // The selected part must equal the whole text; a cursor merely standing in the box would give
    // an empty string here.
    QCOMPARE(fixed_operand_box->selectedText(), fixed_operand_box->text());
    // Typed without clearing the box first: if the old text were not selected, it would stay
    // beside the 9 and the next check would fail.
    Type(fixed_operand_box, QStringLiteral("9"));
    QCOMPARE(fixed_operand_box->text(), QStringLiteral("9"));
    QTest::keyClick(fixed_operand_box, Qt::Key_Tab);
    QCOMPARE(State().SecondOperand, 9.0);
  });
  QVERIFY(answerer_->Texts().isEmpty());
}

// Every opening puts the focus on the chosen level, wherever it was when the window last closed.
void TestSettingsWindow::focusOnEveryOpening() {
  // The first pass leaves level 2 chosen and the focus on «Решать!». The second opening therefore
  // has to move the focus as well as reset the level to pass.
  for (int opening = 1; opening <= 2; ++opening) {
    InSettings([&](QWidget& settings) {
      auto* level = Get<RadioGroup>(settings, settings_names::kLevelGroup);
      // Item 0 is the chosen level here because every opening resets the group.
      QTRY_COMPARE(QApplication::focusWidget(), level->Item(0));
      ChooseItem(settings, settings_names::kLevelGroup, 2);
      Get<QPushButton>(settings, settings_names::kSolveButton)->setFocus(Qt::TabFocusReason);
    });
  }
}

// Digits are typed as hours, minutes and seconds without the colons, and the limit is in seconds.
// For refused rows the 0 only fills the column, since the test then expects its marker 5.
void TestSettingsWindow::timeBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("limit");
  const QString refused = QStringLiteral("Неверно введено время");
  QTest::newRow("25 hours") << "250000" << refused << 0;
  QTest::newRow("61 minutes") << "006100" << refused << 0;
  QTest::newRow("61 seconds") << "000061" << refused << 0;
  // Five digits leave the sixth place blank. This brings up another message than an impossible
  // time does.
  QTest::newRow("a blank digit") << "00005"
                                 << "Введите время полностью" << 0;
  QTest::newRow("one minute") << "000100"
                              << "" << 60;
  // 23 * 3600 + 59 * 60 + 59 = 86399.
  QTest::newRow("the last second of a day") << "235959"
                                            << "" << 86399;
  // The space skips the first place, and a blank there is accepted: the time is 1 hour, 2 minutes
  // and 3 seconds, or 3600 + 120 + 3 = 3723.
  QTest::newRow("blank first hour digit") << " 10203"
                                          << "" << 3723;
}

// Leaving the time box: the box refuses a blank digit itself; the window refuses an impossible time.
void TestSettingsWindow::timeBox() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(int, limit);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& settings) {
    ClickIndicator(Get<QCheckBox>(settings, settings_names::kTimeLimitedBox));
    QVERIFY(State().TimeLimited);
    auto* time_limit_box = Get<QLineEdit>(settings, settings_names::kTimeLimitBox);
    QTest::mouseClick(time_limit_box, Qt::LeftButton);
    Retype(time_limit_box, typed);
    // A marker that no row expects: it survives the Tab only if the time is refused.
    State().TimeLimit = 5;
    QTest::keyClick(time_limit_box, Qt::Key_Tab);
    if (message.isEmpty()) {
      QVERIFY(answerer.Texts().isEmpty());
      QCOMPARE(State().TimeLimit, limit);
    } else {
      QCOMPARE(answerer.Texts(), QStringList{message});
      QCOMPARE(State().TimeLimit, 5);
      QTRY_VERIFY(time_limit_box->hasFocus());
    }
    // Messages from the Tab are dropped here, so the later check covers only the clearing of the
    // check box.
    answerer.Clear();
    // Clearing the check box drops whatever limit was read.
    ClickIndicator(Get<QCheckBox>(settings, settings_names::kTimeLimitedBox));
    QVERIFY(time_limit_box->isHidden());
    QVERIFY(!State().TimeLimited);
    QCOMPARE(State().TimeLimit, 0);
    // In the refused rows the box still held a bad time when it was taken away, and that must not
    // check it again.
    QVERIFY(answerer.Texts().isEmpty());
    Click(settings, settings_names::kExitButton);
  });
}

// Another window taking the activation (another program, a message) does not leave the box: nothing is
// checked until the pupil moves on inside this window.
void TestSettingsWindow::switchingWindowsLeavesNoBox() {
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& settings) {
    ChooseItem(settings, settings_names::kOperandGroup, 1);
    auto* fixed_operand_box = Get<QLineEdit>(settings, settings_names::kFixedOperandBox);
    QTRY_VERIFY(fixed_operand_box->hasFocus());
    Retype(fixed_operand_box, QStringLiteral("abc"));
    // A window without a parent, so it takes the activation from the settings as another program's
    // window would.
    QWidget other;
    other.show();
    other.activateWindow();
    // Without waiting for the activation, the settings might never lose it and the test would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    settings.activateWindow();
    QVERIFY(test::WaitForActive(settings));
    // The "abc" is still in the box and would be refused if the switch counted as leaving it.
    QVERIFY(answerer.Texts().isEmpty());
    QTRY_VERIFY(fixed_operand_box->hasFocus());
    // Shows that the check was only put off: moving on inside the window now refuses the same
    // text, with one message.
    QTest::keyClick(fixed_operand_box, Qt::Key_Tab);
    QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Неверно введено число")});
    answerer.Clear();
    Click(settings, settings_names::kExitButton);
  });
  QVERIFY(answerer.Texts().isEmpty());
}

// An empty message means that the click must go through to the name window. The operation matters
// only for the fixed number, as the same 0 is refused for division (item 3) and accepted for
// addition (item 0).
void TestSettingsWindow::solveClick_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("operation_item");
  QTest::addColumn<QString>("message");
  QTest::newRow("letters in the fixed-number box")
      << settings_names::kFixedOperandBox << "abc" << 0 << "Неверно введено число";
  QTest::newRow("an impossible time")
      << settings_names::kTimeLimitBox << "250000" << 0 << "Неверно введено время";
  QTest::newRow("a time with a blank digit")
      << settings_names::kTimeLimitBox << "0000" << 0 << "Введите время полностью";
  QTest::newRow("dividing by a fixed 0")
      << settings_names::kFixedOperandBox << "0" << 3 << "Неверно введено число";
  // 1e308 is still a finite double, the largest being about 1.8e308, but multiplying it by 2
  // already overflows. So the number can be read, and it is the product that rules it out.
  QTest::newRow("multiplying by a number too large")
      << settings_names::kFixedOperandBox << "1e308" << 2 << "Неверно введено число";
  QTest::newRow("adding a fixed 0") << settings_names::kFixedOperandBox << "0" << 0 << "";
  QTest::newRow("dividing by a negative fraction") << settings_names::kFixedOperandBox << "-0,5" << 3 << "";
  QTest::newRow("a good time") << settings_names::kTimeLimitBox << "000030" << 0 << "";
}

// "Решать!" clicked while the focus is still in a box: the box is checked first, and a refusal drops
// the click. A fixed 0 cannot divide, so it is refused as well.
void TestSettingsWindow::solveClick() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(int, operation_item);
  QFETCH(QString, message);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& settings) {
    ChooseItem(settings, settings_names::kOperationGroup, operation_item);
    // Either box is hidden until its own choice is made, so the row's box is brought up first and
    // then given the focus.
    if (box == QLatin1String(settings_names::kFixedOperandBox)) {
      ChooseItem(settings, settings_names::kOperandGroup, 1);
    } else {
      ClickIndicator(Get<QCheckBox>(settings, settings_names::kTimeLimitedBox));
      QTest::mouseClick(Get<QLineEdit>(settings, settings_names::kTimeLimitBox), Qt::LeftButton);
    }
    auto* edit = Get<QLineEdit>(settings, qPrintable(box));
    QTRY_VERIFY(edit->hasFocus());
    Retype(edit, typed);
    // Set up just before the click, so that it counts only the name window which this click brings
    // up.
    const Intercept name_window(pupil_name_names::kWindow);
    Click(settings, settings_names::kSolveButton);
    if (message.isEmpty()) {
      QCOMPARE(name_window.Count(), 1);
      QVERIFY(answerer.Texts().isEmpty());
    } else {
      // A refused click must leave the pupil where they were: no name window, one message, and the
      // focus back in the box at fault.
      QCOMPARE(name_window.Count(), 0);
      QCOMPARE(answerer.Texts(), QStringList{message});
      QVERIFY(settings.isVisible());
      QVERIFY(edit->isVisible());
      QTRY_VERIFY(edit->hasFocus());
      // The refusal is not repeated once the click is over.
      QCoreApplication::processEvents();
      QCOMPARE(answerer.Texts().size(), 1);
    }
    Click(settings, settings_names::kExitButton);
  });
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  // Must come before RunTests creates the application, as the locale is taken from the
  // environment. LC_ALL outranks the other locale variables, so "2,5" is a number and "2.5" is
  // not, whatever the machine is set to.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestSettingsWindow>(argc, argv);
}

#include "test_settings_window.moc"
