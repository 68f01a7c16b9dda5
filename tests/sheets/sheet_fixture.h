// What every sheet test stands on: the program fixture (tests/support/program_test.h), so each test
// function, and each row of a data-driven one, gets a program of its own and no test sees what another
// left in a sheet (numbers, verdicts, typed text, focus); and the sheets' own steps. Message boxes are
// answered the moment they would open; a test reads their texts from Messages().
#pragma once

#include "sheets/problem_sheet.h"
#include "tests/sheets/sheet_rules.h"
#include "tests/support/program_test.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;

namespace cifrolad::test {

inline constexpr char kNotANumber[] = "Введите число";

// The sheet tests derive from this class.
class SheetFixture : public ProgramTest {
  Q_OBJECT

 protected:
  // The texts of the message boxes answered since the test began or since ClearMessages().
  QStringList Messages() const;
  void ClearMessages();

  // Opens the sheet from its menu command and runs `steps` inside its modal loop; the sheet is closed
  // afterwards however the steps end, and is no longer on screen when this returns.
  void RunInSheet(const SheetRule& rule, const std::function<void(ProblemSheet&)>& steps);

  // A column "sheet" with one row per sheet rule, and the rule of the current row.
  static void AddSheetRows();
  static const SheetRule& CurrentSheet();
};

// Missing: the sheet has no label of the name the rule gives.
enum class Verdict { None, Correct, Wrong, Both, Missing };

QLineEdit* Box(const ProblemSheet& sheet, int problem);
QLabel* Label(const QWidget& parent, const char* name);
// The name of the control that has the window's keyboard focus.
QString Focused(const QWidget& window);

// Which verdicts of a problem are on show, by the labels its rule names.
Verdict VerdictOf(const ProblemSheet& sheet, int problem);

// The slot labels of a problem, in the reading order of its rule; null for a name the sheet lacks.
QList<QLabel*> Slots(const ProblemSheet& sheet, int problem);

// Types a new text into an answer box key by key, letters of any alphabet included.
void Type(QLineEdit* box, const QString& text);
// Types a new text and presses Enter (Return, or the keypad's Enter) there.
void Enter(QLineEdit* box, const QString& text, Qt::Key enter = Qt::Key_Return);

}  // namespace cifrolad::test
