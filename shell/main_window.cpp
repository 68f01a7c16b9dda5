#include "shell/main_window.h"

#include "common/table/window_builder.h"
#include "sheets/sheet_commands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace cifrolad {
namespace {

namespace names = main_window_names;

const WindowData kWindow{
    .name = names::kWindow,
    .caption = "Цифролад",
    .size = {261, 96},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Resizable,
};

// In display order. The grade 4 commands keep their small initial letters.
const MenuEntry kMenu[] = {
    {.name = names::kDrillCommand, .caption = "Примеры"},
    {.name = names::kSheetsMenu, .caption = "Задачи"},
    {.name = names::kGrade1Menu, .caption = "1 класс", .parent = names::kSheetsMenu},
    {.name = sheet_command::kAddition, .caption = "Сложение", .parent = names::kGrade1Menu},
    {.name = sheet_command::kSubtraction, .caption = "Вычитание", .parent = names::kGrade1Menu},
    {.name = names::kGrade2Menu, .caption = "2 класс", .parent = names::kSheetsMenu},
    {.name = sheet_command::kPerimeter, .caption = "Нахождение периметра", .parent = names::kGrade2Menu},
    {.name = sheet_command::kGrade2Composite, .caption = "Составные задачи", .parent = names::kGrade2Menu},
    {.name = names::kGrade3Menu, .caption = "3 класс", .parent = names::kSheetsMenu},
    {.name = sheet_command::kGrade3Composite, .caption = "Составные задачи", .parent = names::kGrade3Menu},
    {.name = sheet_command::kMotion, .caption = "Задачи на движение", .parent = names::kGrade3Menu},
    {.name = names::kGrade4Menu, .caption = "4 класс", .parent = names::kSheetsMenu},
    {.name = sheet_command::kArea, .caption = "задачи на площадь", .parent = names::kGrade4Menu},
    {.name = sheet_command::kUnitReduction,
     .caption = "задачи на приведение к 1",
     .parent = names::kGrade4Menu},
    {.name = sheet_command::kTwoStep, .caption = "задачи в два действия", .parent = names::kGrade4Menu},
    {.name = names::kInformationMenu, .caption = "Информация"},
    {.name = names::kAboutCommand, .caption = "О программе", .parent = names::kInformationMenu},
    {.name = names::kAuthorCommand, .caption = "Об авторе", .parent = names::kInformationMenu},
    {.name = names::kQuitCommand, .caption = "Выход"},
};

}  // namespace

MainWindow::MainWindow() {
  BuildWindow(*this, kWindow, {});
  menu_ = BuildMenu(*this, names::kMenuBar, kMenu);
  auto* bar = &menu_.Get<QMenuBar>(names::kMenuBar);
  // The menu bar spans the window however it is resized; the client area below stays empty.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(bar);
  for (QAction* action : bar->findChildren<QAction*>()) {
    if (action->menu() == nullptr) {
      action->setEnabled(false);
    }
  }
  auto& quit = menu_.Get<QAction>(names::kQuitCommand);
  quit.setEnabled(true);
  connect(&quit, &QAction::triggered, this, [this] { close(); });

  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, &MainWindow::EnterMenuBar);
  qApp->installEventFilter(this);
}

// While a screen reader listens to the keyboard, Qt's accessibility bridge holds each key until the
// reader has seen it and then hands it to the window once more, as an event of its own. The menu bar
// has already answered the lone Alt the keyboard sent; the same Alt handed back would make it leave the
// menu again, so that copy goes no further.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !event->spontaneous() &&
      watched == windowHandle() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
    return true;
  }
  return Window::eventFilter(watched, event);
}

// F10 does what a lone Alt does: the first command of the bar is highlighted, the arrows walk the bar
// and Esc gives the keyboard back. The menu bar offers that mode only to a lone Alt, so F10 hands it
// the events of one, as the keyboard delivers them.
void MainWindow::EnterMenuBar() {
  for (const auto& [type, modifiers] :
       {std::pair{QEvent::ShortcutOverride, Qt::AltModifier}, std::pair{QEvent::KeyPress, Qt::AltModifier},
        std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
    QKeyEvent alt(type, Qt::Key_Alt, modifiers);
    QCoreApplication::sendEvent(this, &alt);
  }
}

void MainWindow::SetCommand(const char* item, Window& target) {
  auto& action = menu_.Get<QAction>(item);
  action.setEnabled(true);
  connect(&action, &QAction::triggered, &target, [&target] { target.ShowModal(); });
}

void MainWindow::SetDrillCommand(Window& settings_window) {
  SetCommand(names::kDrillCommand, settings_window);
}

void MainWindow::SetAboutCommand(Window& about_window) {
  SetCommand(names::kAboutCommand, about_window);
}

void MainWindow::SetAuthorCommand(Window& author_window) {
  SetCommand(names::kAuthorCommand, author_window);
}

void MainWindow::OnClosing() {
  QCoreApplication::quit();
}

}  // namespace cifrolad
