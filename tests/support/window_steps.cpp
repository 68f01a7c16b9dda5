/*
 * Looks windows up in Qt's own list and sends keys straight to the given widget.
 */
#include "tests/support/window_steps.h"

#include <QApplication>
#include <QChar>
#include <QTest>

namespace cifrolad::test {

QWidget* FindTopLevel(const QString& name) {
  // Hidden windows are listed too; the first match wins.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) {
      return widget;
    }
  }
  return nullptr;
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // The character travels as the event's text, so letters without a key code work.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void Enter(QWidget* widget) {
  QTest::keyClick(widget, Qt::Key_Return);
}

}  // namespace cifrolad::test
