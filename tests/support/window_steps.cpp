#include "tests/support/window_steps.h"

#include <QChar>
#include <QTest>

namespace cifrolad::test {

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void Enter(QWidget* widget) {
  QTest::keyClick(widget, Qt::Key_Return);
}

}  // namespace cifrolad::test
