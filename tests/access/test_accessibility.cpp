// What assistive tools see and do: every control a pupil can reach has a name, and choosing through an
// accessibility action counts as much as a click or a key.
#include "common/radio_group.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace cifrolad {

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void choosingThroughAccessibilityActions();

 private:
  std::unique_ptr<test::MessageAnswerer> messages_;
  std::unique_ptr<Program> program_;
};

void TestAccessibility::init() {
  messages_ = std::make_unique<test::MessageAnswerer>();
  program_ = StartUp();
}

void TestAccessibility::cleanup() {
  program_.reset();
  messages_.reset();
}

// Switch access and voice control choose through the items' accessibility actions, not through the
// mouse or the keyboard: "Определенным числом" still shows the fixed-number box, and the check box still
// shows the time box.
void TestAccessibility::choosingThroughAccessibilityActions() {
  const QString action = QAccessibleActionInterface::toggleAction();
  const auto act = [&action](QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(access != nullptr);
    QAccessibleActionInterface* actions = access->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(u',')));
    actions->doAction(action);
  };
  test::RunInModal(program_->Main().findChild<QAction*>(QStringLiteral("N1")), QStringLiteral("Form1"),
                   [&](QWidget& form1) {
                     auto* numbers = form1.findChild<RadioGroup*>(QStringLiteral("RG4"));
                     auto* edit1 = form1.findChild<QLineEdit*>(QStringLiteral("Edit1"));
                     act(numbers->Item(1));
                     QCOMPARE(numbers->ItemIndex(), 1);
                     QVERIFY(edit1->isVisible());
                     QTRY_VERIFY(edit1->hasFocus());
                     act(numbers->Item(0));
                     QVERIFY(!edit1->isVisible());

                     auto* limit = form1.findChild<QCheckBox*>(QStringLiteral("CB1"));
                     act(limit);
                     QVERIFY(limit->isChecked());
                     QVERIFY(form1.findChild<QLineEdit*>(QStringLiteral("ME1"))->isVisible());
                   });
  QVERIFY(messages_->Texts().isEmpty());
}

}  // namespace cifrolad

QTEST_MAIN(cifrolad::TestAccessibility)
#include "test_accessibility.moc"
