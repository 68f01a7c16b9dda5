// Steps through the drill's windows that their tests share, beside the general ones of
// tests/support/window_steps.h.
#pragma once

#include <QChar>
#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace cifrolad {
struct DrillState;
}

namespace cifrolad::test {

// The program's texts are written for the Russian locale (the tests' main sets it).
inline constexpr QChar kSeparator = u',';

// The text of the named label.
QString Text(const QWidget& window, const char* label);

// Runs `steps` inside the named window, which `open` opens modally. The steps wait for the window from
// before `open` starts until it has come, and the window is closed after them whatever happens in
// them, so a failed check never leaves the windows below it waiting. Fails the test when `open` ends
// without the window having opened.
void Within(const char* name, const std::function<void()>& open, std::function<void(QWidget&)> steps);

void Click(const QWidget& window, const char* button);

// Radio items and check boxes react to a click on their indicator, at their left edge.
void ClickIndicator(QAbstractButton* button);

void ChooseItem(const QWidget& window, const char* group, int item);

// Empties a box with the keyboard (a masked box turns blank) and types the text.
void Retype(QLineEdit* box, const QString& text);

// A wrong answer to the example on show, typed into the box and entered.
void AnswerWrong(QLineEdit* box, const DrillState& state);

}  // namespace cifrolad::test
