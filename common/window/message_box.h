// The program's only kind of message: the text alone with one OK button, no icon, modal, captioned
// with the program's name. The caller puts the focus where it belongs once the box has closed.
#pragma once

#include <functional>

class QMessageBox;
class QString;
class QWidget;

namespace cifrolad {

void ShowMessage(QWidget* owner, const QString& text);

// What the drill and every problem sheet say to an answer that is no number.
inline constexpr char kNotANumber[] = "Введите число";

// While set, every box is made as usual and handed to `answer` in place of being shown and waited
// for, as if the pupil had read it and pressed OK at once. Tests set it so that no box is ever left
// open and unanswered; an empty function restores showing.
using MessageAnswer = std::function<void(const QMessageBox& box)>;
void SetMessageAnswer(MessageAnswer answer);

}  // namespace cifrolad
