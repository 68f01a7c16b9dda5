/*
 * Opens a problem sheet through its main menu command, runs a test's steps in it and reads back
 * what it shows. Rows made from SheetRules() carry only an index, which the running test turns
 * back into a rule. The free functions find boxes and labels by object name, and type into a box
 * key by key.
 */
#include "tests/sheets/sheet_fixture.h"

#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace cifrolad::test {

QStringList SheetFixture::Messages() const {
  return answerer_->Texts();
}

void SheetFixture::ClearMessages() {
  answerer_->Clear();
}

// Once the steps are over, the sheet must still exist but be hidden, so steps that leave it open
// fail here.
void SheetFixture::RunInSheet(const SheetRule& rule, const std::function<void(ProblemSheet&)>& steps) {
  auto* command = program_->Main().findChild<QAction*>(QString::fromUtf8(rule.command));
  QVERIFY2(command != nullptr, rule.command);
  const QString window = QString::fromUtf8(rule.window);
  RunInModal(command, window, [&steps](QWidget& opened) {
    auto* sheet = qobject_cast<ProblemSheet*>(&opened);
    QVERIFY(sheet != nullptr);
    steps(*sheet);
  });
  const QWidget* sheet = FindWindow(window);
  QVERIFY(sheet != nullptr);
  QVERIFY(!sheet->isVisible());
}

void SheetFixture::AddSheetRows() {
  QTest::addColumn<int>("sheet");
  // The index stays right because CurrentSheet looks it up in the same SheetRules().
  for (int i = 0; i < static_cast<int>(SheetRules().size()); ++i) {
    QTest::newRow(SheetRules()[i].window) << i;
  }
}

const SheetRule& SheetFixture::CurrentSheet() {
  // QFETCH reads the current row, so this works only inside a test whose data came from
  // AddSheetRows.
  QFETCH(int, sheet);
  return SheetRules()[sheet];
}

QLineEdit* Box(const ProblemSheet& sheet, int problem) {
  return sheet.findChild<QLineEdit*>(QString::fromUtf8(problem_sheet_names::kAnswerBoxes[problem]));
}

QLabel* Label(const QWidget& parent, const char* name) {
  return parent.findChild<QLabel*>(QString::fromUtf8(name));
}

QString Focused(const QWidget& window) {
  return window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
}

Verdict VerdictOf(const ProblemSheet& sheet, int problem) {
  const ProblemRule& rule = RuleOf(sheet.objectName()).problems[problem];
  const QLabel* correct_label = Label(sheet, rule.correct);
  const QLabel* wrong_label = Label(sheet, rule.wrong);
  // Checked first, as a label that is not found cannot be asked whether it is hidden.
  if (correct_label == nullptr || wrong_label == nullptr) {
    return Verdict::Missing;
  }
  const bool correct = !correct_label->isHidden();
  const bool wrong = !wrong_label->isHidden();
  if (correct && wrong) {
    return Verdict::Both;
  }
  return correct ? Verdict::Correct : wrong ? Verdict::Wrong : Verdict::None;
}

QList<QLabel*> Slots(const ProblemSheet& sheet, int problem) {
  QList<QLabel*> labels;
  for (const SlotRule& slot : RuleOf(sheet.objectName()).problems[problem].slot_rules) {
    labels << Label(sheet, slot.label);
  }
  return labels;
}

void Type(QLineEdit* box, const QString& text) {
  box->clear();
  for (const QChar character : text) {
    // keyClick takes a plain character, which covers ASCII only; Cyrillic letters, for example,
    // are sent as text with no key code.
    if (character.unicode() < 0x80) {
      QTest::keyClick(box, character.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
  }
  // The box may refuse or change a character, so what it holds is compared with what was typed.
  QVERIFY2(box->text() == text, qPrintable(box->objectName() + QStringLiteral(" holds ") + box->text()));
}

void Enter(QLineEdit* box, const QString& text, Qt::Key enter) {
  Type(box, text);
  // A failed check in Type returns only from Type. Without this, Enter would be pressed on the
  // wrong text.
  if (QTest::currentTestFailed()) {
    return;
  }
  QTest::keyClick(box, enter);
}

}  // namespace cifrolad::test
