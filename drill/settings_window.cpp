#include "drill/settings_window.h"

#include "common/message_box.h"
#include "common/number_text.h"
#include "common/radio_group.h"
#include "common/random.h"
#include "common/ui_defaults.h"
#include "common/window_builder.h"
#include "drill/drill_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <optional>
#include <utility>

namespace cifrolad {
namespace {

const WindowData kWindow{
    .name = "Form1",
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
    {.kind = ControlKind::BorderedPanel, .name = "Panel1", .rect = {8, 8, 233, 145}},
    {.kind = ControlKind::RadioGroup,
     .name = "RG1",
     .rect = {8, 8, 209, 121},
     .text = "Уровень подготовки",
     .font_px = 16,
     .parent = "Panel1",
     .items = {"Начальный", "Средний", "Сложный", "Продвинутый"}},
    {.kind = ControlKind::RadioGroup,
     .name = "RG2",
     .rect = {264, 16, 185, 113},
     .text = "Выбор чисел",
     .font_px = 16,
     .items = {"Целые", "Десятичные дроби"}},
    {.kind = ControlKind::Panel, .name = "Panel2", .rect = {8, 176, 233, 177}},
    {.kind = ControlKind::RadioGroup,
     .name = "RG3",
     .rect = {16, 16, 201, 145},
     .text = "Выбор операции",
     .font_px = 16,
     .parent = "Panel2",
     .items = {"Сложение", "Вычитание", "Умножение", "Деление"}},
    {.kind = ControlKind::RadioGroup,
     .name = "RG4",
     .rect = {248, 208, 233, 129},
     .text = "Операции производятся с ",
     .font_px = 16,
     .items = {"Любыми числами", "Определенным числом"}},
    {.kind = ControlKind::Edit,
     .name = "Edit1",
     .rect = {488, 296, 49, 28},
     .text = "2",
     .font_px = 16,
     .visible = false},
    {.kind = ControlKind::Button,
     .name = "BitBtn1",
     .rect = {120, 424, 129, 41},
     .text = "Решать!",
     .font_px = 19,
     .colour = colour::kTeal,
     .style = kBold,
     .picture = ":/pictures/bulb.svg"},
    {.kind = ControlKind::Button,
     .name = "BitBtn2",
     .rect = {312, 424, 137, 41},
     .text = "Выход",
     .font_px = 19,
     .colour = colour::kOlive,
     .style = kBold,
     .picture = ":/pictures/exit.svg",
     .modal_result = Window::kCancel},
    {.kind = ControlKind::CheckBox,
     .name = "CB1",
     .rect = {16, 376, 265, 25},
     .text = "Ограничение по времени",
     .font_px = 19},
    // The first hour digit may stay blank; the other five are required.
    {.kind = ControlKind::MaskedEdit,
     .name = "ME1",
     .rect = {288, 376, 73, 28},
     .text = kNoTimeLimit,
     .font_px = 16,
     .visible = false,
     .mask = "09:99:99"},
};

const char kBadNumber[] = "Неверно введено число";
const char kBadTime[] = "Неверно введено время";
// The time box's own refusal of a blank required digit, before the window reads the time.
const char kIncompleteTime[] = "Введите время полностью";

}  // namespace

SettingsWindow::SettingsWindow(DrillState& state) : state_(state) {
  BuildWindow(*this, kWindow, kControls);
  rg1_ = findChild<RadioGroup*>(QStringLiteral("RG1"));
  rg2_ = findChild<RadioGroup*>(QStringLiteral("RG2"));
  rg3_ = findChild<RadioGroup*>(QStringLiteral("RG3"));
  rg4_ = findChild<RadioGroup*>(QStringLiteral("RG4"));
  edit1_ = findChild<QLineEdit*>(QStringLiteral("Edit1"));
  me1_ = findChild<QLineEdit*>(QStringLiteral("ME1"));
  cb1_ = findChild<QCheckBox*>(QStringLiteral("CB1"));
  bitbtn1_ = findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  // The two boxes have no label of their own: each belongs to the choice beside it, and a screen reader
  // names it so.
  edit1_->setAccessibleName(rg4_->Item(1)->text());
  me1_->setAccessibleName(cb1_->text());

  connect(rg3_, &RadioGroup::ItemChosen, this, &SettingsWindow::RG3Click);
  connect(rg4_, &RadioGroup::ItemChosen, this, &SettingsWindow::RG4Click);
  // Toggled, not clicked: clearing the box during a reset runs the same handling as the pupil's click.
  connect(cb1_, &QCheckBox::toggled, this, &SettingsWindow::CB1Click);
  connect(bitbtn1_, &QPushButton::clicked, this, &SettingsWindow::BitBtn1Click);
  edit1_->installEventFilter(this);
  me1_->installEventFilter(this);
  FormCreate();
}

void SettingsWindow::FormCreate() {
  state_ = DrillState{};
  Reseed();
}

void SettingsWindow::FormActivate() {
  ResetSettings();
  // Every opening starts at the first choice, wherever the focus was when the window last closed.
  FocusControl(rg1_->TabStop());
}

void SettingsWindow::ResetSettings() {
  pending_leave_ = nullptr;
  qApp->removeEventFilter(this);
  for (RadioGroup* group : {rg1_, rg2_, rg3_, rg4_}) {
    group->SetItemIndex(0);
  }
  edit1_->hide();
  me1_->hide();
  cb1_->setChecked(false);
  me1_->setText(QString::fromUtf8(kNoTimeLimit));
  cifrolad::ResetSettings(state_);
}

void SettingsWindow::RG3Click(int index) {
  // The operation's choices are listed in the order of the operations.
  state_.Operation = static_cast<Operation>(static_cast<int>(Operation::Add) + index);
}

void SettingsWindow::RG4Click(int index) {
  state_.FixedSecond = index == 1;
  if (state_.FixedSecond) {
    edit1_->show();
    FocusControl(edit1_);
  } else {
    edit1_->hide();
  }
}

void SettingsWindow::CB1Click(bool checked) {
  me1_->setVisible(checked);
  state_.TimeLimited = checked;
  if (!checked) {
    state_.TimeLimit = 0;
  }
}

bool SettingsWindow::Edit1Exit() {
  const std::optional<double> value = TextToReal(edit1_->text(), DecimalSeparator());
  if (!value) {
    ShowMessage(this, QString::fromUtf8(kBadNumber));
    return false;
  }
  state_.SecondOperand = *value;
  return true;
}

bool SettingsWindow::ME1Exit() {
  const std::optional<int> time = TextToTime(me1_->text());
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
  if (box == me1_ && !me1_->hasAcceptableInput()) {
    ShowMessage(this, QString::fromUtf8(kIncompleteTime));
  } else {
    accepted = box == edit1_ ? Edit1Exit() : ME1Exit();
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
  if (event->type() != QEvent::FocusOut || (watched != edit1_ && watched != me1_)) {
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

void SettingsWindow::BitBtn1Click() {
  // A box this very click has just left is checked here, not later.
  pending_leave_ = nullptr;
  qApp->removeEventFilter(this);
  // What a shown box holds is what the drill uses. A box the pupil has left was checked already, so
  // only the one the focus was in can fail, and then the click is dropped.
  for (QLineEdit* box : {edit1_, me1_}) {
    if (box->isVisible() && !LeaveBox(box)) {
      return;
    }
  }
  ApplySettings(state_, static_cast<Level>(rg1_->ItemIndex()), static_cast<NumberKind>(rg2_->ItemIndex()));
  if (!FixedOperandUsable(state_)) {
    ShowMessage(this, QString::fromUtf8(kBadNumber));
    edit1_->show();
    FocusControl(edit1_);
    return;
  }
  hide();
  pupil_name_window_->ShowModal();
}

}  // namespace cifrolad
