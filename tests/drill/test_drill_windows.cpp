// The drill's four windows driven as a pupil drives them: from the menu through the settings, the name,
// the drill and the result, and back. The whole program is built in-process, afresh for every test; the
// clock is ticked by calling its handler instead of waiting, and every message box is answered with OK
// the moment it would open, its text kept for the test to check.
//
// Every test runs in a fresh, empty working directory, where the clip "bart.avi" is looked for; the clip
// tests make their clips there.
#include "common/message_box.h"
#include "common/radio_group.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "drill/drill_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/clip_files.h"
#include "tests/support/clip_maker.h"
#include "tests/support/layout_check.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_test.h"
#include "tests/support/test_main.h"
#include "tests/support/unprivileged_run.h"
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

using test::Colours;
using test::Controls;
using test::Enter;
using test::FindWindow;
using test::Get;
using test::LayoutProblems;
using test::MakeClipFile;
using test::Near;
using test::Type;
using test::WriteClip;

constexpr QChar kSeparator = u',';

QString Text(const QWidget& window, const char* label) {
  return Get<QLabel>(window, label)->text();
}

// Runs `steps` inside the named window, which `open` opens modally. The steps wait for the window from
// before `open` starts until it has come, and the window is closed after them whatever happens in
// them, so a failed check never leaves the windows below it waiting. Fails the test when `open` ends
// without the window having opened.
void Within(const char* name, const std::function<void()>& open, std::function<void(QWidget&)> steps) {
  const test::ModalStep step(QString::fromUtf8(name), std::move(steps));
  open();
  QVERIFY2(step.Ran(), qPrintable(QStringLiteral("%1 did not open").arg(QString::fromUtf8(name))));
}

void Click(const QWidget& window, const char* button) {
  QTest::mouseClick(Get<QAbstractButton>(window, button), Qt::LeftButton);
}

// Radio items and check boxes react to a click on their indicator, at their left edge.
void ClickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ChooseItem(const QWidget& window, const char* group, int item) {
  ClickIndicator(Get<RadioGroup>(window, group)->Item(item));
}

// Empties a box with the keyboard (a masked box turns blank) and types the text.
void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  Type(box, text);
}

// Closes the named window whenever it appears, and counts its appearances: for steps that must not
// open it, or whose opening alone is the point.
class Intercept : public QObject {
 public:
  explicit Intercept(const char* name) : name_(QString::fromUtf8(name)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* window = FindWindow(name_);
      if (window != nullptr && window->isVisible()) {
        ++count_;
        window->close();
      }
    });
    timer_.start(5);
  }
  int Count() const { return count_; }

 private:
  QString name_;
  QTimer timer_;
  int count_ = 0;
};

// A wrong answer to the example on show, typed into the box and entered.
void AnswerWrong(QLineEdit* box, const DrillState& state) {
  Type(box, RealToText(state.ExpectedResult + 1, kSeparator));
  Enter(box);
}

// Watches the drill window's clip player: the frames it shows (with the colour in their middle and where
// the player was), its stops, whether the answer box was ever left uncovered while the player was on
// show (the box stays shown under it), whether the focus was anywhere but in the box when a frame came,
// and every widget the keyboard focus moved to.
class ClipWatch {
 public:
  explicit ClipWatch(const QWidget& form4)
      : player_(Get<ClipPlayer>(form4, "An1")), answer_box_(Get<QLineEdit>(form4, "Edit1")) {
    QObject::connect(player_, &ClipPlayer::FrameShown, &receiver_, [this](int index) {
      const QImage& frame = player_->CurrentFrame();
      frames << index;
      colours << (frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2));
      frame_sizes << frame.size();
      places << (player_->isVisible() ? player_->geometry() : QRect());
      focus_elsewhere = focus_elsewhere || QApplication::focusWidget() != answer_box_;
      Check();
    });
    QObject::connect(player_, &ClipPlayer::Stopped, &receiver_, [this] {
      ++stops;
      Check();
    });
    QObject::connect(qApp, &QApplication::focusChanged, &receiver_, [this](QWidget*, QWidget* now) {
      focus_moves << (now != nullptr ? now->objectName() : QStringLiteral("none"));
    });
  }
  // Called at every moment the test looks, besides every frame and stop.
  void Check() {
    const QWidget* on_top = player_->parentWidget()->childAt(answer_box_->geometry().center());
    box_uncovered =
        box_uncovered || (player_->isVisible() && (!answer_box_->isVisible() || on_top != player_ ||
                                                   !player_->geometry().contains(answer_box_->geometry())));
  }

  QList<int> frames;
  QList<QColor> colours;
  QList<QSize> frame_sizes;
  // The player's place in the window at every frame; null where it was not on show.
  QList<QRect> places;
  int stops = 0;
  bool box_uncovered = false;
  bool focus_elsewhere = false;
  QStringList focus_moves;

 private:
  ClipPlayer* player_;
  QLineEdit* answer_box_;
  QObject receiver_;
};

QList<int> Range(int count) {
  QList<int> indices;
  for (int i = 0; i < count; ++i) {
    indices << i;
  }
  return indices;
}

bool SameColours(const QList<QColor>& shown, const QList<QColor>& expected) {
  return shown.size() == expected.size() && std::equal(shown.begin(), shown.end(), expected.begin(), Near);
}

// A clip long enough never to end by itself while a test looks at it.
bool WriteLongClip(const QString& path, QSize size = QSize(137, 116)) {
  return WriteClip(path, size, Colours(20), 2);
}

// Somewhere on the drill window's background, away from its controls and labels.
constexpr QPoint kBackground(20, 150);

}  // namespace

class TestDrillWindows : public test::ProgramTest {
  Q_OBJECT

 public:
  // Every test starts the program afresh, in a working folder of its own (where the clip is looked for):
  // the windows keep what a pupil typed into them from one opening to the next, and a test must not meet
  // what another left there.
  TestDrillWindows() : ProgramTest({.program = true, .working_folder = true}) {}

 private slots:
  void initTestCase();
  void init();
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
  void pupilName_data();
  void pupilName();
  void answers_data();
  void answers();
  void exampleEndsWhereAnswerBegins_data();
  void exampleEndsWhereAnswerBegins();
  void clock_data();
  void clock();
  void timeUpWaitsForOpenMessage();
  void closingDrillWindowStopsClock();
  void result_data();
  void result();
  void fullRun();
  void wrongAnswerPlaysClip_data();
  void wrongAnswerPlaysClip();
  void stoppingTheClip_data();
  void stoppingTheClip();
  void answerBeforeTheClipShows_data();
  void answerBeforeTheClipShows();
  void backgroundOutsideClip_data();
  void backgroundOutsideClip();
  void noPlayableClip_data();
  void noPlayableClip();
  void hungFolderHoldsOnlyTheClip();
  void pastedFloodCutToALongName();
  void everyAnswerCountedWhileADamagedClipOpens();
  void drillEndsDuringClip_data();
  void drillEndsDuringClip();
  void hugeFramesFitTheWindow_data();
  void hugeFramesFitTheWindow();

 private:
  DrillState& State() { return program_->State(); }
  // Opens the settings from the main menu and runs `steps` in them; returns when they have closed.
  void InSettings(const std::function<void(QWidget&)>& steps);
  // Chooses settings, starts a drill for `name`, runs `steps` in the drill window, then leaves through
  // "Отмена" and "Выход".
  void InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
               const std::function<void(QWidget&)>& steps);
};

// The clip module where the build writes it, not beside this test.
void TestDrillWindows::initTestCase() {
  ClipModule::UseFolder(QFileInfo(QStringLiteral(CIFROLAD_CLIP_MODULE)).path());
}

void TestDrillWindows::init() {
  ProgramTest::init();
  // As a pupil would, every test starts from the main window on screen and active.
  QVERIFY(QTest::qWaitForWindowActive(&program_->Main()));
}

void TestDrillWindows::InSettings(const std::function<void(QWidget&)>& steps) {
  test::RunInModal(program_->Main().findChild<QAction*>(QStringLiteral("N1")), QStringLiteral("Form1"),
                   steps);
  QVERIFY(!FindWindow(QStringLiteral("Form1"))->isVisible());
}

void TestDrillWindows::InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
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

void TestDrillWindows::settingsResetOnEveryOpening_data() {
  QTest::addColumn<QString>("way_back");
  QTest::newRow("Выход, then the menu again") << "menu";
  QTest::newRow("Отмена in the name window") << "cancel";
  QTest::newRow("the name window's close button") << "close";
}

// Every choice made, then the way back to the settings: all of them at their defaults again. Twice over,
// since the reset belongs to every opening, not just to the first.
void TestDrillWindows::settingsResetOnEveryOpening() {
  QFETCH(QString, way_back);
  constexpr int kRounds = 2;
  const auto choose_everything = [this](QWidget& form1) {
    ChooseItem(form1, "RG1", 2);
    ChooseItem(form1, "RG2", 1);
    ChooseItem(form1, "RG3", 3);
    ChooseItem(form1, "RG4", 1);
    auto* edit1 = Get<QLineEdit>(form1, "Edit1");
    QVERIFY(edit1->isVisible());
    QTRY_VERIFY(edit1->hasFocus());
    // Nothing has been typed into the box since the program started, so it shows the "2" it was made
    // with; a reset hides the box but leaves its text alone.
    QCOMPARE(edit1->text(), QStringLiteral("2"));
    QTest::keyClick(edit1, Qt::Key_Tab);
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    auto* me1 = Get<QLineEdit>(form1, "ME1");
    QVERIFY(me1->isVisible());
    QCOMPARE(me1->text(), QStringLiteral("00:00:00"));
    QTest::mouseClick(me1, Qt::LeftButton);
    Retype(me1, QStringLiteral("000100"));
    QTest::keyClick(me1, Qt::Key_Tab);
    QCOMPARE(State().Operation, Operation::Divide);
    QCOMPARE(OpSign(State().Operation), QStringLiteral(":"));
    QVERIFY(State().FixedSecond);
    QCOMPARE(State().SecondOperand, 2.0);
    QVERIFY(State().TimeLimited);
    QCOMPARE(State().TimeLimit, 60);
  };
  const auto expect_defaults = [this](QWidget& form1) {
    for (const char* group : {"RG1", "RG2", "RG3", "RG4"}) {
      QCOMPARE(Get<RadioGroup>(form1, group)->ItemIndex(), 0);
    }
    QVERIFY(!Get<QCheckBox>(form1, "CB1")->isChecked());
    QVERIFY(Get<QLineEdit>(form1, "Edit1")->isHidden());
    QVERIFY(Get<QLineEdit>(form1, "ME1")->isHidden());
    QCOMPARE(Get<QLineEdit>(form1, "ME1")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(State().Operation, Operation::Add);
    QCOMPARE(OpSign(State().Operation), QStringLiteral("+"));
    QVERIFY(!State().FixedSecond);
    QVERIFY(!State().TimeLimited);
    QCOMPARE(State().TimeLimit, 0);
    QCOMPARE(State().MaxFirst, 10);
    QCOMPARE(State().MaxSecond, 10);
    QCOMPARE(State().Divisor, 1);
  };

  if (way_back == QLatin1String("menu")) {
    for (int round = 0; round < kRounds; ++round) {
      InSettings([&](QWidget& form1) {
        choose_everything(form1);
        Click(form1, "BitBtn2");
      });
      InSettings(expect_defaults);
    }
  } else {
    InSettings([&](QWidget& form1) {
      for (int round = 0; round < kRounds; ++round) {
        choose_everything(form1);
        Within(
            "Form2", [&] { Click(form1, "BitBtn1"); },
            [&](QWidget& form2) {
              if (way_back == QLatin1String("cancel")) {
                Click(form2, "BitBtn2");
              } else {
                form2.close();
              }
            });
        QVERIFY(form1.isVisible());
        QVERIFY(!FindWindow(QStringLiteral("Form2"))->isVisible());
        expect_defaults(form1);
      }
      Click(form1, "BitBtn2");
    });
  }
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestDrillWindows::operationChoice_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<Operation>("operation");
  QTest::addColumn<QString>("sign");
  QTest::newRow("Сложение") << 0 << Operation::Add << "+";
  QTest::newRow("Вычитание") << 1 << Operation::Subtract << "-";
  QTest::newRow("Умножение") << 2 << Operation::Multiply << "*";
  QTest::newRow("Деление") << 3 << Operation::Divide << ":";
}

// The operation reaches the record at once, and the drill shows its sign.
void TestDrillWindows::operationChoice() {
  QFETCH(int, item);
  QFETCH(Operation, operation);
  QFETCH(QString, sign);
  QString example;
  InDrill(
      [&](QWidget& form1) {
        // Away from item 0 first, so the click on item 0 is a change as well.
        ChooseItem(form1, "RG3", (item + 1) % 4);
        ChooseItem(form1, "RG3", item);
        QCOMPARE(State().Operation, operation);
        QCOMPARE(OpSign(State().Operation), sign);
      },
      QStringLiteral("Оля"), [&](QWidget& form4) { example = Text(form4, "Label1"); });
  QVERIFY2(example.contains(sign) && example.endsWith(u'='), qPrintable(example));
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestDrillWindows::fixedNumberBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<double>("operand");
  const QString refused = QStringLiteral("Неверно введено число");
  QTest::newRow("letters") << "abc" << refused << 0.0;
  QTest::newRow("two separators") << "1,2,3" << refused << 0.0;
  QTest::newRow("empty") << "" << refused << 0.0;
  QTest::newRow("a point where the locale has a comma") << "2.5" << refused << 0.0;
  QTest::newRow("negative fraction") << "-2,5"
                                     << "" << -2.5;
  QTest::newRow("exponent") << "1e3"
                            << "" << 1000.0;
  QTest::newRow("zero") << "0"
                        << "" << 0.0;
}

// Leaving the fixed-number box reads it; a refusal keeps the focus in it and the operand unchanged.
void TestDrillWindows::fixedNumberBox() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(double, operand);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    ChooseItem(form1, "RG4", 1);
    auto* edit1 = Get<QLineEdit>(form1, "Edit1");
    Retype(edit1, typed);
    State().SecondOperand = 7;
    QTest::keyClick(edit1, Qt::Key_Tab);
    if (message.isEmpty()) {
      QVERIFY(answerer.Texts().isEmpty());
      QCOMPARE(State().SecondOperand, operand);
      QVERIFY(!edit1->hasFocus());
    } else {
      QCOMPARE(answerer.Texts(), QStringList{message});
      QCOMPARE(State().SecondOperand, 7.0);
      QTRY_VERIFY(edit1->hasFocus());
      QCOMPARE(edit1->text(), typed);
    }
    answerer.Clear();
    Click(form1, "BitBtn2");
  });
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillWindows::arrowKeysChoose_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("chosen");
  QTest::newRow("level, Down") << "RG1" << 0 << int(Qt::Key_Down) << 1;
  QTest::newRow("level, Up from the first wraps round") << "RG1" << 0 << int(Qt::Key_Up) << 3;
  QTest::newRow("numbers, Left") << "RG2" << 1 << int(Qt::Key_Left) << 0;
  QTest::newRow("operation, Right") << "RG3" << 1 << int(Qt::Key_Right) << 2;
  QTest::newRow("operation, Down from the last wraps round") << "RG3" << 3 << int(Qt::Key_Down) << 0;
}

// An arrow key in a radio group chooses the next item, moves the focus with it and runs the group's
// click handling, as a click on that item would (the operation reaches the record at once).
void TestDrillWindows::arrowKeysChoose() {
  QFETCH(QString, group);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, chosen);
  InSettings([&](QWidget& form1) {
    auto* items = Get<RadioGroup>(form1, qPrintable(group));
    ChooseItem(form1, qPrintable(group), from);
    QVERIFY(items->Item(from)->hasFocus());
    QTest::keyClick(items->Item(from), static_cast<Qt::Key>(key));
    QCOMPARE(items->ItemIndex(), chosen);
    QVERIFY(items->Item(chosen)->hasFocus());
    if (group == QLatin1String("RG3")) {
      QCOMPARE(static_cast<int>(State().Operation), static_cast<int>(Operation::Add) + chosen);
    }
  });
}

// Tab and Shift+Tab enter a radio group at its chosen item, whichever item is first or last in it.
void TestDrillWindows::tabEntersGroupAtChosenItem() {
  InSettings([&](QWidget& form1) {
    auto* operation = Get<RadioGroup>(form1, "RG3");
    auto* numbers = Get<RadioGroup>(form1, "RG4");
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numbers->Item(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), operation->Item(0));

    ChooseItem(form1, "RG3", 2);
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numbers->Item(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), operation->Item(2));
    QTest::keyClick(operation->Item(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), numbers->Item(0));
  });
}

// "Определенным числом" chosen with an arrow key shows the fixed-number box with the focus in it and
// its text selected, so the digit typed next replaces it.
void TestDrillWindows::fixedNumberByKeyboard() {
  InSettings([&](QWidget& form1) {
    auto* numbers = Get<RadioGroup>(form1, "RG4");
    auto* edit1 = Get<QLineEdit>(form1, "Edit1");
    numbers->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(numbers->Item(0), Qt::Key_Down);
    QCOMPARE(numbers->ItemIndex(), 1);
    QVERIFY(State().FixedSecond);
    QVERIFY(edit1->isVisible());
    QTRY_VERIFY(edit1->hasFocus());
    QCOMPARE(edit1->selectedText(), edit1->text());
    Type(edit1, QStringLiteral("9"));
    QCOMPARE(edit1->text(), QStringLiteral("9"));
    QTest::keyClick(edit1, Qt::Key_Tab);
    QCOMPARE(State().SecondOperand, 9.0);
  });
  QVERIFY(answerer_->Texts().isEmpty());
}

// Every opening puts the focus on the chosen level, wherever it was when the window last closed.
void TestDrillWindows::focusOnEveryOpening() {
  for (int opening = 1; opening <= 2; ++opening) {
    InSettings([&](QWidget& form1) {
      auto* level = Get<RadioGroup>(form1, "RG1");
      QTRY_COMPARE(QApplication::focusWidget(), level->Item(0));
      ChooseItem(form1, "RG1", 2);
      Get<QPushButton>(form1, "BitBtn1")->setFocus(Qt::TabFocusReason);
    });
  }
}

void TestDrillWindows::timeBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("limit");
  const QString refused = QStringLiteral("Неверно введено время");
  QTest::newRow("25 hours") << "250000" << refused << 0;
  QTest::newRow("61 minutes") << "006100" << refused << 0;
  QTest::newRow("61 seconds") << "000061" << refused << 0;
  QTest::newRow("a blank digit") << "00005"
                                 << "Введите время полностью" << 0;
  QTest::newRow("one minute") << "000100"
                              << "" << 60;
  QTest::newRow("the last second of a day") << "235959"
                                            << "" << 86399;
  QTest::newRow("blank first hour digit") << " 10203"
                                          << "" << 3723;
}

// Leaving the time box: the box refuses a blank digit itself; the window refuses an impossible time.
void TestDrillWindows::timeBox() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(int, limit);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    QVERIFY(State().TimeLimited);
    auto* me1 = Get<QLineEdit>(form1, "ME1");
    QTest::mouseClick(me1, Qt::LeftButton);
    Retype(me1, typed);
    State().TimeLimit = 5;
    QTest::keyClick(me1, Qt::Key_Tab);
    if (message.isEmpty()) {
      QVERIFY(answerer.Texts().isEmpty());
      QCOMPARE(State().TimeLimit, limit);
    } else {
      QCOMPARE(answerer.Texts(), QStringList{message});
      QCOMPARE(State().TimeLimit, 5);
      QTRY_VERIFY(me1->hasFocus());
    }
    answerer.Clear();
    // Clearing the check box drops whatever limit was read.
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    QVERIFY(me1->isHidden());
    QVERIFY(!State().TimeLimited);
    QCOMPARE(State().TimeLimit, 0);
    QVERIFY(answerer.Texts().isEmpty());
    Click(form1, "BitBtn2");
  });
}

// Another window taking the activation (another program, a message) does not leave the box: nothing is
// checked until the pupil moves on inside this window.
void TestDrillWindows::switchingWindowsLeavesNoBox() {
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    ChooseItem(form1, "RG4", 1);
    auto* edit1 = Get<QLineEdit>(form1, "Edit1");
    QTRY_VERIFY(edit1->hasFocus());
    Retype(edit1, QStringLiteral("abc"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    form1.activateWindow();
    QVERIFY(test::WaitForActive(form1));
    QVERIFY(answerer.Texts().isEmpty());
    QTRY_VERIFY(edit1->hasFocus());
    QTest::keyClick(edit1, Qt::Key_Tab);
    QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Неверно введено число")});
    answerer.Clear();
    Click(form1, "BitBtn2");
  });
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillWindows::solveClick_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("operation_item");
  QTest::addColumn<QString>("message");
  QTest::newRow("letters in the fixed-number box") << "Edit1"
                                                   << "abc" << 0 << "Неверно введено число";
  QTest::newRow("an impossible time") << "ME1"
                                      << "250000" << 0 << "Неверно введено время";
  QTest::newRow("a time with a blank digit") << "ME1"
                                             << "0000" << 0 << "Введите время полностью";
  QTest::newRow("dividing by a fixed 0") << "Edit1"
                                         << "0" << 3 << "Неверно введено число";
  QTest::newRow("multiplying by a number too large") << "Edit1"
                                                     << "1e308" << 2 << "Неверно введено число";
  QTest::newRow("adding a fixed 0") << "Edit1"
                                    << "0" << 0 << "";
  QTest::newRow("dividing by a negative fraction") << "Edit1"
                                                   << "-0,5" << 3 << "";
  QTest::newRow("a good time") << "ME1"
                               << "000030" << 0 << "";
}

// "Решать!" clicked while the focus is still in a box: the box is checked first, and a refusal drops
// the click. A fixed 0 cannot divide, so it is refused as well.
void TestDrillWindows::solveClick() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(int, operation_item);
  QFETCH(QString, message);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    ChooseItem(form1, "RG3", operation_item);
    if (box == QLatin1String("Edit1")) {
      ChooseItem(form1, "RG4", 1);
    } else {
      ClickIndicator(Get<QCheckBox>(form1, "CB1"));
      QTest::mouseClick(Get<QLineEdit>(form1, "ME1"), Qt::LeftButton);
    }
    auto* edit = Get<QLineEdit>(form1, qPrintable(box));
    QTRY_VERIFY(edit->hasFocus());
    Retype(edit, typed);
    const Intercept name_window("Form2");
    Click(form1, "BitBtn1");
    if (message.isEmpty()) {
      QCOMPARE(name_window.Count(), 1);
      QVERIFY(answerer.Texts().isEmpty());
    } else {
      QCOMPARE(name_window.Count(), 0);
      QCOMPARE(answerer.Texts(), QStringList{message});
      QVERIFY(form1.isVisible());
      QVERIFY(edit->isVisible());
      QTRY_VERIFY(edit->hasFocus());
      // The refusal is not repeated once the click is over.
      QCoreApplication::processEvents();
      QCOMPARE(answerer.Texts().size(), 1);
    }
    Click(form1, "BitBtn2");
  });
}

void TestDrillWindows::pupilName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("by_enter");
  QTest::addColumn<bool>("starts");
  QTest::newRow("empty, by the button") << "" << false << false;
  QTest::newRow("spaces only, by Enter") << "   " << true << false;
  QTest::newRow("a name, by Enter") << "Вася" << true << true;
  QTest::newRow("a name with spaces around, by the button") << " Вася " << false << true;
}

// A name of nothing but spaces is refused and stays in the box; any other starts the drill as typed.
void TestDrillWindows::pupilName() {
  QFETCH(QString, name);
  QFETCH(bool, by_enter);
  QFETCH(bool, starts);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* edit = Get<QLineEdit>(form2, "Edit1");
          QTRY_VERIFY(edit->hasFocus());
          Type(edit, name);
          State().PupilName = QStringLiteral("before");
          const Intercept drill_window("Form4");
          if (by_enter) {
            Enter(edit);
          } else {
            Click(form2, "BitBtn1");
          }
          QCOMPARE(drill_window.Count(), starts ? 1 : 0);
          QVERIFY(form2.isVisible());
          QTRY_VERIFY(edit->hasFocus());
          if (starts) {
            QVERIFY(answerer.Texts().isEmpty());
            QCOMPARE(State().PupilName, name);
            // The drill window closed shows the name window again, with an empty box.
            QCOMPARE(edit->text(), QString());
          } else {
            QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Введите имя")});
            QCOMPARE(State().PupilName, QStringLiteral("before"));
            QCOMPARE(edit->text(), name);
          }
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
}

void TestDrillWindows::answers_data() {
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
void TestDrillWindows::answers() {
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

void TestDrillWindows::exampleEndsWhereAnswerBegins_data() {
  QTest::addColumn<QString>("fixed");
  QTest::newRow("drawn numbers") << "";
  QTest::newRow("a long fixed number") << "123456789012345";
}

// The example and the typed answer read as one line: the example's text ends where the answer box
// begins, however long the example is.
void TestDrillWindows::exampleEndsWhereAnswerBegins() {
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

void TestDrillWindows::clock_data() {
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
void TestDrillWindows::clock() {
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
void TestDrillWindows::timeUpWaitsForOpenMessage() {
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
void TestDrillWindows::closingDrillWindowStopsClock() {
  test::MessageAnswerer& answerer = *answerer_;
  QTimer* timer = nullptr;
  const auto settings = [](QWidget& form1) {
    ClickIndicator(Get<QCheckBox>(form1, "CB1"));
    Retype(Get<QLineEdit>(form1, "ME1"), QStringLiteral("000003"));
  };
  InSettings([&](QWidget& form1) {
    settings(form1);
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* edit = Get<QLineEdit>(form2, "Edit1");
          Type(edit, QStringLiteral("Оля"));
          Within(
              "Form4", [&] { Enter(edit); },
              [&](QWidget& form4) {
                timer = Get<QTimer>(form4, "Timer1");
                static_cast<DrillWindow&>(form4).OnClockTick();
                QCOMPARE(Text(form4, "Label3"), QStringLiteral("00:00:02"));
                form4.close();
              });
          QVERIFY(form2.isVisible());
          QVERIFY(!FindWindow(QStringLiteral("Form4"))->isVisible());
          QVERIFY(!FindWindow(QStringLiteral("Form5"))->isVisible());
          QVERIFY(timer != nullptr && !timer->isActive());
          QCOMPARE(edit->text(), QString());
          // A tick that somehow still came is not one.
          auto* form4 = static_cast<DrillWindow*>(FindWindow(QStringLiteral("Form4")));
          for (int tick = 0; tick < 3; ++tick) {
            form4->OnClockTick();
          }
          QCOMPARE(Text(*form4, "Label3"), QStringLiteral("00:00:02"));
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillWindows::result_data() {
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
void TestDrillWindows::result() {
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
void TestDrillWindows::fullRun() {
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
    QCOMPARE(State().Operation, Operation::Add);
    Click(form1, "BitBtn2");
  });
  QCOMPARE(runs, 2);
  QVERIFY(answerer.Texts().isEmpty());
  QVERIFY(program_->Main().isVisible());
}

void TestDrillWindows::wrongAnswerPlaysClip_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("frames");
  QTest::newRow("bart.avi, the size the window was laid out for") << "bart.avi" << QSize(137, 116) << 5;
  QTest::newRow("upper-case BART.AVI") << "BART.AVI" << QSize(96, 72) << 4;
  QTest::newRow("Bart.Avi, smaller than the box") << "Bart.Avi" << QSize(64, 48) << 3;
  QTest::newRow("a single frame") << "bart.avi" << QSize(137, 116) << 1;
}

// A wrong answer plays the clip over the box, every frame once, while the clock runs on. The box stays
// under the player, empty, and the focus never leaves it; at the clip's end the box is on top again, with
// the same example.
void TestDrillWindows::wrongAnswerPlaysClip() {
  QFETCH(QString, file);
  QFETCH(QSize, size);
  QFETCH(int, frames);
  // Slow enough that a busy machine drops no frame.
  QVERIFY(WriteClip(file, size, Colours(frames), 10));
  test::MessageAnswerer& answerer = *answerer_;
  bool played = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto& drill = static_cast<DrillWindow&>(form4);
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            QVERIFY(an1->isHidden());
            QCOMPARE(an1->pos(), QPoint(288, 72));
            ClipWatch watch(form4);
            const QString example = Text(form4, "Label1");

            AnswerWrong(edit1, State());
            played = true;
            QCOMPARE(State().ErrorCount, 1);
            QCOMPARE(State().SolvedCount, 0);
            QCOMPARE(Text(form4, "Label1"), example);
            QVERIFY(an1->IsPlaying());
            QVERIFY(edit1->isVisible());
            QCOMPARE(edit1->text(), QString());
            QCOMPARE(QApplication::focusWidget(), edit1);
            // The clock keeps running under the clip.
            QVERIFY(Get<QTimer>(form4, "Timer1")->isActive());
            drill.OnClockTick();
            QCOMPARE(Text(form4, "Label3"), QStringLiteral("00:00:01"));

            QTRY_COMPARE(watch.stops, 1);
            QCOMPARE(watch.frames, Range(frames));
            QVERIFY(SameColours(watch.colours, Colours(frames)));
            // Every frame at the clip's size, over the box, the player never smaller than the box.
            QCOMPARE(watch.frame_sizes, QList<QSize>(frames, size));
            QCOMPARE(watch.places,
                     QList<QRect>(frames, QRect(QPoint(288, 72), size.expandedTo(QSize(121, 45)))));
            QVERIFY(!watch.box_uncovered);
            QVERIFY(!watch.focus_elsewhere);
            QVERIFY(an1->isHidden());
            QVERIFY(edit1->isVisible());
            QCOMPARE(edit1->text(), QString());
            QTRY_VERIFY(edit1->hasFocus());
            QVERIFY2(watch.focus_moves.isEmpty(), qPrintable(watch.focus_moves.join(u' ')));
            QCOMPARE(State().ErrorCount, 1);
            QCOMPARE(State().SolvedCount, 0);
            QCOMPARE(Text(form4, "Label1"), example);

            // The box works as before: a right answer brings the next example and plays nothing.
            Type(edit1, RealToText(State().ExpectedResult, kSeparator));
            Enter(edit1);
            QCOMPARE(State().SolvedCount, 1);
            QVERIFY(!an1->IsPlaying());
            QCOMPARE(watch.stops, 1);
            QCOMPARE(watch.frames.size(), frames);
          });
  QVERIFY(played);
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillWindows::stoppingTheClip_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("stops");
  QTest::newRow("Enter") << "Enter" << true;
  QTest::newRow("digits, then Enter") << "digits" << true;
  QTest::newRow("a click on the window's background") << "background" << true;
  QTest::newRow("a key while the window itself holds the focus") << "window key" << true;
  QTest::newRow("a click on the player") << "player" << false;
}

// Enter in the box, a click on the background or a key the window itself receives stops the clip once,
// and nothing typed meanwhile is evaluated or kept; a click on the player itself is no click on the
// background.
void TestDrillWindows::stoppingTheClip() {
  QFETCH(QString, how);
  QFETCH(bool, stops);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool stopped = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            ClipWatch watch(form4);
            const QString example = Text(form4, "Label1");
            AnswerWrong(edit1, State());
            QVERIFY(an1->IsPlaying());
            QCOMPARE(QApplication::focusWidget(), edit1);

            QTRY_VERIFY(an1->isVisible());
            if (how == QLatin1String("Enter")) {
              Enter(edit1);
            } else if (how == QLatin1String("digits")) {
              Type(edit1, RealToText(State().ExpectedResult, kSeparator));
              QVERIFY(an1->IsPlaying());
              QCOMPARE(edit1->text(), QString());
              Enter(edit1);
            } else if (how == QLatin1String("background")) {
              QCOMPARE(form4.childAt(kBackground), nullptr);
              QTest::mouseClick(&form4, Qt::LeftButton, Qt::NoModifier, kBackground);
            } else if (how == QLatin1String("window key")) {
              form4.setFocus();
              QCOMPARE(form4.focusWidget(), &form4);
              QTest::keyClick(&form4, Qt::Key_7);
            } else if (how == QLatin1String("player")) {
              QTest::mouseClick(an1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            }
            watch.Check();
            QVERIFY(!watch.box_uncovered);
            QCOMPARE(State().ErrorCount, 1);
            QCOMPARE(State().SolvedCount, 0);
            QCOMPARE(Text(form4, "Label1"), example);
            if (!stops) {
              QVERIFY(an1->IsPlaying());
              QVERIFY(an1->isVisible());
              QCOMPARE(watch.stops, 0);
              Enter(edit1);
            }
            stopped = true;
            QCOMPARE(watch.stops, 1);
            QVERIFY(!an1->IsPlaying());
            QVERIFY(an1->isHidden());
            QVERIFY(edit1->isVisible());
            QCOMPARE(edit1->text(), QString());
            QTRY_VERIFY(edit1->hasFocus());
            QCOMPARE(State().ErrorCount, 1);
            // Nothing of the stopped clip comes later.
            const qsizetype frames = watch.frames.size();
            QTest::qWait(2 * static_cast<int>(ClipPlayer::kFirstFrameWait.count()));
            QCOMPARE(watch.frames.size(), frames);
            QVERIFY(an1->isHidden());
            QCOMPARE(watch.stops, 1);
          });
  QVERIFY(stopped);
  // An empty box evaluated would have said "Введите число".
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillWindows::answerBeforeTheClipShows_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("solved");
  QTest::addColumn<int>("errors");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<bool>("clip_shows");
  QTest::newRow("the right answer") << "right" << 1 << 1 << QStringList() << false;
  QTest::newRow("a wrong answer again") << "wrong" << 0 << 2 << QStringList() << true;
  QTest::newRow("Enter on the empty box") << "" << 0 << 1 << QStringList{"Введите число"} << false;
}

// Between a wrong answer and the clip's first frame on the screen the box is the pupil's: what is typed
// goes in and Enter judges it, and the clip on its way never shows; a new wrong answer plays it anew.
void TestDrillWindows::answerBeforeTheClipShows() {
  QFETCH(QString, answer);
  QFETCH(int, solved);
  QFETCH(int, errors);
  QFETCH(QStringList, messages);
  QFETCH(bool, clip_shows);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool answered = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            ClipWatch watch(form4);
            const QString example = Text(form4, "Label1");
            AnswerWrong(edit1, State());
            QVERIFY(an1->IsPlaying());
            QVERIFY(!an1->IsShowing());

            // No event is handled in between, so the first frame cannot be on the screen yet.
            const double expected = State().ExpectedResult;
            const QString typed = answer == QLatin1String("right")   ? RealToText(expected, kSeparator)
                                  : answer == QLatin1String("wrong") ? RealToText(expected + 1, kSeparator)
                                                                     : QString();
            Type(edit1, typed);
            QCOMPARE(edit1->text(), typed);
            Enter(edit1);
            answered = true;
            QCOMPARE(State().SolvedCount, solved);
            QCOMPARE(State().ErrorCount, errors);
            QCOMPARE(answerer.Texts(), messages);
            // A right answer draws a new example, which may by chance read as the last one.
            if (solved == 0) {
              QCOMPARE(Text(form4, "Label1"), example);
            }
            QCOMPARE(QApplication::focusWidget(), edit1);
            if (clip_shows) {
              QTRY_VERIFY(an1->IsShowing());
              an1->Stop();
            } else {
              QVERIFY(!an1->IsPlaying());
              // Nothing of the overtaken clip comes later.
              QTest::qWait(2 * static_cast<int>(ClipPlayer::kFirstFrameWait.count()));
              QVERIFY(watch.frames.isEmpty());
              QVERIFY(an1->isHidden());
            }
            QVERIFY(!watch.box_uncovered);
          });
  QVERIFY(answered);
}

void TestDrillWindows::backgroundOutsideClip_data() {
  QTest::addColumn<bool>("by_key");
  QTest::newRow("a click on the window's background") << false;
  QTest::newRow("a key while the window itself holds the focus") << true;
}

// Outside a clip a click on the background (or a key the window itself receives) empties the box and
// plays nothing, even with the clip at hand.
void TestDrillWindows::backgroundOutsideClip() {
  QFETCH(bool, by_key);
  QVERIFY(WriteLongClip("bart.avi"));
  bool done = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            Type(edit1, QStringLiteral("12"));
            QCOMPARE(edit1->text(), QStringLiteral("12"));
            if (by_key) {
              form4.setFocus();
              QTest::keyClick(&form4, Qt::Key_5);
            } else {
              QCOMPARE(form4.childAt(kBackground), nullptr);
              QTest::mouseClick(&form4, Qt::LeftButton, Qt::NoModifier, kBackground);
            }
            done = true;
            QCOMPARE(edit1->text(), QString());
            QVERIFY(edit1->isVisible());
            QVERIFY(an1->isHidden());
            QVERIFY(!an1->IsPlaying());
            QCOMPARE(State().ErrorCount, 0);
            QCOMPARE(State().SolvedCount, 0);
          });
  QVERIFY(done);
  // An emptied box evaluated would have said "Введите число".
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestDrillWindows::noPlayableClip_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("no file") << "missing";
  QTest::newRow("empty file") << "empty";
  QTest::newRow("truncated to the start of its header") << "header start";
  QTest::newRow("the header, then 256 MiB of zeros") << "zeros after the header";
  QTest::newRow("text") << "text";
  QTest::newRow("a folder named bart.avi") << "folder";
  QTest::newRow("an AVI without frames") << "no frames";
  QTest::newRow("unreadable") << "unreadable";
}

// With no clip, or a "bart.avi" that cannot be played, a wrong answer is counted and the box stays as it
// is after any wrong answer, empty and focused, with no frame shown and no message: every wrong answer
// begins a play that its decoding thread ends unseen. A clip put in place later plays at the next wrong
// answer.
void TestDrillWindows::noPlayableClip() {
  QFETCH(QString, kind);
  if (kind == QLatin1String("unreadable") && test::RunningAsRoot()) {
    // Permissions do not stop the superuser.
    const test::UnprivilegedRun run = test::RunCurrentTestUnprivileged();
    QVERIFY2(run.passed, qPrintable(run.output));
    return;
  }
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  QVERIFY(MakeClipFile(kind, path));
  if (kind == QLatin1String("unreadable")) {
    QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
  }
  test::MessageAnswerer& answerer = *answerer_;
  bool answered = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            ClipWatch watch(form4);
            const QString example = Text(form4, "Label1");
            for (int errors = 1; errors <= 2; ++errors) {
              AnswerWrong(edit1, State());
              QCOMPARE(State().ErrorCount, errors);
              QCOMPARE(Text(form4, "Label1"), example);
              QCOMPARE(QApplication::focusWidget(), edit1);
              QCOMPARE(edit1->text(), QString());
              QTRY_VERIFY(!an1->IsPlaying());
              QVERIFY(an1->isHidden());
              QVERIFY(edit1->isVisible());
              QCOMPARE(edit1->text(), QString());
              QTRY_VERIFY(edit1->hasFocus());
              QCOMPARE(watch.stops, errors);
            }
            QVERIFY(watch.frames.isEmpty());
            QVERIFY2(watch.focus_moves.isEmpty(), qPrintable(watch.focus_moves.join(u' ')));
            answered = true;

            // The file is looked up anew at every wrong answer.
            if (kind == QLatin1String("folder")) {
              QVERIFY(QDir().rmdir(path));
            } else if (kind != QLatin1String("missing")) {
              QVERIFY(QFile::remove(path));
            }
            QVERIFY(WriteLongClip("BART.AVI"));
            const int stops = watch.stops;
            AnswerWrong(edit1, State());
            QTRY_VERIFY(an1->isVisible());
            Enter(edit1);
            QCOMPARE(watch.stops, stops + 1);
            QCOMPARE(State().ErrorCount, 3);
            QTRY_VERIFY(edit1->hasFocus());
          });
  QVERIFY(answered);
  QVERIFY(answerer.Texts().isEmpty());
}

// Any name a pupil types is kept whole, however long; a flood pasted by mistake is cut to a thousand
// characters, so the name box and the result window never lay out megabytes of text.
void TestDrillWindows::pastedFloodCutToALongName() {
  const QString long_name = QString(120, u'Я');
  const QString flood = QString(10 * 1024 * 1024, u'ы');
  bool named = false;
  InSettings([&](QWidget& form1) {
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* name_box = Get<QLineEdit>(form2, "Edit1");
          name_box->insert(long_name);
          QCOMPARE(name_box->text(), long_name);
          name_box->clear();
          name_box->insert(flood);
          QCOMPARE(name_box->text(), flood.left(1000));
          Within(
              "Form4", [&] { Enter(name_box); },
              [&](QWidget& form4) {
                QCOMPARE(State().PupilName, flood.left(1000));
                named = true;
                Within(
                    "Form5", [&] { Click(form4, "BitBtn1"); },
                    [](QWidget& form5) { Click(form5, "BitBtn1"); });
              });
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
  QVERIFY(named);
}

// A folder that takes long to read (a network share gone quiet, a hung file system) holds the clip
// player's decoding thread, never the pupil's window: the clip is looked up on that thread, and meanwhile
// every answer is judged at once. Once the folder answers, the clip plays at the next wrong answer.
void TestDrillWindows::hungFolderHoldsOnlyTheClip() {
  QVERIFY(WriteLongClip("bart.avi"));
  QSemaphore folder_answers;
  std::atomic<bool> looked_up_on_interface_thread{false};
  std::atomic<int> lookups{0};
  bool answered = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            an1->SetClipLookup([&](const QString& folder) {
              looked_up_on_interface_thread =
                  looked_up_on_interface_thread || QThread::currentThread() == qApp->thread();
              ++lookups;
              // Hung until the test lets the folder answer; a look-up on the interface thread would
              // hold the whole test, so it gives up in the end.
              folder_answers.tryAcquire(1, 10000);
              return ClipPlayer::FindClip(QDir(folder));
            });
            ClipWatch watch(form4);
            AnswerWrong(edit1, State());
            QTRY_COMPARE(lookups.load(), 1);
            AnswerWrong(edit1, State());
            Type(edit1, RealToText(State().ExpectedResult, kSeparator));
            Enter(edit1);
            QVERIFY(!looked_up_on_interface_thread);
            QCOMPARE(State().ErrorCount, 2);
            QCOMPARE(State().SolvedCount, 1);
            QCOMPARE(QApplication::focusWidget(), edit1);
            QCOMPARE(edit1->text(), QString());

            folder_answers.release(100);
            AnswerWrong(edit1, State());
            QTRY_VERIFY(an1->IsShowing());
            an1->Stop();
            QCOMPARE(State().ErrorCount, 3);
            // The plays overtaken while the folder hung never looked it up again, and never showed.
            QCOMPARE(lookups.load(), 2);
            QCOMPARE(watch.frames.first(), 0);
            QVERIFY(!looked_up_on_interface_thread);
            answered = true;
          });
  QVERIFY(answered);
}

// A damaged clip takes its decoding thread a while to refuse, longer while that thread is still busy
// with the clip before; answers typed meanwhile are all judged, none swallowed by a clip that never shows.
void TestDrillWindows::everyAnswerCountedWhileADamagedClipOpens() {
  QVERIFY(MakeClipFile("zeros after the header", QDir::current().absoluteFilePath("bart.avi")));
  bool answered = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            ClipWatch watch(form4);
            for (int errors = 1; errors <= 4; ++errors) {
              AnswerWrong(edit1, State());
              QCOMPARE(State().ErrorCount, errors);
              QCOMPARE(edit1->text(), QString());
              QCOMPARE(QApplication::focusWidget(), edit1);
            }
            Type(edit1, RealToText(State().ExpectedResult, kSeparator));
            Enter(edit1);
            QCOMPARE(State().SolvedCount, 1);
            QTRY_VERIFY(!an1->IsPlaying());
            QVERIFY(watch.frames.isEmpty());
            answered = true;
          });
  QVERIFY(answered);
}

void TestDrillWindows::drillEndsDuringClip_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the close button") << "close";
  QTest::newRow("Закончить") << "finish";
  QTest::newRow("time up") << "time up";
}

// However the drill ends while the clip plays, the clip is stopped once before anything else opens;
// closed by its close button, the window's stop handling gives the focus to nothing in it.
void TestDrillWindows::drillEndsDuringClip() {
  QFETCH(QString, how);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool ended = false;
  bool result_shown = false;
  bool focus_after_close = false;
  const auto settings = [&](QWidget& form1) {
    if (how == QLatin1String("time up")) {
      ClickIndicator(Get<QCheckBox>(form1, "CB1"));
      Retype(Get<QLineEdit>(form1, "ME1"), QStringLiteral("000005"));
    }
  };
  ClipPlayer* an1 = nullptr;
  std::unique_ptr<ClipWatch> watch;
  InDrill(settings, QStringLiteral("Оля"), [&](QWidget& form4) {
    auto* edit1 = Get<QLineEdit>(form4, "Edit1");
    an1 = Get<ClipPlayer>(form4, "An1");
    QTRY_VERIFY(edit1->hasFocus());
    watch = std::make_unique<ClipWatch>(form4);
    AnswerWrong(edit1, State());
    QVERIFY(an1->IsPlaying());
    QTRY_VERIFY(an1->isVisible());
    ended = true;
    if (how == QLatin1String("close")) {
      // Watched only while the window closes.
      QObject receiver;
      QObject::connect(qApp, &QApplication::focusChanged, &receiver, [&](QWidget*, QWidget* now) {
        focus_after_close = focus_after_close || now == edit1;
      });
      form4.close();
    } else {
      Within(
          "Form5",
          [&] {
            if (how == QLatin1String("finish")) {
              Click(form4, "BitBtn1");
            } else {
              for (int tick = 0; tick < 5 && form4.isVisible(); ++tick) {
                static_cast<DrillWindow&>(form4).OnClockTick();
              }
            }
          },
          [&](QWidget& form5) {
            result_shown = true;
            QVERIFY(!an1->IsPlaying());
            QVERIFY(an1->isHidden());
            QCOMPARE(watch->stops, 1);
            Click(form5, "BitBtn1");
          });
    }
    QVERIFY(!form4.isVisible());
  });
  QVERIFY(ended);
  QCOMPARE(result_shown, how != QLatin1String("close"));
  QVERIFY(!focus_after_close);
  QVERIFY(!an1->IsPlaying());
  QVERIFY(an1->isHidden());
  QCOMPARE(watch->stops, 1);
  QCOMPARE(answerer.Texts(),
           how == QLatin1String("time up") ? QStringList{QStringLiteral("Время истекло")} : QStringList{});
}

void TestDrillWindows::hugeFramesFitTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("huge") << QSize(2000, 1500);
  QTest::newRow("very wide") << QSize(1600, 200);
  QTest::newRow("very tall") << QSize(120, 900);
}

// Frames larger than the room right of and below the player's corner are scaled down to fit the window.
void TestDrillWindows::hugeFramesFitTheWindow() {
  QFETCH(QSize, size);
  QVERIFY(WriteClip("bart.avi", size, Colours(20), 2));
  bool played = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& form4) {
            auto* edit1 = Get<QLineEdit>(form4, "Edit1");
            auto* an1 = Get<ClipPlayer>(form4, "An1");
            QTRY_VERIFY(edit1->hasFocus());
            AnswerWrong(edit1, State());
            QVERIFY(an1->IsPlaying());
            QTRY_VERIFY(an1->isVisible());
            played = true;
            const QRect shown = an1->geometry();
            const QString where = QStringLiteral("%1, %2, %3 x %4 in %5 x %6")
                                      .arg(shown.x())
                                      .arg(shown.y())
                                      .arg(shown.width())
                                      .arg(shown.height())
                                      .arg(form4.width())
                                      .arg(form4.height());
            QCOMPARE(shown.topLeft(), QPoint(288, 72));
            QVERIFY2(form4.rect().contains(shown), qPrintable(where));
            // Scaled to fit, not further: one side reaches the window's edge.
            QVERIFY2(shown.right() == form4.rect().right() || shown.bottom() == form4.rect().bottom(),
                     qPrintable(where));
            Enter(edit1);
            QVERIFY(!an1->IsPlaying());
          });
  QVERIFY(played);
  QVERIFY(answerer_->Texts().isEmpty());
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestDrillWindows>(argc, argv);
}

#include "test_drill_windows.moc"
