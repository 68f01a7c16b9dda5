#include "drill/drill_window.h"

#include "common/look/empty_box.h"
#include "common/look/table_layout.h"
#include "common/look/ui_defaults.h"
#include "common/table/window_builder.h"
#include "common/table/window_controls.h"
#include "common/window/accessibility.h"
#include "common/window/message_box.h"
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/clip/clip_player.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QScopedValueRollback>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

namespace cifrolad {
namespace {

namespace names = drill_window_names;

const WindowData kWindow{
    .name = names::kWindow,
    .caption = "Решение примеров",
    .size = {516, 260},
    .placement = Placement::CentreDesktop,
    .frame = Frame::Resizable,
};

// The example ends where the answer box begins, so "12+7=" and the typed answer read as one line. The
// answer box is first in keyboard order, "Закончить" second.
const ControlData kControls[] = {
    {.kind = ControlKind::Label,
     .name = names::kInstructionLabel,
     .rect = {0, 16, 495, 29},
     .text = "Введите ответ и нажмите клавишу ENTER",
     .font_px = 24},
    {.kind = ControlKind::Label,
     .name = names::kExampleLabel,
     .rect = {8, 80, 280, 41},
     .font_px = 24,
     .colour = colour::kNavy,
     .style = kBold | kItalic,
     .align = Qt::AlignRight | Qt::AlignTop,
     // Each new example is spoken (Announce), not only the first.
     .announced = true},
    {.kind = ControlKind::Edit, .name = names::kAnswerBox, .rect = {288, 80, 121, 37}, .font_px = 24},
    // No modal result: the result window has to open before this window closes.
    {.kind = ControlKind::Button,
     .name = names::kFinishButton,
     .rect = {144, 176, 169, 49},
     .text = "Закончить",
     .font_px = 24,
     .colour = colour::kTeal,
     .picture = ":/pictures/pencil.svg"},
    {.kind = ControlKind::Label,
     .name = names::kClockLabel,
     .rect = {424, 200, 0, 0},
     .font_px = 19,
     .style = kBold | kItalic},
};

// The clip player lies over the answer box. It has this size until a clip gives it the size of its frames.
constexpr QRect kClipPlayerRect(288, 72, 137, 116);

constexpr int kClockIntervalMs = 1000;

// The folder the program was started from, where the clip is looked for: reached as ".", since its
// name need not be valid in the file system's encoding.
constexpr char kWorkingFolder[] = ".";

const char kTimeUp[] = "Время истекло";

}  // namespace

DrillWindow::DrillWindow(DrillState& state) : state_(state) {
  SetUpWindow(*this, kWindow);
  BuildLater([this] { Build(); });
}

void DrillWindow::Build() {
  const WindowControls controls = BuildControls(*this, kWindow, kControls);
  example_label_ = &controls.Get<QLabel>(names::kExampleLabel);
  clock_label_ = &controls.Get<QLabel>(names::kClockLabel);
  answer_box_ = &controls.Get<QLineEdit>(names::kAnswerBox);
  answer_box_->installEventFilter(this);
  connect(&controls.Get<QPushButton>(names::kFinishButton), &QPushButton::clicked, this,
          &DrillWindow::OnFinish);

  clip_player_ = new ClipPlayer(this);
  clip_player_->setObjectName(QString::fromLatin1(names::kClipPlayer));
  // A moving picture to assistive tools, which can tell that it plays from its being shown.
  SetAccessibleRole(clip_player_, QAccessible::Animation);
  KeepTableLayout(*clip_player_, kClipPlayerRect);
  PlaceClipPlayer();
  connect(clip_player_, &ClipPlayer::Stopped, this, &DrillWindow::OnClipStopped);

  clock_ = new QTimer(this);
  clock_->setObjectName(QString::fromLatin1(names::kClock));
  clock_->setInterval(kClockIntervalMs);
  connect(clock_, &QTimer::timeout, this, &DrillWindow::OnClockTick);
}

void DrillWindow::OnActivated() {
  time_up_waiting_ = false;
  ShowExample(ExampleText(state_, DecimalSeparator()));
  EmptyBox(answer_box_);
  StartDrill(state_);
  clock_->start();
  FocusControl(answer_box_);
  // A clip beside the program is made ready while the pupil reads the first example, so that the first
  // wrong answer shows it at once; a run without a clip never loads the clip module.
  clip_player_->PrepareInFolder(QString::fromLatin1(kWorkingFolder), ClipRoom());
}

void DrillWindow::OnClosing() {
  const QScopedValueRollback closing(closing_, true);
  StopClockAndClip();
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == answer_box_ && event->type() == QEvent::KeyPress) {
    return OnAnswerKey(*static_cast<QKeyEvent*>(event));
  }
  return false;
}

bool DrillWindow::OnAnswerKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    AnswerEntered();
    return true;
  }
  if (clip_player_->IsShowing()) {
    return ClipKeyPress(event);
  }
  const QString typed = event.text();
  if (typed != QLatin1String(",") && typed != QLatin1String(".")) {
    return false;
  }
  if (const std::optional<QChar> key =
          FilterAnswerKey(typed.front(), answer_box_->text(), DecimalSeparator())) {
    answer_box_->insert(QString(*key));
  }
  return true;
}

void DrillWindow::AnswerEntered() {
  // Enter during the clip only stops it; OnClipStopped brings the box back empty, and nothing is evaluated.
  if (clip_player_->IsShowing()) {
    clip_player_->Stop();
    return;
  }
  // A clip not on the screen yet is overtaken by this answer and never shows: until its first frame the
  // box is the pupil's.
  clip_player_->Stop();
  const QChar separator = DecimalSeparator();
  switch (SubmitAnswer(state_, answer_box_->text(), separator)) {
    case AnswerOutcome::NotANumber: {
      {
        const QScopedValueRollback open(message_open_, true);
        ShowMessage(this, QString::fromUtf8(kNotANumber));
      }
      if (time_up_waiting_) {
        TimeUp();
        return;
      }
      FocusControl(answer_box_);
      return;
    }
    case AnswerOutcome::Correct:
      EmptyBox(answer_box_);
      ShowExample(ExampleText(state_, separator));
      Announce(example_label_);
      return;
    case AnswerOutcome::Wrong:
      PlayClipAfterWrongAnswer();
      return;
  }
}

void DrillWindow::ShowExample(const QString& example) {
  example_label_->setText(example);
  FitLabel(example_label_);
  // A screen reader in the answer box names the box by the example it answers.
  answer_box_->setAccessibleName(example);
}

void DrillWindow::PlayClipAfterWrongAnswer() {
  // Looked up at every wrong answer, by the player's decoding thread (a slow or hung folder never holds
  // the pupil's window): the file may come or go while the program runs. The clip shows itself once its
  // first frame is ready; no clip, or a file that does not play, ends the play unseen, without a word.
  clip_player_->StartInFolder(QString::fromLatin1(kWorkingFolder), ClipRoom());
  // The box is not hidden under the player: hiding it would send the focus to "Закончить" and back,
  // and a screen reader would announce both moves.
  EmptyBox(answer_box_);
  FocusControl(answer_box_);
}

void DrillWindow::TableLayoutChanged() {
  PlaceClipPlayer();
}

void DrillWindow::PlaceClipPlayer() {
  const QRect place = TableRect(*clip_player_);
  // However small the clip's frames, the player covers the answer box that stays under it.
  clip_player_->setMinimumSize(QRect(place.topLeft(), answer_box_->geometry().bottomRight()).size());
  clip_player_->setGeometry(place);
}

// The player may grow to the size of the clip's frames, but never beyond the window.
QSize DrillWindow::ClipRoom() const {
  return QSize(width() - clip_player_->x(), height() - clip_player_->y()).expandedTo(QSize(0, 0));
}

bool DrillWindow::ClipKeyPress(const QKeyEvent& event) {
  // Tab still moves on to "Закончить", as it would from the box.
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
    return false;
  }
  return !event.text().isEmpty();
}

void DrillWindow::OnClipStopped() {
  // A clip that never reached the screen leaves the box as the pupil has it.
  if (!clip_player_->ShowedFrame()) {
    return;
  }
  clip_player_->hide();
  EmptyBox(answer_box_);
  // A clip stopped by the closing window leaves the focus alone: that window is on its way out.
  if (!closing_) {
    FocusControl(answer_box_);
  }
}

void DrillWindow::StopClockAndClip() {
  clock_->stop();
  clip_player_->Stop();
}

void DrillWindow::OnFinish() {
  StopClockAndClip();
  FinishDrill(state_);
  emit DrillFinished();
}

void DrillWindow::OnClockTick() {
  // A drill that has ended, or never began, takes no more ticks.
  if (clock_ == nullptr || !clock_->isActive()) {
    return;
  }
  if (ClockTick(state_) == TickOutcome::Running) {
    clock_label_->setText(TimeToText(state_.ClockValue));
    FitLabel(clock_label_);
    return;
  }
  StopClockAndClip();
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
  emit DrillFinished();
}

// The clip is stopped first, so its stop handling (OnClipStopped) runs just as after Enter in the box.
void DrillWindow::DismissClip() {
  clip_player_->Stop();
  EmptyBox(answer_box_);
  clip_player_->hide();
}

// A click on the window's background; labels are part of the window's text, not its background.
void DrillWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr) {
    DismissClip();
  }
  Window::mouseReleaseEvent(event);
}

// A character typed while no control holds the focus; keys a control passed on are not the window's.
void DrillWindow::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty() && (focusWidget() == nullptr || focusWidget() == this)) {
    DismissClip();
    return;
  }
  Window::keyPressEvent(event);
}

}  // namespace cifrolad
