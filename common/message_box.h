// The program's only kind of message: the text alone with one OK button, no icon, modal, captioned
// with the program's name. The caller puts the focus where it belongs once the box has closed.
#pragma once

class QString;
class QWidget;

namespace cifrolad {

void ShowMessage(QWidget* owner, const QString& text);

}  // namespace cifrolad
