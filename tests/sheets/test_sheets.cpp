// The problem sheets, driven as a pupil drives them: opened from the main menu, answered by typing into the
// boxes and pressing Enter, refreshed with "Еще раз". The mechanics run over every sheet of
// sheet_cases.h; the grade 1 addition sheet's own draws and sums follow.
#include "common/random.h"
#include "sheets/addition_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "sheets/sheet_draw.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/sheets/sheet_cases.h"
#include "tests/support/layout_check.h"
#include "tests/support/modal_answer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

enum class Verdict { None, Correct, Wrong, Both };
using Verdicts = std::array<Verdict, kProblemCount>;

const char* const kNotANumber = "Введите число";

QLineEdit* Box(const ProblemSheet& sheet, int problem) {
  return sheet.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(problem + 1));
}

QLabel* NamedLabel(const ProblemSheet& sheet, const char* name) {
  return sheet.findChild<QLabel*>(QString::fromUtf8(name));
}

Verdict Shown(const ProblemSheet& sheet, int problem) {
  const ProblemSpec& problem_data = sheet.Data().problems[problem];
  const bool correct = !NamedLabel(sheet, problem_data.correct)->isHidden();
  const bool wrong = !NamedLabel(sheet, problem_data.wrong)->isHidden();
  if (correct && wrong) {
    return Verdict::Both;
  }
  return correct ? Verdict::Correct : wrong ? Verdict::Wrong : Verdict::None;
}

QString Focused(const ProblemSheet& sheet) {
  return sheet.focusWidget() != nullptr ? sheet.focusWidget()->objectName() : QString();
}

// The slot labels of a problem, in reading order.
QList<QLabel*> Slots(const ProblemSheet& sheet, int problem) {
  QList<QLabel*> labels;
  for (const Piece& piece : sheet.Data().problems[problem].text) {
    if (piece.kind == PieceKind::Slot) {
      labels << NamedLabel(sheet, piece.name);
    }
  }
  return labels;
}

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

// Types a new text into an answer box and presses Enter there.
void Enter(QLineEdit* box, const QString& text, Qt::Key enter = Qt::Key_Return) {
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, enter);
}

// Numbers no draw produces (every drawn or derived number is at least 1), each expecting 0: whatever
// NewProblems shows afterwards differs in every slot.
SheetNumbers Sentinel() {
  return SheetNumbers{};
}

bool ShowsSentinel(const ProblemSheet& sheet) {
  for (int i = 0; i < kProblemCount; ++i) {
    for (const QLabel* slot : Slots(sheet, i)) {
      if (slot->text() != QLatin1String("0")) {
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
      QVERIFY2(slot->text().toInt() >= 1, qPrintable(slot->objectName() + " shows " + slot->text()));
    }
    QCOMPARE(Shown(sheet, i), Verdict::None);
    QCOMPARE(Box(sheet, i)->text(), QString());
  }
  QCOMPARE(Focused(sheet), QStringLiteral("Edit1"));
}

}  // namespace

class SheetTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void everySheetHasACase();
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
  void layout_data();
  void layout();

  void additionDrawOrder();
  void additionNumbersAndSums();
  void additionSheetLooks();

 private:
  static void AddSheetRows();
  static const SheetCase& Case();
  // Opens the sheet from its menu command and runs `steps` inside its modal loop; the sheet is closed
  // afterwards however the steps end.
  void RunInSheet(const SheetCase& sheet_case, const std::function<void(ProblemSheet&)>& steps);

  std::unique_ptr<Program> program_;
};

void SheetTest::initTestCase() {
  program_ = StartUp();
}

void SheetTest::cleanupTestCase() {
  program_.reset();
}

void SheetTest::AddSheetRows() {
  QTest::addColumn<int>("sheet");
  for (int i = 0; i < static_cast<int>(SheetCases().size()); ++i) {
    QTest::newRow(SheetCases()[i].window) << i;
  }
}

const SheetCase& SheetTest::Case() {
  QFETCH(int, sheet);
  return SheetCases()[sheet];
}

void SheetTest::RunInSheet(const SheetCase& sheet_case, const std::function<void(ProblemSheet&)>& steps) {
  auto* command = program_->Main().findChild<QAction*>(QString::fromUtf8(sheet_case.command));
  RunInModal(command, QString::fromUtf8(sheet_case.window), [&](QWidget* window) {
    auto* sheet = qobject_cast<ProblemSheet*>(window);
    QVERIFY(sheet != nullptr);
    steps(*sheet);
  });
  QVERIFY(!FindWindow(QString::fromUtf8(sheet_case.window))->isVisible());
}

void SheetTest::everySheetHasACase() {
  QStringList catalog;
  for (const SheetData* data : SheetCatalog()) {
    catalog << QString::fromUtf8(data->window.name);
  }
  QStringList cases;
  for (const SheetCase& sheet_case : SheetCases()) {
    cases << QString::fromUtf8(sheet_case.window);
  }
  QCOMPARE(cases, catalog);
}

void SheetTest::readsWholeNumbers_data() {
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

// The reading of a real answer box: a number is right exactly when it equals the expected answer; anything
// else brings "Введите число", empties the box, gives it the focus back and leaves the verdicts alone.
void SheetTest::readsWholeNumbers() {
  QFETCH(QString, typed);
  QFETCH(bool, number);
  QFETCH(int, value);
  RunInSheet(SheetCases()[0], [&](ProblemSheet& sheet) {
    SheetNumbers numbers = sheet.Numbers();
    numbers[0].expected = value;
    sheet.ShowNumbers(numbers);
    QLineEdit* box = Box(sheet, 0);
    // A wrong answer first, so that the verdicts have something to keep.
    Enter(box, QString::number(static_cast<qint64>(value) - 1));
    QCOMPARE(Shown(sheet, 0), Verdict::Wrong);

    MessageBoxAnswerer answerer;
    Enter(box, typed);
    if (number) {
      QCOMPARE(answerer.Texts(), QStringList());
      QCOMPARE(Shown(sheet, 0), Verdict::Correct);
      QCOMPARE(box->text(), typed);
    } else {
      QCOMPARE(answerer.Texts(), QStringList{kNotANumber});
      QCOMPARE(Shown(sheet, 0), Verdict::Wrong);
      QCOMPARE(box->text(), QString());
      QCOMPARE(Focused(sheet), QStringLiteral("Edit1"));
    }
    for (int i = 1; i < kProblemCount; ++i) {
      QCOMPARE(Shown(sheet, i), Verdict::None);
    }
  });
}

void SheetTest::checksAnswers_data() {
  AddSheetRows();
}

// Each problem in turn: wrong, not a number, right, not a number, right again. After every Enter only that
// problem's verdicts and box change, the two verdicts are never shown together, and the focus goes where
// the sheet sends it.
void SheetTest::checksAnswers() {
  const SheetCase& sheet_case = Case();
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) {
    Verdicts verdicts{};
    std::array<QString, kProblemCount> texts{};
    MessageBoxAnswerer answerer;
    const auto verify_all = [&](const char* step) {
      for (int i = 0; i < kProblemCount; ++i) {
        QVERIFY2(Shown(sheet, i) == verdicts[i], step);
        QVERIFY2(Box(sheet, i)->text() == texts[i], step);
      }
    };
    for (int i = 0; i < kProblemCount; ++i) {
      QLineEdit* box = Box(sheet, i);
      const QString box_name = box->objectName();
      QCOMPARE(Focused(sheet), box_name);
      // The prompt names the box for a screen reader.
      const QLabel* prompt = NamedLabel(sheet, sheet.Data().problems[i].prompt);
      QCOMPARE(prompt->text(), QStringLiteral("Ответ:"));
      QCOMPARE(prompt->buddy(), box);
      const QString right = RightText(sheet, i);
      QVERIFY2(!right.isEmpty(), "the expected answer is not a whole number");

      Enter(box, WrongText(sheet, i), Qt::Key_Enter);
      verdicts[i] = Verdict::Wrong;
      texts[i] = sheet_case.clears_wrong ? QString() : WrongText(sheet, i);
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
      const QString target = i + 1 < kProblemCount ? Box(sheet, i + 1)->objectName() : sheet_case.last_focus;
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
    QCOMPARE(answerer.Texts(), QStringList(8, kNotANumber));
    QCOMPARE(NamedLabel(sheet, sheet.Data().problems[0].correct)->text(), QStringLiteral("Ответ верный"));
    QCOMPARE(NamedLabel(sheet, sheet.Data().problems[0].wrong)->text(), QStringLiteral("Ответ неверный"));
  });
}

void SheetTest::enterAfterLastRightAnswer_data() {
  AddSheetRows();
}

// After a right answer to problem 4 a further Enter lands where the focus went: on "Еще раз" it sets up
// fresh problems, in Edit4 it checks problem 4 again.
void SheetTest::enterAfterLastRightAnswer() {
  const SheetCase& sheet_case = Case();
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 3), QStringLiteral("0"));
    QCOMPARE(Shown(sheet, 3), Verdict::Correct);
    QCOMPARE(Focused(sheet), QString::fromUtf8(sheet_case.last_focus));
    QTest::keyClick(sheet.focusWidget(), Qt::Key_Return);
    if (QString::fromUtf8(sheet_case.last_focus) == QLatin1String("BitBtn1")) {
      VerifyFresh(sheet);
    } else {
      QVERIFY(ShowsSentinel(sheet));
      QCOMPARE(Shown(sheet, 3), Verdict::Correct);
      QCOMPARE(Box(sheet, 3)->text(), QStringLiteral("0"));
      QCOMPARE(Focused(sheet), QString::fromUtf8(sheet_case.last_focus));
    }
  });
}

void SheetTest::againSetsUpFreshProblems_data() {
  QTest::addColumn<int>("sheet");
  QTest::addColumn<QString>("press");
  for (int i = 0; i < static_cast<int>(SheetCases().size()); ++i) {
    for (const char* press : {"click", "Enter", "Space"}) {
      QTest::addRow("%s %s", SheetCases()[i].window, press) << i << QString::fromLatin1(press);
    }
  }
}

void SheetTest::againSetsUpFreshProblems() {
  QFETCH(QString, press);
  RunInSheet(Case(), [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    Enter(Box(sheet, 1), QStringLiteral("5"));
    QTest::keyClicks(Box(sheet, 2), QStringLiteral("7"));
    QCOMPARE(Shown(sheet, 0), Verdict::Correct);
    QCOMPARE(Shown(sheet, 1), Verdict::Wrong);

    auto* again = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(again->text(), QStringLiteral("Еще раз"));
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

void SheetTest::reopeningDrawsAnew_data() {
  AddSheetRows();
}

void SheetTest::reopeningDrawsAnew() {
  const SheetCase& sheet_case = Case();
  int result = 0;
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    QTest::keyClicks(Box(sheet, 1), QStringLiteral("3"));
    auto* exit = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    QCOMPARE(exit->text(), QStringLiteral("Выход"));
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    result = sheet.ModalResult();
  });
  QCOMPARE(result, Window::kCancel);
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) { VerifyFresh(sheet); });
}

void SheetTest::staysWithoutActivation_data() {
  AddSheetRows();
}

// Only an opening and "Еще раз" set up fresh problems: closing the message box does not, nor does the
// platform telling the window it became active again (the pupil switching programs and back).
void SheetTest::staysWithoutActivation() {
  RunInSheet(Case(), [&](ProblemSheet& sheet) {
    sheet.ShowNumbers(Sentinel());
    Enter(Box(sheet, 0), QStringLiteral("0"));
    QTest::keyClicks(Box(sheet, 2), QStringLiteral("12"));
    const auto unchanged = [&sheet] {
      QVERIFY(ShowsSentinel(sheet));
      QCOMPARE(Shown(sheet, 0), Verdict::Correct);
      QCOMPARE(Box(sheet, 0)->text(), QStringLiteral("0"));
      QCOMPARE(Box(sheet, 2)->text(), QStringLiteral("12"));
    };
    {
      MessageBoxAnswerer answerer;
      Enter(Box(sheet, 1), QStringLiteral("abc"));
      QCOMPARE(answerer.Texts(), QStringList{kNotANumber});
    }
    QCoreApplication::processEvents();
    unchanged();
    QCOMPARE(Focused(sheet), QStringLiteral("Edit2"));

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

void SheetTest::tabOrder_data() {
  AddSheetRows();
}

void SheetTest::tabOrder() {
  const SheetCase& sheet_case = Case();
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) {
    QStringList visited{Focused(sheet)};
    for (std::size_t i = 0; i < sheet_case.tab_order.size(); ++i) {
      QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
      visited << Focused(sheet);
    }
    QStringList expected;
    for (const char* name : sheet_case.tab_order) {
      expected << QString::fromUtf8(name);
    }
    expected << expected.front();
    QCOMPARE(visited, expected);
  });
}

void SheetTest::layout_data() {
  AddSheetRows();
}

// Whatever numbers the slots hold, nothing overlaps or leaves its panel, nothing moves left of or above the
// place its table gives it, and the answer boxes keep their places.
void SheetTest::layout() {
  const SheetCase& sheet_case = Case();
  RunInSheet(sheet_case, [&](ProblemSheet& sheet) {
    const auto verify = [&sheet](const char* numbers) {
      const QStringList problems = LayoutProblems(&sheet, Controls::All);
      QVERIFY2(problems.isEmpty(), qPrintable(QString::fromLatin1(numbers) + ": " + problems.join("; ")));
      for (int i = 0; i < kProblemCount; ++i) {
        const ProblemSpec& problem_data = sheet.Data().problems[i];
        QCOMPARE(Box(sheet, i)->geometry(), problem_data.box);
        for (const Piece& piece : problem_data.text) {
          const QLabel* label = NamedLabel(sheet, piece.name);
          QVERIFY2(label->x() >= piece.at.x() && label->y() >= piece.at.y(), piece.name);
        }
      }
    };
    verify("drawn numbers");
    sheet.ShowNumbers(sheet_case.widest);
    verify("widest numbers");
    SheetNumbers narrow{};
    for (ProblemNumbers& problem : narrow) {
      problem.shown.fill(1);
    }
    sheet.ShowNumbers(narrow);
    verify("narrowest numbers");
  });
}

// The draw order of the grade 1 addition sheet: the four A (problems 1, 3, 2, 4), then the four B in the
// same order, each drawn again while 0.
void SheetTest::additionDrawOrder() {
  for (std::uint32_t seed : {1u, 77u, 2024u}) {
    Seed(seed);
    std::array<std::int32_t, 8> drawn{};
    for (std::int32_t& value : drawn) {
      value = DrawAbove(10, 0);
    }
    Seed(seed);
    const SheetNumbers numbers = DrawAdditionProblems();
    const int problem_of_draw[] = {0, 2, 1, 3};
    for (int k = 0; k < 4; ++k) {
      QCOMPARE(numbers[problem_of_draw[k]].shown[0], drawn[k]);
      QCOMPARE(numbers[problem_of_draw[k]].shown[1], drawn[k + 4]);
    }
  }
}

// Over many refreshes every shown number is 1..9 (and each of them turns up), and each problem accepts
// exactly the sum of its two shown numbers.
void SheetTest::additionNumbersAndSums() {
  const QString slot_names[kProblemCount][2] = {
      {"Label2", "Label5"}, {"Label11", "Label14"}, {"Label21", "Label23"}, {"Label30", "Label32"}};
  RunInSheet(SheetCases()[0], [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.objectName(), QStringLiteral("Form6"));
    auto* again = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QSet<int> seen;
    for (int refresh = 0; refresh < 60; ++refresh) {
      QTest::mouseClick(again, Qt::LeftButton);
      for (int i = 0; i < kProblemCount; ++i) {
        int sum = 0;
        for (const QString& name : slot_names[i]) {
          const QString text = sheet.findChild<QLabel*>(name)->text();
          bool ok = false;
          const int value = text.toInt(&ok);
          QVERIFY2(ok && value >= 1 && value <= 9 && text == QString::number(value),
                   qPrintable(name + " " + text));
          seen << value;
          sum += value;
        }
        Enter(Box(sheet, i), QString::number(sum + 1));
        QCOMPARE(Shown(sheet, i), Verdict::Wrong);
        Enter(Box(sheet, i), QString::number(sum - 1));
        QCOMPARE(Shown(sheet, i), Verdict::Wrong);
        Enter(Box(sheet, i), QString::number(sum));
        QCOMPARE(Shown(sheet, i), Verdict::Correct);
      }
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    QCOMPARE(seen.size(), 9);
  });
}

void SheetTest::additionSheetLooks() {
  RunInSheet(SheetCases()[0], [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.windowTitle(), QStringLiteral("1 класс. Задачи на сложение."));
    QCOMPARE(sheet.findChild<QLabel*>(QStringLiteral("Label37"))->text(),
             QStringLiteral("Введите ответ и нажмите клавишу ENTER"));
    // "Выход" is the only bold text of the sheet.
    for (const QWidget* widget : sheet.findChildren<QWidget*>()) {
      const bool bold_expected = widget->objectName() == QLatin1String("BitBtn2");
      if (qobject_cast<const QLabel*>(widget) != nullptr ||
          qobject_cast<const QPushButton*>(widget) != nullptr) {
        QVERIFY2(widget->font().bold() == bold_expected, qPrintable(widget->objectName()));
      }
    }
    for (const char* name : {"BitBtn1", "BitBtn2"}) {
      QVERIFY(!sheet.findChild<QPushButton*>(QString::fromLatin1(name))->icon().isNull());
    }
    for (int i = 0; i < kProblemCount; ++i) {
      QCOMPARE(Box(sheet, i)->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(i + 1));
      QCOMPARE(Slots(sheet, i).size(), 2);
    }
  });
}

QTEST_MAIN(SheetTest)
#include "test_sheets.moc"
