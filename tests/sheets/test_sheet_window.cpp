// The problem sheets driven as a pupil drives them: opened from the main menu, answered by typing into
// the boxes and pressing Enter, refreshed with "Еще раз", left with "Выход". Every check runs over every
// sheet of sheet_rules.h, with the sheet's own wrong-answer policy, last focus and keyboard order.
#include "common/window/window.h"
#include "sheets/problem_sheet.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/sheets/sheet_rules.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cmath>
#include <variant>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

using Verdicts = std::array<Verdict, kProblemCount>;

// The typed text that answers a problem rightly: the expected integer, or the whole real quotient.
QString RightText(const ProblemSheet& sheet, int problem) {
  const Answer& expected = sheet.Numbers()[problem].expected;
  if (const auto* real = std::get_if<double>(&expected)) {
    if (std::floor(*real) != *real) {
      return QString();
    }
    return QString::number(static_cast<qint64>(*real));
  }
  return QString::number(std::get<std::int32_t>(expected));
}

QString WrongText(const ProblemSheet& sheet, int problem) {
  return QString::number(RightText(sheet, problem).toLongLong() + 1);
}

// Numbers no draw produces (every drawn or derived number is at least 1), each expecting 0: whatever
// NewProblems shows afterwards differs in every slot.
SheetNumbers Sentinel() {
  return SheetNumbers{};
}

bool ShowsSentinel(const ProblemSheet& sheet) {
  for (int i = 0; i < kProblemCount; ++i) {
    for (const QLabel* slot : Slots(sheet, i)) {
      if (slot == nullptr || slot->text() != QLatin1String("0")) {
        return false;
      }
    }
  }
  return true;
}

// Fresh problems: no slot shows a sentinel number, no verdict, every box empty, the focus in Edit1.
void VerifyFresh(const ProblemSheet& sheet) {
  for (int i = 0; i < kProblemCount; ++i) {
    for (const QLabel* slot : Slots(sheet, i)) {
      QVERIFY(slot != nullptr);
      QVERIFY2(slot->text().toInt() >= 1, qPrintable(slot->objectName() + " shows " + slot->text()));
    }
    QCOMPARE(VerdictOf(sheet, i), Verdict::None);
    QCOMPARE(Box(sheet, i)->text(), QString());
    // Emptied without an undo step: a box emptied again and again must not keep a growing history.
    QVERIFY(!Box(sheet, i)->isUndoAvailable());
  }
  QCOMPARE(Focused(sheet), QString::fromUtf8(problem_sheet_names::kAnswerBoxes[0]));
}

}  // namespace

class SheetWindowTest : public SheetFixture {
  Q_OBJECT

 private slots:
  void opensFresh_data();
  void opensFresh();
  void readsWholeNumbers_data();
  void readsWholeNumbers();
  void checksAnswers_data();
  void checksAnswers();
  void enterAfterLastRightAnswer_data();
  void enterAfterLastRightAnswer();
  void againSetsUpFreshProblems_data();
  void againSetsUpFreshProblems();
  void reopeningDrawsAnew_data();
  void reopeningDrawsAnew();
  void staysWithoutActivation_data();
  void staysWithoutActivation();
  void tabOrder_data();
  void tabOrder();
};

void SheetWindowTest::opensFresh_data() {
  AddSheetRows();
}

// The menu command opens the sheet modally with problems already set up, and nothing asks the pupil
// anything on the way.
void SheetWindowTest::opensFresh() {
  RunInSheet(CurrentSheet(), [&](ProblemSheet& sheet) {
    QVERIFY(sheet.isVisible());
    QVERIFY(sheet.IsModalOpen());
    VerifyFresh(sheet);
  });
  QCOMPARE(Messages(), QStringList());
}

void SheetWindowTest::readsWholeNumbers_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("number");
  QTest::addColumn<int>("value");
  QTest::newRow("spaces before 12") << "   12" << true << 12;
  QTest::newRow("+7") << "+7" << true << 7;
  QTest::newRow("007") << "007" << true << 7;
  QTest::newRow("-0") << "-0" << true << 0;
  QTest::newRow("-5") << "-5" << true << -5;
  QTest::newRow("$A") << "$A" << true << 10;
  QTest::newRow("0xA") << "0xA" << true << 10;
  QTest::newRow("largest") << "2147483647" << true << 2147483647;
  QTest::newRow("trailing space") << "12 " << false << 0;
  QTest::newRow("comma") << "1,5" << false << 0;
  QTest::newRow("point") << "1.5" << false << 0;
  QTest::newRow("letters") << "abc" << false << 0;
  QTest::newRow("lone minus") << "-" << false << 0;
  QTest::newRow("too large") << "2147483648" << false << 0;
  QTest::newRow("empty") << "" << false << 0;
  QTest::newRow("spaces only") << "   " << false << 0;
  QTest::newRow("two signs") << "+-1" << false << 0;
}

// The reading of a real answer box: a number is right exactly when it equals the expected answer;
// anything else brings "Введите число", empties the box, gives it the focus back and leaves the
// verdicts alone.
void SheetWindowTest::readsWholeNumbers() {
  QFETCH(QString, typed);
  QFETCH(bool, number);
  QFETCH(int, value);
  RunInSheet(SheetRules()[0], [&](ProblemSheet& sheet) {
    SheetNumbers numbers = sheet.Numbers();
    numbers[0].expected = value;
    sheet.ShowNumbers(numbers);
    QLineEdit* box = Box(sheet, 0);
    // A wrong answer first, so that the verdicts have something to keep.
    Enter(box, QString::number(static_cast<qint64>(value) - 1));
    QCOMPARE(VerdictOf(sheet, 0), Verdict::Wrong);

    ClearMessages();
    Enter(box, typed);
    if (number) {
      QCOMPARE(Messages(), QStringList());
      QCOMPARE(VerdictOf(sheet, 0), Verdict::Correct);
      QCOMPARE(box->text(), typed);
    } else {
      QCOMPARE(Messages(), QStringList{kNotANumber});
      QCOMPARE(VerdictOf(sheet, 0), Verdict::Wrong);
      QCOMPARE(box->text(), QString());
      QCOMPARE(Focused(sheet), QString::fromUtf8(problem_sheet_names::kAnswerBoxes[0]));
    }
    for (int i = 1; i < kProblemCount; ++i) {
      QCOMPARE(VerdictOf(sheet, i), Verdict::None);
    }
  });
}

void SheetWindowTest::checksAnswers_data() {
  AddSheetRows();
}

// Each problem in turn: wrong, not a number, right, not a number, right again. After every Enter only
// that problem's verdicts and box change, the two verdicts are never shown together, and the focus goes
// where the sheet sends it.
void SheetWindowTest::checksAnswers() {
  const SheetRule& rule = CurrentSheet();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    Verdicts verdicts{};
    std::array<QString, kProblemCount> texts{};
    const auto verify_all = [&](const char* step) {
      for (int i = 0; i < kProblemCount; ++i) {
        QVERIFY2(VerdictOf(sheet, i) == verdicts[i], step);
        QVERIFY2(Box(sheet, i)->text() == texts[i], step);
        // A box the sheet empties keeps no undo history.
        QVERIFY2(!texts[i].isEmpty() || !Box(sheet, i)->isUndoAvailable(), step);
      }
    };
    for (int i = 0; i < kProblemCount; ++i) {
      QLineEdit* box = Box(sheet, i);
      const QString box_name = box->objectName();
      QCOMPARE(Focused(sheet), box_name);
      const QString right = RightText(sheet, i);
      QVERIFY2(!right.isEmpty(), "the expected answer is not a whole number");

      Enter(box, WrongText(sheet, i), Qt::Key_Enter);
      verdicts[i] = Verdict::Wrong;
      texts[i] = rule.clears_wrong ? QString() : WrongText(sheet, i);
      verify_all("wrong answer");
      QCOMPARE(Focused(sheet), box_name);

      Enter(box, QStringLiteral("12a"));
      texts[i] = QString();
      verify_all("not a number after a wrong answer");
      QCOMPARE(Focused(sheet), box_name);

      Enter(box, right);
      verdicts[i] = Verdict::Correct;
      texts[i] = right;
      verify_all("right answer");
      const QString target =
          i + 1 < kProblemCount ? Box(sheet, i + 1)->objectName() : QString::fromUtf8(rule.last_focus);
      QCOMPARE(Focused(sheet), target);

      Enter(box, QStringLiteral("abc"));
      texts[i] = QString();
      verify_all("not a number after a right answer");
      QCOMPARE(Focused(sheet), box_name);

      Enter(box, right);
      texts[i] = right;
      verify_all("right answer again");
      QCOMPARE(Focused(sheet), target);
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    QCOMPARE(Messages(), QStringList(8, QString::fromUtf8(kNotANumber)));
  });
}

void SheetWindowTest::enterAfterLastRightAnswer_data() {
  AddSheetRows();
}

// After a right answer to problem 4 a further Enter lands where the focus went: on "Еще раз" it sets up
// fresh problems, in Edit4 it checks problem 4 again.
void SheetWindowTest::enterAfterLastRightAnswer() {
  const SheetRule& rule = CurrentSheet();
  const QString last_focus = QString::fromUtf8(rule.last_focus);
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 3), QStringLiteral("0"));
    QCOMPARE(VerdictOf(sheet, 3), Verdict::Correct);
    QCOMPARE(Focused(sheet), last_focus);
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Return);
    if (last_focus == QString::fromUtf8(problem_sheet_names::kAgainButton)) {
      VerifyFresh(sheet);
    } else {
      QVERIFY(ShowsSentinel(sheet));
      QCOMPARE(VerdictOf(sheet, 3), Verdict::Correct);
      QCOMPARE(Box(sheet, 3)->text(), QStringLiteral("0"));
      QCOMPARE(Focused(sheet), last_focus);
    }
  });
}

void SheetWindowTest::againSetsUpFreshProblems_data() {
  QTest::addColumn<int>("sheet");
  QTest::addColumn<QString>("press");
  for (int i = 0; i < static_cast<int>(SheetRules().size()); ++i) {
    for (const char* press : {"click", "Enter", "Space"}) {
      QTest::addRow("%s %s", SheetRules()[i].window, press) << i << QString::fromLatin1(press);
    }
  }
}

void SheetWindowTest::againSetsUpFreshProblems() {
  QFETCH(QString, press);
  RunInSheet(CurrentSheet(), [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    Enter(Box(sheet, 1), QStringLiteral("5"));
    QTest::keyClicks(Box(sheet, 2), QStringLiteral("7"));
    QCOMPARE(VerdictOf(sheet, 0), Verdict::Correct);
    QCOMPARE(VerdictOf(sheet, 1), Verdict::Wrong);

    auto* again = sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kAgainButton));
    QVERIFY(again != nullptr);
    if (press == QLatin1String("click")) {
      QTest::mouseClick(again, Qt::LeftButton);
    } else {
      sheet.FocusControl(again);
      QTest::keyClick(again, press == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
    }
    VerifyFresh(sheet);
    QVERIFY(sheet.isVisible());
  });
}

void SheetWindowTest::reopeningDrawsAnew_data() {
  AddSheetRows();
}

// "Выход" closes the sheet with the result cancel, and the next opening starts afresh whatever the
// pupil left behind.
void SheetWindowTest::reopeningDrawsAnew() {
  const SheetRule& rule = CurrentSheet();
  int result = 0;
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    QTest::keyClicks(Box(sheet, 1), QStringLiteral("3"));
    auto* exit = sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kExitButton));
    QVERIFY(exit != nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    result = sheet.ModalResult();
  });
  QCOMPARE(result, Window::kCancel);
  RunInSheet(rule, [&](ProblemSheet& sheet) { VerifyFresh(sheet); });
}

void SheetWindowTest::staysWithoutActivation_data() {
  AddSheetRows();
}

// Only an opening and "Еще раз" set up fresh problems: closing the message box does not, nor does the
// platform telling the window it became active again (the pupil switching programs and back).
void SheetWindowTest::staysWithoutActivation() {
  RunInSheet(CurrentSheet(), [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    QTest::keyClicks(Box(sheet, 2), QStringLiteral("12"));
    const auto unchanged = [&sheet] {
      QVERIFY(ShowsSentinel(sheet));
      QCOMPARE(VerdictOf(sheet, 0), Verdict::Correct);
      QCOMPARE(Box(sheet, 0)->text(), QStringLiteral("0"));
      QCOMPARE(Box(sheet, 2)->text(), QStringLiteral("12"));
    };
    ClearMessages();
    Enter(Box(sheet, 1), QStringLiteral("abc"));
    QCOMPARE(Messages(), QStringList{kNotANumber});
    QCoreApplication::processEvents();
    unchanged();
    QCOMPARE(Focused(sheet), QString::fromUtf8(problem_sheet_names::kAnswerBoxes[1]));

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&sheet, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&sheet, &activate);
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&sheet, &change);
    sheet.activateWindow();
    QCoreApplication::processEvents();
    unchanged();
  });
}

void SheetWindowTest::tabOrder_data() {
  AddSheetRows();
}

void SheetWindowTest::tabOrder() {
  const SheetRule& rule = CurrentSheet();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    QStringList visited{Focused(sheet)};
    for (std::size_t i = 0; i < rule.tab_order.size(); ++i) {
      QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
      visited << Focused(sheet);
    }
    QStringList expected;
    for (const char* name : rule.tab_order) {
      expected << QString::fromUtf8(name);
    }
    expected << expected.front();
    QCOMPARE(visited, expected);
  });
}

CIFROLAD_TEST_MAIN(SheetWindowTest)
#include "test_sheet_window.moc"
