#include "common/window/message_box.h"

#include "common/look/ui_defaults.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include <utility>

namespace cifrolad {
namespace {

// The messages are in the windows' own font.
constexpr int kTextPx = 11;
// What a window manager's title bar holds besides the caption: the program's icon, the three system
// buttons and the gaps between them, with room to spare.
constexpr int kTitleBarExtras = 170;

MessageAnswer& Answer() {
  static MessageAnswer answer;
  return answer;
}

// A box is as wide as its text and no wider, so a short message would cut the caption in the window
// manager's title bar; the box keeps room for the caption as a title font would write it.
int CaptionRoom(const QString& caption) {
  QFont title = QApplication::font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.35);
  return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarExtras;
}

void Arrange(QMessageBox& box) {
  box.setFont(UiFont(kTextPx));
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    text->setAlignment(Qt::AlignCenter);
  }
  if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
    buttons->setCenterButtons(true);
  }
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(
        new QSpacerItem(CaptionRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramName(), text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  Arrange(box);
  if (Answer()) {
    Answer()(box);
    return;
  }
  box.exec();
}

void SetMessageAnswer(MessageAnswer answer) {
  Answer() = std::move(answer);
}

}  // namespace cifrolad
