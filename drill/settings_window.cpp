#include "drill/settings_window.h"

#include "common/look/radio_group.h"
#include "common/look/ui_defaults.h"
#include "common/table/window_builder.h"
#include "common/table/window_controls.h"
#include "common/window/message_box.h"
#include "core/drill_settings.h"
#include "core/drill_state.h"
#include "core/number_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace cifrolad {
namespace {

namespace names = settings_window_names;

const WindowData kWindow{
    .name = names::kWindow,
    .caption = "Примеры",
    .size = {593, 511},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Resizable,
    .background = colour::kSilver,
};

// The time box's text at creation and after every reset, so the box never shows a limit the drill
// would not use.
constexpr char kNoTimeLimit[] = "00:00:00";

// In keyboard order. The fixed-number box sits beside "Определенным числом", the time box beside the
// check box; both start hidden.
const ControlData kControls[] = {
    {.kind = ControlKind::BorderedPanel, .name = names::kLevelPanel, .rect = {8, 8, 233, 145}},
    {.kind = ControlKind::RadioGroup,
     .name = names::kLevelGroup,
     .rect = {8, 8, 209, 121},
     .text = "Уровень подготовки",
     .font_px = 16,
     .parent = names::kLevelPanel,
     .items = {"Начальный", "Средний", "Сложный", "Продвинутый"}},
    {.kind = ControlKind::RadioGroup,
     .name = names::kNumberKindGroup,
     .rect = {264, 16, 185, 113},
     .text = "Выбор чисел",
     .font_px = 16,
     .items = {"Целые", "Десятичные дроби"}},
    {.kind = ControlKind::Panel, .name = names::kOperationPanel, .rect = {8, 176, 233, 177}},
    {.kind = ControlKind::RadioGroup,
     .name = names::kOperationGroup,
     .rect = {16, 16, 201, 145},
     .text = "Выбор операции",
     .font_px = 16,
     .parent = names::kOperationPanel,
     .items = {"Сложение", "Вычитание", "Умножение", "Деление"}},
    {.kind = ControlKind::RadioGroup,
     .name = names::kOperandGroup,
     .rect = {248, 208, 233, 129},
     .text = "Операции производятся с ",
     .font_px = 16,
     .items = {"Любыми числами", "Определенным числом"}},
    {.kind = ControlKind::Edit,
     .name = names::kFixedOperandBox,
     .rect = {488, 296, 49, 28},
     .text = "2",
     .font_px = 16,
     .visible = false},
    {.kind = ControlKind::Button,
     .name = names::kSolveButton,
     .rect = {120, 424, 129, 41},
     .text = "Решать!",
     .font_px = 19,
     .colour = colour::kTeal,
     .style = kBold,
     .picture = ":/pictures/bulb.svg"},
    {.kind = ControlKind::Button,
     .name = names::kExitButton,
     .rect = {312, 424, 137, 41},
     .text = "Выход",
     .font_px = 19,
     .colour = colour::kOlive,
     .style = kBold,
     .picture = ":/pictures/exit.svg",
     .modal_result = Window::kCancel},
    {.kind = ControlKind::CheckBox,
     .name = names::kTimeLimitedBox,
     .rect = {16, 376, 265, 25},
     .text = "Ограничение по времени",
     .font_px = 19},
    // The first hour digit may stay blank; the other five are required.
    {.kind = ControlKind::MaskedEdit,
     .name = names::kTimeLimitBox,
     .rect = {288, 376, 73, 28},
     .text = kNoTimeLimit,
     .font_px = 16,
     .visible = false,
     .mask = "09:99:99"},
};

// What each choice group's items stand for, in the order the window lists them (checked as the window is
// built).
constexpr std::array kLevels{Level::Beginner, Level::Intermediate, Level::Hard, Level::Advanced};
constexpr std::array kNumberKinds{NumberKind::Whole, NumberKind::Decimal};
constexpr std::array kOperations{ArithmeticOperation::Add, ArithmeticOperation::Subtract,
                                 ArithmeticOperation::Multiply, ArithmeticOperation::Divide};

// Ends the program as the window is built when a group lists other items than the choices it stands for,
// as a wrong control name does.
template <typename Choice, std::size_t kCount>
void CheckChoices(const RadioGroup& group, const std::array<Choice, kCount>& /*choices*/) {
  if (group.ItemCount() != static_cast<int>(kCount)) {
    qFatal("%s: the choice group %s lists %d items for %d choices", kWindow.name,
           qPrintable(group.objectName()), group.ItemCount(), static_cast<int>(kCount));
  }
}

// The choice the group's chosen item stands for; the first when none is chosen, which a reset never
// leaves.
template <typename Choice, std::size_t kCount>
Choice ChosenOf(int index, const std::array<Choice, kCount>& choices) {
  return index >= 0 && index < static_cast<int>(kCount) ? choices[static_cast<std::size_t>(index)]
                                                        : choices.front();
}

const char kBadNumber[] = "Неверно введено число";
const char kBadTime[] = "Неверно введено время";
// The time box's own refusal of a blank required digit, before the window reads the time.
const char kIncompleteTime[] = "Введите время полностью";

}  // namespace

SettingsWindow::SettingsWindow(DrillState& state) : state_(state) {
  SetUpWindow(*this, kWindow);
  BuildLater([this] { Build(); });
}

void SettingsWindow::Build() {
  const WindowControls controls = BuildControls(*this, kWindow, kControls);
  level_group_ = &controls.Get<RadioGroup>(names::kLevelGroup);
  number_kind_group_ = &controls.Get<RadioGroup>(names::kNumberKindGroup);
  operation_group_ = &controls.Get<RadioGroup>(names::kOperationGroup);
  operand_group_ = &controls.Get<RadioGroup>(names::kOperandGroup);
  fixed_operand_box_ = &controls.Get<QLineEdit>(names::kFixedOperandBox);
  time_limit_box_ = &controls.Get<QLineEdit>(names::kTimeLimitBox);
  time_limited_box_ = &controls.Get<QCheckBox>(names::kTimeLimitedBox);
  solve_button_ = &controls.Get<QPushButton>(names::kSolveButton);
  CheckChoices(*level_group_, kLevels);
  CheckChoices(*number_kind_group_, kNumberKinds);
  CheckChoices(*operation_group_, kOperations);
  // The two boxes have no label of their own: each belongs to the choice beside it, and a screen reader
  // names it so.
  fixed_operand_box_->setAccessibleName(operand_group_->Item(1)->text());
  time_limit_box_->setAccessibleName(time_limited_box_->text());

  connect(operation_group_, &RadioGroup::ItemChosen, this, &SettingsWindow::OnOperationChosen);
  connect(operand_group_, &RadioGroup::ItemChosen, this, &SettingsWindow::OnOperandKindChosen);
  // Toggled, not clicked: clearing the box during a reset runs the same handling as the pupil's click.
  connect(time_limited_box_, &QCheckBox::toggled, this, &SettingsWindow::OnTimeLimitToggled);
  connect(solve_button_, &QPushButton::clicked, this, &SettingsWindow::OnSolve);
  fixed_operand_box_->installEventFilter(this);
  time_limit_box_->installEventFilter(this);
}

void SettingsWindow::OnActivated() {
  ResetSettings();
  // Every opening starts at the first choice, wherever the focus was when the window last closed.
  FocusControl(level_group_->TabStop());
}

void SettingsWindow::ResetSettings() {
  pending_leave_ = nullptr;
  qApp->removeEventFilter(this);
  for (RadioGroup* group : {level_group_, number_kind_group_, operation_group_, operand_group_}) {
    group->SetItemIndex(0);
  }
  fixed_operand_box_->hide();
  time_limit_box_->hide();
  time_limited_box_->setChecked(false);
  time_limit_box_->setText(QString::fromUtf8(kNoTimeLimit));
  cifrolad::ResetSettings(state_);
}

void SettingsWindow::OnOperationChosen(int index) {
  state_.Operation = ChosenOf(index, kOperations);
}

void SettingsWindow::OnOperandKindChosen(int index) {
  state_.FixedSecond = index == 1;
  if (state_.FixedSecond) {
    fixed_operand_box_->show();
    FocusControl(fixed_operand_box_);
  } else {
    fixed_operand_box_->hide();
  }
}

void SettingsWindow::OnTimeLimitToggled(bool checked) {
  time_limit_box_->setVisible(checked);
  state_.TimeLimited = checked;
  if (!checked) {
    state_.TimeLimit = 0;
  }
}

bool SettingsWindow::ReadFixedOperand() {
  const std::optional<double> value = TextToReal(fixed_operand_box_->text(), DecimalSeparator());
  if (!value) {
    ShowMessage(this, QString::fromUtf8(kBadNumber));
    return false;
  }
  state_.SecondOperand = *value;
  return true;
}

bool SettingsWindow::ReadTimeLimit() {
  const std::optional<int> time = TextToTime(time_limit_box_->text());
  if (!time) {
    ShowMessage(this, QString::fromUtf8(kBadTime));
    return false;
  }
  state_.TimeLimit = *time;
  return true;
}

bool SettingsWindow::LeaveBox(QLineEdit* box) {
  // The message box and the focus put back below move the focus again; those moves leave nothing.
  const QScopedValueRollback checking(checking_, true);
  bool accepted = false;
  if (box == time_limit_box_ && !time_limit_box_->hasAcceptableInput()) {
    ShowMessage(this, QString::fromUtf8(kIncompleteTime));
  } else {
    accepted = box == fixed_operand_box_ ? ReadFixedOperand() : ReadTimeLimit();
  }
  if (!accepted) {
    FocusControl(box);
  }
  return accepted;
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && pending_leave_ != nullptr) {
    // Queued, so the click that took the focus is delivered first; "Решать!" checks the box itself.
    QMetaObject::invokeMethod(this, &SettingsWindow::RunPendingLeave, Qt::QueuedConnection);
    return false;
  }
  if (event->type() != QEvent::FocusOut || (watched != fixed_operand_box_ && watched != time_limit_box_)) {
    return false;
  }
  auto* box = static_cast<QLineEdit*>(watched);
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  // The window losing activation (a message box, another program) or a pop-up menu does not leave the
  // box, and a box being hidden has nothing left to check.
  if (checking_ || box->isHidden() || reason == Qt::ActiveWindowFocusReason ||
      reason == Qt::PopupFocusReason) {
    return false;
  }
  if (reason == Qt::MouseFocusReason) {
    // A message box opened inside the mouse press would swallow its release and leave the pressed
    // control stuck down, so the check waits until the click is over.
    pending_leave_ = box;
    qApp->installEventFilter(this);
    return false;
  }
  LeaveBox(box);
  return false;
}

void SettingsWindow::RunPendingLeave() {
  QLineEdit* box = std::exchange(pending_leave_, nullptr);
  qApp->removeEventFilter(this);
  if (box != nullptr && box->isVisible()) {
    LeaveBox(box);
  }
}

void SettingsWindow::OnSolve() {
  // A box this very click has just left is checked here, not later.
  pending_leave_ = nullptr;
  qApp->removeEventFilter(this);
  // What a shown box holds is what the drill uses. A box the pupil has left was checked already, so
  // only the one the focus was in can fail, and then the click is dropped.
  for (QLineEdit* box : {fixed_operand_box_, time_limit_box_}) {
    if (box->isVisible() && !LeaveBox(box)) {
      return;
    }
  }
  ApplySettings(state_, ChosenOf(level_group_->ItemIndex(), kLevels),
                ChosenOf(number_kind_group_->ItemIndex(), kNumberKinds));
  if (!FixedOperandUsable(state_)) {
    ShowMessage(this, QString::fromUtf8(kBadNumber));
    fixed_operand_box_->show();
    FocusControl(fixed_operand_box_);
    return;
  }
  emit SolveChosen();
}

}  // namespace cifrolad
