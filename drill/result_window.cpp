/*
 * Shows the outcome of a finished drill: the pupil's name, the time, the solved and error counts
 * and the mark. The controls come from a static table; Build looks up the labels by name and keeps
 * pointers to them, pairing each value with its caption. On activation the window reads the shared
 * DrillState, computes the mark, fills and fits the labels, then sets each value beside its
 * caption. Build must therefore have run before the window is activated. A layout change repeats
 * only the placing, not the texts.
 */
#include "drill/result_window.h"

#include "common/look/table_layout.h"
#include "common/look/ui_defaults.h"
#include "common/table/window_builder.h"
#include "common/table/window_controls.h"
#include "core/drill_logic.h"
#include "core/number_text.h"

#include <QLabel>

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace cifrolad {
namespace {

namespace names = result_window_names;

const WindowData kWindow{
    .name = names::kWindow,
    .caption = "Результат",
    .size = {345, 298},
    .placement = Placement::CentreScreen,
    .frame = Frame::Resizable,
    .font_colour = colour::kRed,
};

// Plain black for the captions, in a window whose own text colour is red.
const QColor kWindowText{Qt::black};

// Top to bottom. The value labels (width 0) are fitted to their texts when the window opens.
const ControlData kControls[] = {
    {.kind = ControlKind::Label,
     .name = names::kNameLabel,
     .rect = {24, 8, 0, 0},
     .font_px = 19,
     .colour = colour::kTeal,
     .style = kBold | kItalic},
    {.kind = ControlKind::Label,
     .name = names::kTimeCaption,
     .rect = {45, 40, 181, 24},
     .text = "За истекшее время:",
     .font_px = 19,
     .colour = kWindowText},
    {.kind = ControlKind::Label,
     .name = names::kTimeLabel,
     .rect = {248, 40, 0, 0},
     .font_px = 19,
     .colour = colour::kRed},
    {.kind = ControlKind::Label,
     .name = names::kSolvedCaption,
     .rect = {48, 88, 170, 24},
     .text = "Решено примеров:",
     .font_px = 19,
     .colour = kWindowText},
    {.kind = ControlKind::Label,
     .name = names::kSolvedLabel,
     .rect = {223, 88, 0, 0},
     .font_px = 19,
     .colour = colour::kRed},
    {.kind = ControlKind::Label,
     .name = names::kErrorsCaption,
     .rect = {48, 136, 84, 24},
     .text = "Ошибок:",
     .font_px = 19,
     .colour = kWindowText,
     .style = kBold},
    {.kind = ControlKind::Label,
     .name = names::kErrorsLabel,
     .rect = {136, 137, 0, 0},
     .font_px = 16,
     .colour = colour::kRed,
     .style = kBold},
    {.kind = ControlKind::Label,
     .name = names::kMarkCaption,
     .rect = {48, 176, 91, 24},
     .text = "Оценка:",
     .font_px = 19,
     .colour = colour::kBlue,
     .style = kBold | kItalic},
    {.kind = ControlKind::Label,
     .name = names::kMarkLabel,
     .rect = {143, 178, 0, 0},
     .font_px = 19,
     .colour = colour::kRed,
     .style = kBold | kItalic},
    {.kind = ControlKind::Button,
     .name = names::kExitButton,
     .rect = {120, 216, 105, 33},
     .text = "Выход",
     .font_px = 19,
     .colour = colour::kRed,
     .picture = ":/pictures/door.svg",
     .modal_result = Window::kCancel},
};

// Each value stands right of its caption; a longer value never runs into anything.
constexpr std::array<std::pair<const char*, const char*>, 4> kLines{{
    {names::kTimeCaption, names::kTimeLabel},
    {names::kSolvedCaption, names::kSolvedLabel},
    {names::kErrorsCaption, names::kErrorsLabel},
    {names::kMarkCaption, names::kMarkLabel},
}};

}  // namespace

ResultWindow::ResultWindow(DrillState& state) : state_(state) {
  SetUpWindow(*this, kWindow);
  // The labels don't exist until this callback has run, so nothing in the constructor may touch
  // name_label_ or lines_.
  BuildLater([this] { Build(); });
}

void ResultWindow::Build() {
  const WindowControls controls = BuildControls(*this, kWindow, kControls);
  name_label_ = &controls.Get<QLabel>(names::kNameLabel);
  // The name is shown as typed, even when it looks like markup.
  name_label_->setTextFormat(Qt::PlainText);
  // Guards the loop below against a row added to kLines without room for it in lines_. It compares
  // only the counts; the order of the rows is not checked.
  static_assert(std::tuple_size_v<decltype(lines_)> == kLines.size());
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // The index is the link to OnActivated: i = 2 pairs kErrorsCaption with kErrorsLabel, so
    // lines_[2].value later receives ErrorCount. Reordering kLines means reordering the values
    // there too.
    lines_[i] = {&controls.Get<QLabel>(kLines[i].first), &controls.Get<QLabel>(kLines[i].second)};
  }
}

void ResultWindow::OnActivated() {
  const Mark mark = ComputeMark(state_);
  // The record keeps the error percentage of the drill just ended.
  if (mark.error_percent) {
    // Written only when the mark comes with a percentage; otherwise ErrorPercent keeps the value
    // it had before.
    state_.ErrorPercent = *mark.error_percent;
  }
  // The name stands outside lines_ because it has no caption; the other four follow the row order
  // of kLines: time, solved, errors, mark.
  const std::pair<QLabel*, QString> values[] = {
      {name_label_, state_.PupilName},
      {lines_[0].value, TimeToText(state_.ClockValue)},
      {lines_[1].value, QString::number(state_.SolvedCount)},
      {lines_[2].value, QString::number(state_.ErrorCount)},
      {lines_[3].value, mark.text},
  };
  for (const auto& [label, text] : values) {
    label->setText(text);
    // The value labels start with zero width in the table, so each is fitted after its text is
    // set.
    FitLabel(label);
  }
  // Comes after the loop, once every value has its new text and size.
  FlowLines();
}

// The texts are unchanged here, so only the positions of the values beside their captions are
// worked out again.
void ResultWindow::TableLayoutChanged() {
  FlowLines();
}

// Each value follows its caption, further right where the caption has grown.
void ResultWindow::FlowLines() {
  for (const Line& line : lines_) {
    // Caption first, value second: the order in which the pieces stand on the line.
    QWidget* const pieces[] = {line.caption, line.value};
    FlowLine(pieces);
  }
}

}  // namespace cifrolad
