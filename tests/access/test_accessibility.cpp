// What assistive tools see and do: every control a pupil can reach has a name, and choosing through an
// accessibility action counts as much as a click or a key.
#include "common/look/radio_group.h"
#include "common/look/ui_defaults.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/settings_window.h"
#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_commands.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_test.h"
#include "tests/support/test_main.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

namespace cifrolad {

class TestAccessibility : public test::ProgramTest {
  Q_OBJECT

 private slots:
  void choosingThroughAccessibilityActions();
  void windowsPanelsAndVerdicts();
  void focusableControlsHaveNames();
  void sheetDescriptions_data();
  void sheetDescriptions();
  void descriptionFollowsEveryDraw();
  void drillAnswerBoxNamedByItsExample();
};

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
  namespace names = settings_window_names;
  test::RunInModal(program_->Main().findChild<QAction*>(main_window_names::kDrillCommand), names::kWindow,
                   [&](QWidget& settings) {
                     auto* numbers = settings.findChild<RadioGroup*>(names::kOperandGroup);
                     auto* fixed_operand_box = settings.findChild<QLineEdit*>(names::kFixedOperandBox);
                     act(numbers->Item(1));
                     QCOMPARE(numbers->ItemIndex(), 1);
                     QVERIFY(fixed_operand_box->isVisible());
                     QTRY_VERIFY(fixed_operand_box->hasFocus());
                     act(numbers->Item(0));
                     QVERIFY(!fixed_operand_box->isVisible());

                     auto* limit = settings.findChild<QCheckBox*>(names::kTimeLimitedBox);
                     act(limit);
                     QVERIFY(limit->isChecked());
                     QVERIFY(settings.findChild<QLineEdit*>(names::kTimeLimitBox)->isVisible());
                   });
  QVERIFY(answerer_->Texts().isEmpty());
}

// A screen reader takes each window for a window with its caption, active while it is, each panel for
// a panel, the clip player for an animation, and each verdict for a notification, which it speaks as soon
// as it appears.
void TestAccessibility::windowsPanelsAndVerdicts() {
  test::BuildEveryWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program_->Main()));
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->objectName().startsWith(QString::fromUtf8(kWindowNamePrefix))) {
      continue;
    }
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(access->role(), QAccessible::Window);
    QCOMPARE(access->text(QAccessible::Name), window->windowTitle());
    QCOMPARE(access->state().active, window == &program_->Main());
    for (const QFrame* panel : window->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel")))) {
      QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QFrame*>(panel))->role(), QAccessible::Pane);
    }
  }
  // The drill window's clip player is a moving picture.
  QWidget* player =
      test::FindWindow(drill_window_names::kWindow)->findChild<QWidget*>(drill_window_names::kClipPlayer);
  QVERIFY(player != nullptr);
  QCOMPARE(QAccessible::queryAccessibleInterface(player)->role(), QAccessible::Animation);
  auto* sheet = qobject_cast<ProblemSheet*>(test::FindWindow(addition_sheet_names::kWindow));
  QVERIFY(sheet != nullptr);
  for (const char* verdict : {addition_sheet_names::kProblem1Correct, addition_sheet_names::kProblem1Wrong}) {
    auto* label = sheet->findChild<QLabel*>(QString::fromLatin1(verdict));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(access->role(), QAccessible::Notification);
    QCOMPARE(access->text(QAccessible::Name), label->text());
  }
}

// Every control the keyboard reaches has a name a screen reader can say: its caption, its label, or
// the choice it belongs to. (The drill's answer box is named by its example once a drill runs:
// drillAnswerBoxNamedByItsExample.)
void TestAccessibility::focusableControlsHaveNames() {
  test::BuildEveryWindow();
  QStringList unnamed;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->objectName().startsWith(QString::fromUtf8(kWindowNamePrefix)) ||
        window->objectName() == QString::fromUtf8(drill_window_names::kWindow)) {
      continue;
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty() ||
          qobject_cast<QMenuBar*>(control) != nullptr) {
        continue;
      }
      const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
      if (name.trimmed().isEmpty()) {
        unnamed << window->objectName() + u'.' + control->objectName();
      }
    }
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibility::sheetDescriptions_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("problem");
  QTest::addColumn<QList<int>>("shown");
  QTest::addColumn<QString>("description");
  QTest::newRow("letters resolved by their legend")
      << addition_sheet_names::kWindow << 0 << QList<int>{9, 4}
      << "На дереве жили 9 мартышек. К ним взобралось еще 4. Сколько мартышек стало на дереве?";
  QTest::newRow("no space before a comma")
      << grade2_composite_sheet_names::kWindow << 2 << QList<int>{6, 8}
      << "В гостиной жило 6 домовят, в столовой 8, а в спальне столько, сколько в гостиной и столовой "
         "вместе. Сколько домовят жило в трех комнатах?";
  QTest::newRow("a word broken over two lines")
      << area_sheet_names::kWindow << 2 << QList<int>{5, 2, 10}
      << "Если одну сторону квадратной комнаты, длина которой 5 м уменьшили на 2 м, ее площадь стала "
         "меньше на 10 м2. Какова была первоначальная площадь комнаты?";
  QTest::newRow("units after the numbers")
      << motion_sheet_names::kWindow << 3 << QList<int>{11, 6}
      << "Бегун бежал 11 с. со скоростью 6 м/с. Какое растояние пробежал бегун?";
  QTest::newRow("grade 1 subtraction")
      << subtraction_sheet_names::kWindow << 2 << QList<int>{17, 3}
      << "У девочки было 17 хомячков, 3 она подарила подругам. Сколько хомячков осталось у девочки?";
  QTest::newRow("a square's one side")
      << perimeter_sheet_names::kWindow << 1 << QList<int>{17}
      << "Во дворе поставили новую квадратную песочницу. Какова длина ее бордюра, если одна сторона "
         "песочницы 17 м ?";
  QTest::newRow("three numbers")
      << grade3_composite_sheet_names::kWindow << 0 << QList<int>{17, 3, 5}
      << "Настя собрала 17 орехов, а Петя 3. Все орехи разложили в пакеты по 5 орехов в каждый. Сколько "
         "понадобилось пакетов?";
  QTest::newRow("two steps")
      << two_step_sheet_names::kWindow << 2 << QList<int>{17, 3, 5}
      << "Каждый из 17 воробьев склевал по 3 пшеничных и 5 ячменных зерен. Сколько зерен склевала стая?";
  QTest::newRow("a letter whose legend comes last, a hyphenated word joined")
      << unit_reduction_sheet_names::kWindow << 0 << QList<int>{17, 3, 5}
      << "За 5 порций мороженого нужно заплатить 17 руб. У Васи есть 3 руб. Сколько порций мороженого "
         "может купить Вася?";
}

// The problem goes with its answer box: its description is the whole problem as the pupil reads it,
// with the numbers on show.
void TestAccessibility::sheetDescriptions() {
  QFETCH(QString, window);
  QFETCH(int, problem);
  QFETCH(QList<int>, shown);
  auto* sheet = qobject_cast<ProblemSheet*>(test::FindWindow(window));
  QVERIFY(sheet != nullptr);
  SheetNumbers numbers = sheet->Numbers();
  std::copy(shown.begin(), shown.end(), numbers[problem].shown.begin());
  sheet->ShowNumbers(numbers);
  auto* box = sheet->findChild<QLineEdit*>(problem_sheet_names::kAnswerBoxes[problem]);
  QTEST(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), "description");
}

// Every draw, on opening and on "Еще раз", renews the descriptions with the numbers now on show.
void TestAccessibility::descriptionFollowsEveryDraw() {
  const auto numbers_in = [](const QString& text) {
    QList<int> found;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto match = number.globalMatch(text); match.hasNext();) {
      found << match.next().captured().toInt();
    }
    return found;
  };
  test::RunInModal(program_->Main().findChild<QAction*>(sheet_command::kAddition),
                   addition_sheet_names::kWindow, [&](QWidget& window) {
                     auto& sheet = static_cast<ProblemSheet&>(window);
                     for (int draw = 0; draw < 3; ++draw) {
                       for (int i = 0; i < kProblemCount; ++i) {
                         auto* box = sheet.findChild<QLineEdit*>(problem_sheet_names::kAnswerBoxes[i]);
                         const QList<int> expected{sheet.Numbers()[i].shown[0], sheet.Numbers()[i].shown[1]};
                         QCOMPARE(numbers_in(box->accessibleDescription()), expected);
                       }
                       QTest::mouseClick(sheet.findChild<QPushButton*>(problem_sheet_names::kAgainButton),
                                         Qt::LeftButton);
                     }
                   });
}

// In the drill the answer box is named by the example it answers, from the first example on and anew
// after every right answer; the example itself is a notification, spoken when it appears and again
// with each new example.
void TestAccessibility::drillAnswerBoxNamedByItsExample() {
  QStringList names;
  const auto drill_steps = [&](QWidget& drill) {
    auto* example = drill.findChild<QLabel*>(drill_window_names::kExampleLabel);
    auto* box = drill.findChild<QLineEdit*>(drill_window_names::kAnswerBox);
    QCOMPARE(QAccessible::queryAccessibleInterface(example)->role(), QAccessible::Notification);
    for (int answer = 0; answer < 5; ++answer) {
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
      QCOMPARE(access->text(QAccessible::Name), example->text());
      names << access->text(QAccessible::Name);
      const QString right = RealToText(program_->State().ExpectedResult, DecimalSeparator());
      for (const QChar c : right) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
      QTest::keyClick(box, Qt::Key_Return);
    }
  };
  const auto name_steps = [&](QWidget& pupil_name) {
    auto* name_box = pupil_name.findChild<QLineEdit*>(pupil_name_window_names::kNameBox);
    QTest::keyClicks(name_box, QStringLiteral("Sonya"));
    const test::ModalStep drill(drill_window_names::kWindow, drill_steps);
    QTest::keyClick(name_box, Qt::Key_Return);
    QVERIFY(drill.Ran());
  };
  test::RunInModal(program_->Main().findChild<QAction*>(main_window_names::kDrillCommand),
                   settings_window_names::kWindow, [&](QWidget& settings) {
                     const test::ModalStep name(pupil_name_window_names::kWindow, name_steps);
                     QTest::mouseClick(settings.findChild<QPushButton*>(settings_window_names::kSolveButton),
                                       Qt::LeftButton);
                     QVERIFY(name.Ran());
                   });
  QCOMPARE(names.size(), 5);
  static const QRegularExpression example(QStringLiteral("^\\d+\\+\\d+=$"));
  for (const QString& name : names) {
    QVERIFY2(example.match(name).hasMatch(), qPrintable(name));
  }
}

}  // namespace cifrolad

CIFROLAD_TEST_MAIN(cifrolad::TestAccessibility)
#include "test_accessibility.moc"
