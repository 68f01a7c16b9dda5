/*
 * Shows a text in a one-button box, or hands the box to an installed answer function instead of
 * running it.
 */
#include "common/message_box.h"

#include "common/ui_defaults.h"

#include <QMessageBox>

#include <utility>

namespace cifrolad {
namespace {

MessageAnswer& Answer() {
  static MessageAnswer answer;
  return answer;
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramName(), text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  if (Answer()) {
    // The box dies on return, so the answer must not keep it.
    Answer()(box);
    return;
  }
  box.exec();
}

void SetMessageAnswer(MessageAnswer answer) {
  Answer() = std::move(answer);
}

}  // namespace cifrolad
