#include "drill/pupil_name_window.h"

#include "common/look/empty_box.h"
#include "common/look/ui_defaults.h"
#include "common/table/window_builder.h"
#include "common/table/window_controls.h"
#include "common/window/message_box.h"
#include "core/drill_state.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace cifrolad {
namespace {

namespace names = pupil_name_window_names;

const WindowData kWindow{
    .name = names::kWindow,
    .caption = "Регистрация",
    .size = {492, 130},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Dialog,
};

// The label first, then keyboard order. The name box has no length limit.
const ControlData kControls[] = {
    {.kind = ControlKind::Label,
     .name = names::kRequestLabel,
     .rect = {56, 32, 146, 24},
     .text = "Введите имя:",
     .font_px = 19,
     .colour = colour::kTeal,
     .style = kBold | kItalic},
    {.kind = ControlKind::Edit, .name = names::kNameBox, .rect = {208, 32, 217, 32}, .font_px = 19},
    {.kind = ControlKind::Button,
     .name = names::kContinueButton,
     .rect = {72, 88, 153, 41},
     .text = "Продолжить",
     .font_px = 19,
     .colour = colour::kGreen,
     .picture = ":/pictures/go.svg"},
    {.kind = ControlKind::Button,
     .name = names::kCancelButton,
     .rect = {272, 88, 137, 41},
     .text = "Отмена",
     .font_px = 19,
     .colour = colour::kPurple,
     .picture = ":/pictures/exit.svg",
     .modal_result = Window::kCancel},
};

const char kNoName[] = "Введите имя";

// Far beyond any name a pupil types, yet a text pasted by mistake (a whole document) is cut here rather
// than laid out in the box and the result window at every keystroke, which froze the window for seconds
// and took hundreds of megabytes.
constexpr int kLongestName = 1000;

}  // namespace

PupilNameWindow::PupilNameWindow(DrillState& state) : state_(state) {
  SetUpWindow(*this, kWindow);
  BuildLater([this] { Build(); });
}

void PupilNameWindow::Build() {
  const WindowControls controls = BuildControls(*this, kWindow, kControls);
  name_box_ = &controls.Get<QLineEdit>(names::kNameBox);
  // A screen reader names the box by the request beside it.
  controls.Get<QLabel>(names::kRequestLabel).setBuddy(name_box_);
  name_box_->setMaxLength(kLongestName);
  name_box_->installEventFilter(this);
  connect(&controls.Get<QPushButton>(names::kContinueButton), &QPushButton::clicked, this,
          &PupilNameWindow::OnContinue);
}

void PupilNameWindow::OnActivated() {
  EmptyBox(name_box_);
  FocusControl(name_box_);
}

bool PupilNameWindow::eventFilter(QObject* watched, QEvent* event) {
  return watched == name_box_ && event->type() == QEvent::KeyPress &&
         OnNameKey(*static_cast<QKeyEvent*>(event));
}

// Enter in the name box is "Продолжить"; every other key types as usual.
bool PupilNameWindow::OnNameKey(const QKeyEvent& event) {
  if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
    return false;
  }
  OnContinue();
  return true;
}

void PupilNameWindow::OnContinue() {
  const QString name = name_box_->text();
  // Spaces and control characters alone are no name; a real name keeps its spaces.
  if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= ' '; })) {
    ShowMessage(this, QString::fromUtf8(kNoName));
    FocusControl(name_box_);
    return;
  }
  state_.PupilName = name;
  NewExample(state_);
  emit NameEntered();
}

}  // namespace cifrolad
