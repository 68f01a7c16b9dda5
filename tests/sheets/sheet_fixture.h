// What every sheet test stands on. Each test function, and each row of a data-driven one, gets a
// program of its own, started as the pupil starts it and ended afterwards, so no test sees what another
// left in a sheet (numbers, verdicts, typed text, focus) and the functions pass alone and in any order.
// Message boxes are answered the moment they would open; a test reads their texts from Messages().
#pragma once

#include "sheets/problem_sheet.h"
#include "tests/sheets/sheet_rules.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace cifrolad {
class Program;
}

namespace cifrolad::test {

class MessageAnswerer;

inline constexpr char kNotANumber[] = "Введите число";

// The sheet tests derive from this class; QtTest runs its init() before and its cleanup() after every
// test function and every data row.
class SheetFixture : public QObject {
  Q_OBJECT

 public:
  SheetFixture();
  ~SheetFixture() override;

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

 private slots:
  void init();
  void cleanup();

 private:
  std::unique_ptr<MessageAnswerer> messages_;
  std::unique_ptr<Program> program_;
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
