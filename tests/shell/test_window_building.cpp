// Every window makes its controls when it is first needed. Whichever way it is first shown, even by a
// plain show() that nothing in the window's own code sees coming, it must look and behave as a window
// whose controls were made while the program started: the same controls, texts, places, fonts, colours,
// visibility, spoken names and keyboard order, and the same focus; and it keeps them when shown again.
#include "common/window/window.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_test.h"
#include "tests/support/test_main.h"
#include "tests/support/window_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace cifrolad {
namespace {

// How the window is shown for the first time.
enum class Showing { Show, SetVisible };

QString TextOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return button->text();
  }
  if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
    return box->text() + u'|' + box->inputMask();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    return group->title();
  }
  return {};
}

// What a pupil and a screen reader meet in the shown window, one line per fact.
QStringList Looks(const Window& window) {
  QStringList looks{QStringLiteral("window %1 %2x%3 %4")
                        .arg(window.windowTitle())
                        .arg(window.width())
                        .arg(window.height())
                        .arg(window.font().toString())};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    looks << QStringLiteral("%1 %2 parent %3 at %4,%5 %6x%7 shown %8 font %9 text %10 name %11 colour %12")
                 .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                      widget->parentWidget()->objectName())
                 .arg(widget->x())
                 .arg(widget->y())
                 .arg(widget->width())
                 .arg(widget->height())
                 .arg(widget->isVisibleTo(&window))
                 .arg(widget->font().toString(), TextOf(*widget), widget->accessibleName(),
                      widget->palette().color(QPalette::WindowText).name());
  }
  QStringList keyboard_order;
  for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
    if (next->focusPolicy() & Qt::TabFocus) {
      keyboard_order << next->objectName();
    }
  }
  looks << QStringLiteral("keyboard order ") + keyboard_order.join(u' ');
  looks << QStringLiteral("focus ") + (window.focusWidget() != nullptr ? window.focusWidget()->objectName()
                                                                       : QStringLiteral("none"));
  return looks;
}

void ShowFirst(Window& window, Showing showing) {
  if (showing == Showing::Show) {
    window.show();
  } else {
    window.setVisible(true);
  }
}

}  // namespace
}  // namespace cifrolad

Q_DECLARE_METATYPE(cifrolad::Showing)

namespace cifrolad {

class TestWindowBuilding : public test::ProgramTest {
  Q_OBJECT

 private slots:
  void shownFirstAsIfBuiltAtStartUp_data();
  void shownFirstAsIfBuiltAtStartUp();
};

void TestWindowBuilding::shownFirstAsIfBuiltAtStartUp_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<Showing>("showing");
  const char* const windows[] = {settings_window_names::kWindow,
                                 pupil_name_window_names::kWindow,
                                 drill_window_names::kWindow,
                                 result_window_names::kWindow,
                                 addition_sheet_names::kWindow,
                                 subtraction_sheet_names::kWindow,
                                 perimeter_sheet_names::kWindow,
                                 grade2_composite_sheet_names::kWindow,
                                 grade3_composite_sheet_names::kWindow,
                                 motion_sheet_names::kWindow,
                                 two_step_sheet_names::kWindow,
                                 unit_reduction_sheet_names::kWindow,
                                 area_sheet_names::kWindow,
                                 about_window_names::kWindow,
                                 author_window_names::kWindow};
  for (const char* window : windows) {
    QTest::addRow("%s by show()", window) << QString::fromLatin1(window) << Showing::Show;
    QTest::addRow("%s by setVisible(true)", window) << QString::fromLatin1(window) << Showing::SetVisible;
  }
}

void TestWindowBuilding::shownFirstAsIfBuiltAtStartUp() {
  QFETCH(QString, window);
  QFETCH(Showing, showing);

  Window* late = qobject_cast<Window*>(test::FindTopLevel(window));
  QVERIFY(late != nullptr);
  // Nothing has asked for the window's controls yet.
  QVERIFY(!late->ControlsBuilt());
  ShowFirst(*late, showing);
  QVERIFY(QTest::qWaitForWindowExposed(late));
  QVERIFY(late->ControlsBuilt());
  const QStringList built_late = Looks(*late);
  // More than the window line and the two lines of keyboard and focus: the controls are there.
  QVERIFY(built_late.size() > 3);

  // Shown again, it keeps what it had.
  late->hide();
  late->show();
  QVERIFY(QTest::qWaitForWindowExposed(late));
  QCOMPARE(Looks(*late), built_late);

  // The same window in a program whose every window made its controls as it started.
  late = nullptr;
  program_.reset();
  program_ = StartUp();
  test::BuildEveryWindow();
  Window* early = qobject_cast<Window*>(test::FindTopLevel(window));
  QVERIFY(early != nullptr);
  ShowFirst(*early, showing);
  QVERIFY(QTest::qWaitForWindowExposed(early));
  const QStringList built_early = Looks(*early);
  QCOMPARE(built_late.size(), built_early.size());
  for (qsizetype line = 0; line < built_late.size(); ++line) {
    QCOMPARE(built_late[line], built_early[line]);
  }
  // Only the main window stays on screen when a test ends.
  early->hide();
}

}  // namespace cifrolad

CIFROLAD_TEST_MAIN(cifrolad::TestWindowBuilding)
#include "test_window_building.moc"
