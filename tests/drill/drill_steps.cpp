/*
 * Finds widgets by name in a window and drives them with simulated mouse and keyboard input, so
 * the program's own handlers run; Within nests such steps inside a modal window.
 */
#include "tests/drill/drill_steps.h"

#include "common/look/radio_group.h"
#include "core/drill_state.h"
#include "core/number_text.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_steps.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <utility>

namespace cifrolad::test {

QString Text(const QWidget& window, const char* label) {
  return Get<QLabel>(window, label)->text();
}

void Within(const char* name, const std::function<void()>& open, std::function<void(QWidget&)> steps) {
  const ModalStep step(QString::fromUtf8(name), std::move(steps));
  open();
  // A failure here returns from this function only; the caller's next statements still run.
  QVERIFY2(step.Ran(), qPrintable(QStringLiteral("%1 did not open").arg(QString::fromUtf8(name))));
}

void Click(const QWidget& window, const char* button) {
  QTest::mouseClick(Get<QAbstractButton>(window, button), Qt::LeftButton);
}

void ClickIndicator(QAbstractButton* button) {
  // A button 20 pixels high is clicked at (6, 10).
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ChooseItem(const QWidget& window, const char* group, int item) {
  ClickIndicator(Get<RadioGroup>(window, group)->Item(item));
}

void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  // One Backspace removes the whole selection.
  QTest::keyClick(box, Qt::Key_Backspace);
  Type(box, text);
}

void AnswerWrong(QLineEdit* box, const DrillState& state) {
  // Adding 1 makes the answer wrong: with 7 expected, 8 is typed.
  Type(box, RealToText(state.ExpectedResult + 1, kSeparator));
  Enter(box);
}

}  // namespace cifrolad::test
