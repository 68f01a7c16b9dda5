// Emptying a text box the way the program does it after every answer.
#pragma once

#include <QLineEdit>
#include <QString>

namespace cifrolad {

// QLineEdit::clear() is undoable, so a box emptied after every answer would keep a growing undo history
// for as long as the pupil keeps answering; setting an empty text keeps none.
inline void EmptyBox(QLineEdit* box) {
  box->setText(QString());
}

}  // namespace cifrolad
