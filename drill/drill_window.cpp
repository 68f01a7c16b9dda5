#include "drill/drill_window.h"

#include "common/message_box.h"
#include "common/number_text.h"
#include "common/ui_defaults.h"
#include "common/window_builder.h"
#include "drill/drill_logic.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <optional>

namespace cifrolad {
namespace {

const WindowSpec kWindow{
    .name = "Form4",
    .caption = "Решение примеров",
    .size = {516, 260},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Resizable,
};

// The example ends where the answer box begins, so "12+7=" and the typed answer read as one line. The
// answer box is first in keyboard order, "Закончить" second.
const ControlSpec kControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label2",
     .rect = {0, 16, 495, 29},
     .text = "Введите ответ и нажмите клавишу ENTER",
     .font_px = 24},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .rect = {8, 80, 280, 41},
     .font_px = 24,
     .colour = colour::kNavy,
     .style = kBold | kItalic},
    {.kind = ControlKind::Edit, .name = "Edit1", .rect = {288, 80, 121, 37}, .font_px = 24},
    // No modal result: the result window has to open before this window closes.
    {.kind = ControlKind::Button,
     .name = "BitBtn1",
     .rect = {144, 176, 169, 49},
     .text = "Закончить",
     .font_px = 24,
     .colour = colour::kTeal,
     .picture = ":/pictures/pencil.svg"},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .rect = {424, 200, 0, 0},
     .font_px = 19,
     .style = kBold | kItalic},
};

constexpr int kClockIntervalMs = 1000;

const char kNotANumber[] = "Введите число";
const char kTimeUp[] = "Время истекло";

}  // namespace

DrillWindow::DrillWindow(DrillState& state, Window& pupil_name_window)
    : state_(state), pupil_name_window_(pupil_name_window) {
  BuildWindow(*this, kWindow, kControls);
  label1_ = findChild<QLabel*>(QStringLiteral("Label1"));
  label3_ = findChild<QLabel*>(QStringLiteral("Label3"));
  edit1_ = findChild<QLineEdit*>(QStringLiteral("Edit1"));
  edit1_->installEventFilter(this);
  connect(findChild<QPushButton*>(QStringLiteral("BitBtn1")), &QPushButton::clicked, this,
          &DrillWindow::BitBtn1Click);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(kClockIntervalMs);
  connect(timer1_, &QTimer::timeout, this, &DrillWindow::Timer1Timer);
}

void DrillWindow::FormActivate() {
  time_up_waiting_ = false;
  label1_->setText(ExampleText(state_, DecimalSeparator()));
  edit1_->clear();
  StartDrill(state_);
  timer1_->start();
  FocusControl(edit1_);
}

void DrillWindow::FormClose() {
  timer1_->stop();
  pupil_name_window_.ShowAgain();
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event) {
  return watched == edit1_ && event->type() == QEvent::KeyPress &&
         Edit1KeyPress(*static_cast<QKeyEvent*>(event));
}

bool DrillWindow::Edit1KeyPress(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    AnswerEntered();
    return true;
  }
  const QString typed = event.text();
  if (typed != QLatin1String(",") && typed != QLatin1String(".")) {
    return false;
  }
  if (const std::optional<QChar> key = FilterAnswerKey(typed.front(), edit1_->text(), DecimalSeparator())) {
    edit1_->insert(QString(*key));
  }
  return true;
}

void DrillWindow::AnswerEntered() {
  const QChar separator = DecimalSeparator();
  switch (SubmitAnswer(state_, edit1_->text(), separator)) {
    case AnswerOutcome::NotANumber: {
      {
        const QScopedValueRollback open(message_open_, true);
        ShowMessage(this, QString::fromUtf8(kNotANumber));
      }
      if (time_up_waiting_) {
        TimeUp();
        return;
      }
      FocusControl(edit1_);
      return;
    }
    case AnswerOutcome::Correct:
      edit1_->clear();
      label1_->setText(ExampleText(state_, separator));
      return;
    case AnswerOutcome::Wrong:
      PlayClipAfterWrongAnswer();
      return;
  }
}

void DrillWindow::PlayClipAfterWrongAnswer() {
  edit1_->show();
  edit1_->clear();
  FocusControl(edit1_);
}

void DrillWindow::BitBtn1Click() {
  timer1_->stop();
  FinishDrill(state_);
  ShowResultAndClose();
}

void DrillWindow::Timer1Timer() {
  // A drill that has ended takes no more ticks.
  if (!timer1_->isActive()) {
    return;
  }
  if (ClockTick(state_) == TickOutcome::Running) {
    label3_->setText(TimeToText(state_.ClockValue));
    FitLabel(label3_);
    return;
  }
  timer1_->stop();
  // Stacking "Время истекло" and the result over an open "Введите число" would leave that box behind
  // over the pupil-name window; the end of the time waits until the pupil has closed it.
  if (message_open_) {
    time_up_waiting_ = true;
    return;
  }
  TimeUp();
}

void DrillWindow::TimeUp() {
  time_up_waiting_ = false;
  ShowMessage(this, QString::fromUtf8(kTimeUp));
  ShowResultAndClose();
}

void DrillWindow::ShowResultAndClose() {
  result_window_->ShowModal();
  CloseWithResult(kCancel);
}

void DrillWindow::FormClick() {
  edit1_->clear();
  edit1_->show();
}

void DrillWindow::FormKeyPress() {
  FormClick();
}

// A click on the window's background; labels are part of the window's text, not its background.
void DrillWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr) {
    FormClick();
  }
  Window::mouseReleaseEvent(event);
}

// A character typed while no control holds the focus; keys a control passed on are not the window's.
void DrillWindow::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty() && (focusWidget() == nullptr || focusWidget() == this)) {
    FormKeyPress();
    return;
  }
  Window::keyPressEvent(event);
}

}  // namespace cifrolad
