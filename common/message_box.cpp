#include "common/message_box.h"

#include "common/ui_defaults.h"

#include <QMessageBox>

namespace cifrolad {

void ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramName(), text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.exec();
}

}  // namespace cifrolad
