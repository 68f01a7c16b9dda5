// The shell: start-up, the main menu, the modal stack and the information windows, and the layout of
// every window that exists.
#include "common/look/ui_defaults.h"
#include "common/window/message_box.h"
#include "common/window/window.h"
#include "drill/settings_window.h"
#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/sheet_commands.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "shell/platform_choice.h"
#include "shell/startup.h"
#include "tests/support/layout_check.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_test.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace cifrolad {
namespace {

class CountingWindow : public Window {
 public:
  explicit CountingWindow(const QString& name) {
    setObjectName(name);
    resize(200, 100);
  }
  int activations = 0;

 protected:
  void OnActivated() override { ++activations; }
};

// Where each named control of a window stands and how large its text is.
std::map<QString, std::pair<QRect, int>> ControlsOf(const QWidget& window) {
  std::map<QString, std::pair<QRect, int>> controls;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Qt's own inner widgets (a menu bar's hidden extension button) are not the window's.
    if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_"))) {
      controls[control->objectName()] = {control->geometry(), control->font().pixelSize()};
    }
  }
  return controls;
}

// The captions from the menu bar down to an item.
QStringList MenuPath(const QAction* action) {
  QStringList path{action->text()};
  for (const QObject* parent = action->parent(); parent != nullptr; parent = parent->parent()) {
    if (const auto* menu = qobject_cast<const QMenu*>(parent)) {
      path.prepend(menu->title());
    }
  }
  return path;
}

}  // namespace

class TestShell : public test::ProgramTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void startsWithMainWindowOnly();
  void menuBarOrder();
  void menuCommands_data();
  void menuCommands();
  void modalStack();
  void closingActivatesWindowBelow();
  void openedOverTheWindowBelow();
  void windowDestroyedWhileOpen();
  void focusMarkFromTheFirstMoment();
  void messageBoxCaption();
  void f10EntersMenuBar();
  void altHandedBackByScreenReaderKeepsMenu();
  void escapeClosesInformationWindows_data();
  void escapeClosesInformationWindows();
  void aboutWindow();
  void authorWindowStaysInPlace();
  void windowsOpenWhollyOnScreen_data();
  void windowsOpenWhollyOnScreen();
  void layoutOfEveryWindow();
  void windowsLaidOutSmallerToFit_data();
  void windowsLaidOutSmallerToFit();
  void exitEndsEventLoop_data();
  void exitEndsEventLoop();
  void platformOfTheSession_data();
  void platformOfTheSession();
  void coloursWhateverTheDesktopTheme();
  void lightColoursUnderTheDesktopScheme();

 private:
  QAction* Action(const QString& name) const { return main_->findChild<QAction*>(name); }

  MainWindow* main_ = nullptr;
};

void TestShell::init() {
  ProgramTest::init();
  main_ = &program_->Main();
}

void TestShell::cleanup() {
  main_ = nullptr;
  ProgramTest::cleanup();
}

void TestShell::startsWithMainWindowOnly() {
  QCOMPARE(main_->objectName(), QString::fromUtf8(main_window_names::kWindow));
  QCOMPARE(main_->windowTitle(), QStringLiteral("Цифролад"));
  QVERIFY(main_->isVisible());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != main_ && window->objectName().startsWith(QString::fromUtf8(kWindowNamePrefix))) {
      QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
  }
  // Outer 261 x 96 less the frame and the title bar; the window is centred on the desktop.
  QCOMPARE(main_->size(), QSize(253, 69));
}

void TestShell::menuBarOrder() {
  auto* bar = main_->findChild<QMenuBar*>(QString::fromUtf8(main_window_names::kMenuBar));
  QVERIFY(bar != nullptr);
  QStringList captions;
  for (const QAction* action : bar->actions()) {
    captions << action->text();
  }
  QCOMPARE(captions, (QStringList{"Примеры", "Задачи", "Информация", "Выход"}));

  const auto submenu = [this](const char* name) {
    QStringList items;
    for (const QAction* action : main_->findChild<QMenu*>(QString::fromUtf8(name))->actions()) {
      items << action->text();
    }
    return items;
  };
  QCOMPARE(submenu(main_window_names::kSheetsMenu),
           (QStringList{"1 класс", "2 класс", "3 класс", "4 класс"}));
  QCOMPARE(submenu(main_window_names::kGrade1Menu), (QStringList{"Сложение", "Вычитание"}));
  QCOMPARE(submenu(main_window_names::kGrade2Menu),
           (QStringList{"Нахождение периметра", "Составные задачи"}));
  QCOMPARE(submenu(main_window_names::kGrade3Menu), (QStringList{"Составные задачи", "Задачи на движение"}));
  QCOMPARE(submenu(main_window_names::kGrade4Menu),
           (QStringList{"задачи на площадь", "задачи на приведение к 1", "задачи в два действия"}));
  QCOMPARE(submenu(main_window_names::kInformationMenu), (QStringList{"О программе", "Об авторе"}));
}

void TestShell::menuCommands_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("path");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("caption");
  const auto row = [](const char* item, const QStringList& path, const char* window, const char* caption) {
    QTest::newRow(item) << item << path << window << caption;
  };
  row(main_window_names::kDrillCommand, {"Примеры"}, settings_window_names::kWindow, "Примеры");
  row(sheet_command::kAddition, {"Задачи", "1 класс", "Сложение"}, addition_sheet_names::kWindow,
      "1 класс. Задачи на сложение.");
  row(sheet_command::kSubtraction, {"Задачи", "1 класс", "Вычитание"}, subtraction_sheet_names::kWindow,
      "1 класс. Задачи на вычитание");
  row(sheet_command::kPerimeter, {"Задачи", "2 класс", "Нахождение периметра"},
      perimeter_sheet_names::kWindow, "2 класс. Задачи на нахождение периметра");
  row(sheet_command::kGrade2Composite, {"Задачи", "2 класс", "Составные задачи"},
      grade2_composite_sheet_names::kWindow, "2 класс. Составные задачи разных типов");
  row(sheet_command::kGrade3Composite, {"Задачи", "3 класс", "Составные задачи"},
      grade3_composite_sheet_names::kWindow, "3 класс. Составные задачи");
  row(sheet_command::kMotion, {"Задачи", "3 класс", "Задачи на движение"}, motion_sheet_names::kWindow,
      "3 класс. задачи на движение в 1 действие");
  row(sheet_command::kArea, {"Задачи", "4 класс", "задачи на площадь"}, area_sheet_names::kWindow,
      "4 класс. Задачи на вычисление площади");
  row(sheet_command::kUnitReduction, {"Задачи", "4 класс", "задачи на приведение к 1"},
      unit_reduction_sheet_names::kWindow, "4 класс. Задачи на приведение к единице");
  row(sheet_command::kTwoStep, {"Задачи", "4 класс", "задачи в два действия"}, two_step_sheet_names::kWindow,
      "4 класс. Задачи в два действия");
  row(main_window_names::kAboutCommand, {"Информация", "О программе"}, about_window_names::kWindow,
      "О программе");
  row(main_window_names::kAuthorCommand, {"Информация", "Об авторе"}, author_window_names::kWindow,
      "Об авторе");
}

// Each command opens its window modally; meanwhile the main window's menu cannot be used, and closing
// the window returns to the main window. A command whose window is not part of the program yet is
// disabled rather than opening an empty window.
void TestShell::menuCommands() {
  QFETCH(QString, item);
  QFETCH(QString, window);
  QAction* action = Action(item);
  QVERIFY(action != nullptr);
  QTEST(MenuPath(action), "path");

  QWidget* target = test::FindWindow(window);
  if (target == nullptr) {
    QVERIFY(!action->isEnabled());
    return;
  }
  QVERIFY(action->isEnabled());
  QTEST(target->windowTitle(), "caption");

  bool was_modal = false;
  bool menu_opened = true;
  const test::ModalStep step(window, [&](QWidget& modal) {
    was_modal = modal.isModal() && modal.isVisible();
    auto* bar = main_->findChild<QMenuBar*>(QString::fromUtf8(main_window_names::kMenuBar));
    // A click through the platform, as a pupil's would arrive, on "Задачи" in the menu bar.
    const QPoint on_menu = bar->mapTo(main_, bar->actionGeometry(bar->actions().at(1)).center());
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, on_menu);
    menu_opened = QApplication::activePopupWidget() != nullptr;
    if (menu_opened) {
      QApplication::activePopupWidget()->close();
    }
    modal.close();
  });
  action->trigger();
  QVERIFY(step.Ran());
  QVERIFY(was_modal);
  QVERIFY(!menu_opened);
  QVERIFY(!target->isVisible());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A screen reader that listens to keys gets each one before the program, which Qt's accessibility
// bridge then hands the key again, as a new event to the window. The Alt that opened the menu bar,
// handed back so, leaves the menu open.
void TestShell::altHandedBackByScreenReaderKeepsMenu() {
  QVERIFY(QTest::qWaitForWindowActive(main_));
  auto* bar = main_->findChild<QMenuBar*>(QString::fromUtf8(main_window_names::kMenuBar));
  QTest::keyClick(main_, Qt::Key_F10);
  QCOMPARE(bar->activeAction()->text(), QStringLiteral("Примеры"));
  for (const auto& [type, modifiers] :
       {std::pair{QEvent::KeyPress, Qt::AltModifier}, std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
    QKeyEvent alt(type, Qt::Key_Alt, modifiers);
    QCoreApplication::sendEvent(main_->windowHandle(), &alt);
  }
  QVERIFY(bar->activeAction() != nullptr);
  QCOMPARE(bar->activeAction()->text(), QStringLiteral("Примеры"));
  QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->activeAction()->text(), QStringLiteral("Задачи"));
}

// Four windows stacked as the drill stacks them: each hides while the one above it is open; the top
// one shows the second again before closing. Activation runs once per opening and once per showing
// again, never because a message box closed.
void TestShell::modalStack() {
  std::array<std::unique_ptr<CountingWindow>, 4> windows;
  for (int i = 0; i < 4; ++i) {
    windows[i] = std::make_unique<CountingWindow>(QStringLiteral("W%1").arg(i + 1));
  }
  CountingWindow& w1 = *windows[0];
  CountingWindow& w2 = *windows[1];
  CountingWindow& w3 = *windows[2];
  CountingWindow& w4 = *windows[3];
  std::array<int, 4> results{};
  bool w4_was_alone = false;

  const test::ModalStep in_w1("W1", [&](QWidget&) {
    w1.hide();
    const test::ModalStep in_w2("W2", [&](QWidget&) {
      w2.hide();
      const test::ModalStep in_w3("W3", [&](QWidget&) {
        w3.hide();
        const test::ModalStep in_w4("W4", [&](QWidget&) {
          w4_was_alone = !w1.isVisible() && !w2.isVisible() && !w3.isVisible();
          ShowMessage(&w4, QStringLiteral("Проверка"));
          w2.ShowAgain();
          w2.ShowAgain();  // already shown: changes nothing
          w4.close();
        });
        results[3] = w4.ShowModal();
        // W3 is hidden but still waiting: closing it is what ends its opening.
        QVERIFY(!w3.isVisible());
        QVERIFY(w3.IsModalOpen());
        w3.CloseWithResult(Window::kCancel);
      });
      results[2] = w3.ShowModal();
      QVERIFY(w2.isVisible());
      QCOMPARE(QApplication::activeModalWidget(), &w2);
      w1.ShowAgain();
      w2.close();
    });
    results[1] = w2.ShowModal();
    w1.close();
  });
  results[0] = w1.ShowModal();

  QVERIFY(w4_was_alone);
  QCOMPARE(answerer_->Texts(), QStringList{"Проверка"});
  QCOMPARE(w1.activations, 2);
  QCOMPARE(w2.activations, 2);
  QCOMPARE(w3.activations, 1);
  QCOMPARE(w4.activations, 1);
  QCOMPARE(results, (std::array<int, 4>{2, 2, 2, 2}));
  for (const auto& window : windows) {
    QVERIFY(!window->isVisible());
    QVERIFY(!window->IsModalOpen());
  }
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The window below a closing one becomes the active window again, so the pupil's keys reach it whatever
// the platform does with the focus when the upper window goes.
void TestShell::closingActivatesWindowBelow() {
  CountingWindow lower(QStringLiteral("Lower"));
  CountingWindow upper(QStringLiteral("Upper"));
  bool lower_active_again = false;
  const test::ModalStep in_lower("Lower", [&](QWidget&) {
    const test::ModalStep in_upper("Upper", [&](QWidget&) {
      upper.activateWindow();
      QTRY_VERIFY(upper.isActiveWindow());
      upper.close();
    });
    upper.ShowModal();
    lower_active_again = QTest::qWaitFor([&] { return lower.isActiveWindow(); });
    lower.close();
  });
  lower.ShowModal();
  QVERIFY(lower_active_again);
  QCOMPARE(lower.activations, 1);
}

// Each window names the window it opens over as its transient parent, so a compositor keeps it above
// that one: the shown window below, passing over hidden ones, and when a window is shown again from the
// one closing above it, the window it first opened over.
void TestShell::openedOverTheWindowBelow() {
  CountingWindow settings(QStringLiteral("Settings"));
  CountingWindow name(QStringLiteral("Name"));
  CountingWindow drill(QStringLiteral("Drill"));
  CountingWindow result(QStringLiteral("Result"));
  const auto parent_of = [](const QWidget& window) {
    const QWindow* parent = window.windowHandle()->transientParent();
    return parent != nullptr ? parent->objectName() : QStringLiteral("none");
  };
  std::map<QString, QString> parents;
  QString name_shown_again_over;

  const test::ModalStep in_settings("Settings", [&](QWidget&) {
    parents["Settings"] = parent_of(settings);
    settings.hide();
    const test::ModalStep in_name("Name", [&](QWidget&) {
      parents["Name"] = parent_of(name);
      name.hide();
      const test::ModalStep in_drill("Drill", [&](QWidget&) {
        parents["Drill"] = parent_of(drill);
        const test::ModalStep in_result("Result", [&](QWidget&) {
          parents["Result"] = parent_of(result);
          name.ShowAgain();
          name_shown_again_over = parent_of(name);
          result.close();
        });
        result.ShowModal();
        drill.close();
      });
      drill.ShowModal();
      name.close();
    });
    name.ShowModal();
    settings.close();
  });
  settings.ShowModal();

  const QString main = main_->windowHandle()->objectName();
  QCOMPARE(parents, (std::map<QString, QString>{
                        {"Settings", main}, {"Name", main}, {"Drill", main}, {"Result", "DrillWindow"}}));
  QCOMPARE(name_shown_again_over, main);
}

// A window destroyed while it waits ends its opening, and nothing of it is read afterwards (the
// sanitizer build would report such a read).
void TestShell::windowDestroyedWhileOpen() {
  auto* window = new CountingWindow(QStringLiteral("Doomed"));
  const test::ModalStep step("Doomed", [&window](QWidget&) { delete std::exchange(window, nullptr); });
  const int result = window->ShowModal();
  QVERIFY(step.Ran());
  QVERIFY(window == nullptr);
  QCOMPARE(result, Window::kCancel);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A window shows the focus mark of its focused control as soon as it opens, before any Tab.
void TestShell::focusMarkFromTheFirstMoment() {
  CountingWindow window(QStringLiteral("Marked"));
  auto* first = new QPushButton(QStringLiteral("Один"), &window);
  auto* second = new QPushButton(QStringLiteral("Два"), &window);
  second->move(0, 50);
  QImage focused;
  QImage unfocused;
  const test::ModalStep step("Marked", [&](QWidget&) {
    window.FocusControl(first);
    focused = first->grab().toImage();
    window.FocusControl(second);
    unfocused = first->grab().toImage();
  });
  window.ShowModal();
  QVERIFY(step.Ran());
  QVERIFY(focused != unfocused);
}

// The only kind of message: its text, one OK button, no icon, the program's name as caption.
void TestShell::messageBoxCaption() {
  QMessageBox::Icon icon = QMessageBox::Warning;
  QMessageBox::StandardButtons buttons;
  bool text_centred = false;
  bool button_centred = false;
  QString family;
  SetMessageAnswer([&](const QMessageBox& box) {
    icon = box.icon();
    buttons = box.standardButtons();
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      text_centred = text_centred || (label->text() == box.text() && (label->alignment() & Qt::AlignHCenter));
    }
    const auto* button_box = box.findChild<QDialogButtonBox*>();
    button_centred = button_box != nullptr && button_box->centerButtons();
    family = box.font().family();
  });
  ShowMessage(main_, QStringLiteral("Неверно введено число"));
  QCOMPARE(icon, QMessageBox::NoIcon);
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY(text_centred);
  QVERIFY(button_centred);
  QCOMPARE(family, main_->font().family());

  // Answered as in every other test again.
  answerer_.reset();
  answerer_ = std::make_unique<test::MessageAnswerer>();
  ShowMessage(main_, QStringLiteral("Введите число"));
  QCOMPARE(answerer_->Texts(), QStringList{"Введите число"});
  // The program's own file name without its extension.
  QCOMPARE(answerer_->Captions(), QStringList{"test_shell"});
}

// F10 reaches the menu bar as a lone Alt does: the first command is highlighted and the arrows walk the
// bar; Esc leaves it again.
void TestShell::f10EntersMenuBar() {
  QVERIFY(QTest::qWaitForWindowActive(main_));
  auto* bar = main_->findChild<QMenuBar*>(QString::fromUtf8(main_window_names::kMenuBar));
  // The title the keys are on is drawn highlighted before any menu opens.
  const auto title = [bar](int index) {
    return bar->grab(bar->actionGeometry(bar->actions().at(index))).toImage();
  };
  const QImage first = title(0);
  const QImage second = title(1);
  QTest::keyClick(main_, Qt::Key_F10);
  QVERIFY(bar->hasFocus());
  QCOMPARE(bar->activeAction()->text(), QStringLiteral("Примеры"));
  QVERIFY(title(0) != first);
  QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->activeAction()->text(), QStringLiteral("Задачи"));
  QVERIFY(title(1) != second);
  QCOMPARE(title(0), first);
  QTest::keyClick(bar, Qt::Key_Escape);
  QVERIFY(bar->activeAction() == nullptr);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestShell::escapeClosesInformationWindows_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("window");
  QTest::newRow("О программе") << main_window_names::kAboutCommand << about_window_names::kWindow;
  QTest::newRow("Об авторе") << main_window_names::kAuthorCommand << author_window_names::kWindow;
}

// Neither window has a button, so Esc is the keyboard's way back; it closes the window and no other.
void TestShell::escapeClosesInformationWindows() {
  QFETCH(QString, item);
  QFETCH(QString, window);
  bool closed_by_escape = false;
  const test::ModalStep step(window, [&](QWidget& shown) {
    QTest::keyClick(&shown, Qt::Key_Escape);
    closed_by_escape = !shown.isVisible();
  });
  Action(item)->trigger();
  QVERIFY(step.Ran());
  QVERIFY(closed_by_escape);
  QVERIFY(main_->isVisible());
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestShell::aboutWindow() {
  QWidget* about = test::FindWindow(about_window_names::kWindow);
  QVERIFY(about != nullptr);
  QCOMPARE(about->size(), QSize(385, 113));
  auto* text = about->findChild<QLabel*>(about_window_names::kText);
  QCOMPARE(text->parentWidget()->objectName(), QString::fromUtf8(about_window_names::kPanel));
  QCOMPARE(text->text(),
           QStringLiteral("Программу рекомендуется использовать в качестве тренажера для развития  "
                          "навыков устного счета у учащихся начальных классов школ, лицеев, гимназий."));
  QVERIFY(text->wordWrap());
  QCOMPARE(text->font().pixelSize(), 13);
}

void TestShell::authorWindowStaysInPlace() {
  auto* author = qobject_cast<Window*>(test::FindWindow(author_window_names::kWindow));
  QVERIFY(author != nullptr);
  QCOMPARE(author->size(), QSize(189, 36));
  QCOMPARE(author->minimumSize(), author->maximumSize());
  QVERIFY(!(author->windowFlags() & Qt::WindowMaximizeButtonHint));
  auto* line = author->findChild<QLabel*>(author_window_names::kText);
  QVERIFY(line->text().startsWith(QStringLiteral("Автор: ")));
  QVERIFY(line->font().underline());
  QCOMPARE(line->font().pixelSize(), 16);

  for (const QPoint main_position : {QPoint(10, 10), QPoint(300, 200)}) {
    main_->move(main_position);
    QPoint opened_at;
    const test::ModalStep step(author_window_names::kWindow,
                               [&](QWidget& window) { opened_at = window.pos(); });
    Action(main_window_names::kAuthorCommand)->trigger();
    QVERIFY(step.Ran());
    QCOMPARE(opened_at, QPoint(457, 373));
  }
}

void TestShell::windowsOpenWhollyOnScreen_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("resizable");
  QTest::addColumn<int>("placement");
  QTest::addColumn<QPoint>("position");
  QTest::newRow("centred, fits") << QSize(300, 200) << true << int(Placement::CentreDesktop) << QPoint();
  QTest::newRow("centred, wider than the screen")
      << QSize(3000, 200) << true << int(Placement::CentreDesktop) << QPoint();
  QTest::newRow("centred, fixed size, taller than the screen")
      << QSize(200, 3000) << false << int(Placement::CentreScreen) << QPoint();
  QTest::newRow("fixed place that fits")
      << QSize(189, 36) << false << int(Placement::Fixed) << QPoint(457, 373);
  QTest::newRow("fixed place beyond the right edge")
      << QSize(189, 36) << false << int(Placement::Fixed) << QPoint(100000, 373);
  QTest::newRow("fixed place above and left of the screen")
      << QSize(189, 36) << false << int(Placement::Fixed) << QPoint(-500, -500);
}

// Whatever its table asks and however large the window, it opens inside the screen's free area: a
// resizable window shrinks to it, and a fixed one too large for it keeps its top-left corner (and so
// its caption) on the screen.
void TestShell::windowsOpenWhollyOnScreen() {
  QFETCH(QSize, size);
  QFETCH(bool, resizable);
  QFETCH(int, placement);
  QFETCH(QPoint, position);
  CountingWindow window(QStringLiteral("Placed"));
  if (resizable) {
    window.resize(size);
  } else {
    window.setFixedSize(size);
  }
  window.SetPlacement(static_cast<Placement>(placement), position);
  window.PlaceOnScreen();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect placed = window.frameGeometry();
  if (resizable || (size.width() <= room.width() && size.height() <= room.height())) {
    QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
  } else {
    QVERIFY(room.contains(placed.topLeft()));
  }
  // A fixed place the window fits in is kept as it is; any other is left for one on the screen.
  if (static_cast<Placement>(placement) == Placement::Fixed) {
    QCOMPARE(placed.topLeft() == position, room.contains(QRect(position, size)));
  }
}

void TestShell::layoutOfEveryWindow() {
  test::BuildEveryWindow();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->objectName().startsWith(QString::fromUtf8(kWindowNamePrefix))) {
      continue;
    }
    const QStringList problems = test::LayoutProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(window->objectName() + ": " + problems.join("; ")));
  }
}

void TestShell::windowsLaidOutSmallerToFit_data() {
  QTest::addColumn<double>("width_share");
  QTest::addColumn<double>("height_share");
  QTest::newRow("a little lower (a task bar at 150 %)") << 1.2 << 0.94;
  QTest::newRow("narrower") << 0.8 << 1.0;
  QTest::newRow("both, the narrower way decides") << 0.75 << 0.9;
  QTest::newRow("half") << 0.5 << 0.5;
  QTest::newRow("too small to read: kept at half") << 0.3 << 0.4;
}

// A window too large for the room there is is laid out smaller as a whole: its size and every
// control's geometry and text by one factor, every control whole and its text fitting; given room
// again, it stands exactly as its table gives it.
void TestShell::windowsLaidOutSmallerToFit() {
  test::BuildEveryWindow();
  QFETCH(double, width_share);
  QFETCH(double, height_share);
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(top);
    if (window == nullptr || !window->objectName().startsWith(QString::fromUtf8(kWindowNamePrefix))) {
      continue;
    }
    ++windows;
    const QString name = window->objectName();
    const QSize table = window->size();
    const auto as_built = ControlsOf(*window);
    const QSize room(qRound(table.width() * width_share), qRound(table.height() * height_share));
    // The largest that fits, but never less than half the table's.
    const double scale = std::max(
        0.5, std::min({1.0, double(room.width()) / table.width(), double(room.height()) / table.height()}));
    window->FitInto(room);
    QVERIFY2(std::abs(window->width() - table.width() * scale) <= 1 &&
                 std::abs(window->height() - table.height() * scale) <= 1,
             qPrintable(QStringLiteral("%1: %2 x %3 from %4 x %5")
                            .arg(name)
                            .arg(window->width())
                            .arg(window->height())
                            .arg(table.width())
                            .arg(table.height())));
    if (scale > 0.5) {
      QVERIFY2(window->width() <= room.width() && window->height() <= room.height(), qPrintable(name));
    }
    for (const auto& [control, built] : as_built) {
      const QWidget* widget = window->findChild<QWidget*>(control);
      QVERIFY2(widget->font().pixelSize() <= built.second * scale + 1e-9,
               qPrintable(QStringLiteral("%1 %2: %3 px text from %4 px")
                              .arg(name, control)
                              .arg(widget->font().pixelSize())
                              .arg(built.second)));
    }
    const QStringList problems = test::LayoutProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(name + ": " + problems.join("; ")));

    window->FitInto(table);
    QCOMPARE(window->size(), table);
    QVERIFY2(ControlsOf(*window) == as_built, qPrintable(name + " is not as its table gives it again"));
  }
  QVERIFY(windows >= 10);
}

void TestShell::exitEndsEventLoop_data() {
  QTest::addColumn<bool>("by_menu");
  QTest::newRow("Выход") << true;
  QTest::newRow("close button") << false;
}

void TestShell::exitEndsEventLoop() {
  QFETCH(bool, by_menu);
  QTimer::singleShot(0, main_, [this, by_menu] {
    if (by_menu) {
      Action(main_window_names::kQuitCommand)->trigger();
    } else {
      main_->close();
    }
  });
  // A watchdog, so a broken exit fails instead of hanging; it goes with this function.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  bool watchdog_fired = false;
  connect(&watchdog, &QTimer::timeout, this, [&watchdog_fired] {
    watchdog_fired = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(5000);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!watchdog_fired);
  QVERIFY(!main_->isVisible());
}

// The environment of a session, written as "NAME=value" pairs.
using Environment = std::map<std::string, QByteArray>;

void TestShell::platformOfTheSession_data() {
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<bool>("option");
  QTest::addColumn<QByteArray>("expected");
  const QStringList gnome{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland"};
  QTest::newRow("X11 session") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << false << QByteArray();
  QTest::newRow("Wayland with XWayland") << gnome << false << QByteArray("xcb;wayland");
  QTest::newRow("Wayland socket, no session type")
      << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << false << QByteArray("xcb;wayland");
  QTest::newRow("Wayland session type, no socket name")
      << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << false << QByteArray("xcb;wayland");
  QTest::newRow("Wayland only") << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}
                                << false << QByteArray();
  QTest::newRow("user chose Wayland")
      << (gnome + QStringList{"QT_QPA_PLATFORM=wayland"}) << false << QByteArray();
  QTest::newRow("user chose -platform") << gnome << true << QByteArray();
  QTest::newRow("empty QT_QPA_PLATFORM is no choice")
      << (gnome + QStringList{"QT_QPA_PLATFORM="}) << false << QByteArray("xcb;wayland");
}

void TestShell::platformOfTheSession() {
  QFETCH(QStringList, variables);
  QFETCH(bool, option);
  QFETCH(QByteArray, expected);
  Environment environment;
  for (const QString& variable : variables) {
    environment[variable.section(QLatin1Char('='), 0, 0).toStdString()] =
        variable.section(QLatin1Char('='), 1).toUtf8();
  }
  const auto read = [&environment](const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? QByteArray() : found->second;
  };
  QCOMPARE(PreferredPlatform(read, option), expected);
}

// Every colour every widget of every window is drawn with, by window, widget and role.
QStringList DrawnColours() {
  test::BuildEveryWindow();
  QStringList colours;
  const QPalette::ColorRole roles[] = {
      QPalette::Window, QPalette::WindowText, QPalette::Button,    QPalette::ButtonText,
      QPalette::Base,   QPalette::Text,       QPalette::Highlight, QPalette::HighlightedText,
      QPalette::Light,  QPalette::Dark,       QPalette::Mid,       QPalette::Shadow};
  QWidgetList windows = QApplication::topLevelWidgets();
  std::sort(windows.begin(), windows.end(),
            [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
  for (const QWidget* window : windows) {
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
      widgets << child;
    }
    for (int index = 0; index < widgets.size(); ++index) {
      const QWidget* widget = widgets[index];
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : roles) {
          colours << QStringLiteral("%1/%2#%3 %4 %5.%6 %7")
                         .arg(window->objectName(), widget->objectName())
                         .arg(index)
                         .arg(QString::fromLatin1(widget->metaObject()->className()))
                         .arg(int(group))
                         .arg(int(role))
                         .arg(widget->palette().color(group, role).name(QColor::HexArgb));
        }
      }
    }
  }
  return colours;
}

// A desktop theme hands the application its own style and a dark palette before any window exists; the
// windows and their menus are drawn exactly as without it.
void TestShell::coloursWhateverTheDesktopTheme() {
  const QStringList plain = DrawnColours();
  QVERIFY(plain.size() > 1000);
  main_ = nullptr;
  program_.reset();

  QPalette dark(QColor(230, 230, 230), QColor(45, 45, 45));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(220, 220, 220));
  dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setPalette(dark);
  program_ = StartUp();
  main_ = &program_->Main();

  const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  QVERIFY(style != nullptr);
  QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
  const QStringList themed = DrawnColours();
  QCOMPARE(themed.size(), plain.size());
  for (int index = 0; index < plain.size(); ++index) {
    QCOMPARE(themed[index], plain[index]);
  }
}

// Run as it is and, by CTest, once more under Qt's GTK theme with GNOME's dark style (GTK_THEME names
// it): every window keeps the light colours it is drawn for, and its texts the colours of their tables.
void TestShell::lightColoursUnderTheDesktopScheme() {
  test::BuildEveryWindow();
  if (qEnvironmentVariable("GTK_THEME").contains(QStringLiteral("dark"))) {
    // The condition is real: the desktop's scheme reaches Qt, and Fusion's own palette follows it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY2(fusion->standardPalette().color(QPalette::Window).lightness() < 128,
             "the dark desktop scheme did not reach Qt (is Qt's GTK platform theme installed?)");
  }
  const QColor grey(239, 239, 239);
  const QList<QColor> texts{Qt::black,      colour::kBlue,   colour::kNavy, colour::kTeal, colour::kGreen,
                            colour::kOlive, colour::kPurple, colour::kRed,  Qt::white};
  const QList<QColor> backgrounds{grey, Qt::white, colour::kSilver};
  const std::pair<QPalette::ColorRole, QColor> fixed[] = {{QPalette::Button, grey},
                                                          {QPalette::Base, Qt::white},
                                                          {QPalette::Light, Qt::white},
                                                          {QPalette::Mid, QColor(184, 184, 184)},
                                                          {QPalette::Dark, QColor(159, 159, 159)},
                                                          {QPalette::Shadow, QColor(118, 118, 118)},
                                                          {QPalette::Highlight, QColor(48, 140, 198)}};
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
      widgets << child;
    }
    for (const QWidget* widget : widgets) {
      const QPalette& palette = widget->palette();
      const QString where = window->objectName() + QLatin1Char('/') + widget->objectName() +
                            QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className());
      for (const auto& [role, colour] : fixed) {
        QVERIFY2(palette.color(role) == colour,
                 qPrintable(where + QStringLiteral(" role %1").arg(int(role))));
      }
      QVERIFY2(backgrounds.contains(palette.color(QPalette::Window)), qPrintable(where));
      for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        QVERIFY2(texts.contains(palette.color(role)),
                 qPrintable(where + QLatin1Char(' ') + palette.color(role).name()));
      }
    }
  }
}

}  // namespace cifrolad

CIFROLAD_TEST_MAIN(cifrolad::TestShell)
#include "test_shell.moc"
