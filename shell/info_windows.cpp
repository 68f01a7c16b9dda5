/*
 * Describes two fixed-text windows as constant tables and turns each into a Window through one
 * shared builder. The window itself is set up at once, while its controls and the Esc shortcut are
 * left to a callback handed to BuildLater. The caller owns the window it gets back.
 */
#include "shell/info_windows.h"

#include "common/table/window_builder.h"

#include <QKeySequence>
#include <QShortcut>

namespace cifrolad {
namespace {

const WindowData kAboutWindow{
    .name = about_window_names::kWindow,
    .caption = "О программе",
    .size = {393, 140},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Resizable,
};

// The two spaces after "развития" belong to the text.
const ControlData kAboutControls[] = {
    {.kind = ControlKind::Panel, .name = about_window_names::kPanel, .rect = {8, 8, 369, 89}},
    {.kind = ControlKind::Label,
     .name = about_window_names::kText,
     .rect = {16, 8, 337, 80},
     .text =
         "Программу рекомендуется использовать в качестве тренажера для развития  навыков устного счета у "
         "учащихся начальных классов школ, лицеев, гимназий.",
     .font_px = 13,
     .parent = about_window_names::kPanel,
     .word_wrap = true},
};

const WindowData kAuthorWindow{
    .name = author_window_names::kWindow,
    .caption = "Об авторе",
    .size = {189, 36},
    .placement = Placement::Fixed,
    .position = {457, 373},
    .frame = Frame::SingleFixed,
};

const ControlData kAuthorControls[] = {
    {.kind = ControlKind::Label,
     .name = author_window_names::kText,
     .rect = {8, 8, 162, 20},
     .text = "Автор: Е. Д. Сомова",
     .font_px = 16,
     .style = kUnderline},
};

std::unique_ptr<Window> MakeWindow(const WindowData& window_data, std::span<const ControlData> controls) {
  auto window = std::make_unique<Window>();
  SetUpWindow(*window, window_data);
  // The callback holds window_data by reference and controls as a view, so both must outlive it:
  // pass tables with static storage, as here, not locals. It takes the raw pointer because
  // ownership moves to the caller on return, while the window's address stays the same.
  window->BuildLater([shown = window.get(), &window_data, controls] {
    BuildControls(*shown, window_data, controls);
    // With no button to press, Esc is the keyboard's way back to the menu.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), shown);
    // The window is both the shortcut's parent and the connection's receiver, so neither outlives
    // it.
    QObject::connect(escape, &QShortcut::activated, shown, &Window::close);
  });
  return window;
}

}  // namespace

std::unique_ptr<Window> MakeAboutWindow() {
  return MakeWindow(kAboutWindow, kAboutControls);
}

std::unique_ptr<Window> MakeAuthorWindow() {
  return MakeWindow(kAuthorWindow, kAuthorControls);
}

}  // namespace cifrolad
