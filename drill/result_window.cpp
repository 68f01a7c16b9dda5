#include "drill/result_window.h"

#include "common/number_text.h"
#include "common/table_layout.h"
#include "common/ui_defaults.h"
#include "common/window_builder.h"
#include "drill/drill_logic.h"

#include <QLabel>

#include <array>
#include <utility>

namespace cifrolad {
namespace {

const WindowData kWindow{
    .name = "Form5",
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
     .name = "Label8",
     .rect = {24, 8, 0, 0},
     .font_px = 19,
     .colour = colour::kTeal,
     .style = kBold | kItalic},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .rect = {45, 40, 181, 24},
     .text = "За истекшее время:",
     .font_px = 19,
     .colour = kWindowText},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .rect = {248, 40, 0, 0},
     .font_px = 19,
     .colour = colour::kRed},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .rect = {48, 88, 170, 24},
     .text = "Решено примеров:",
     .font_px = 19,
     .colour = kWindowText},
    {.kind = ControlKind::Label,
     .name = "Label4",
     .rect = {223, 88, 0, 0},
     .font_px = 19,
     .colour = colour::kRed},
    {.kind = ControlKind::Label,
     .name = "Label6",
     .rect = {48, 136, 84, 24},
     .text = "Ошибок:",
     .font_px = 19,
     .colour = kWindowText,
     .style = kBold},
    {.kind = ControlKind::Label,
     .name = "Label7",
     .rect = {136, 137, 0, 0},
     .font_px = 16,
     .colour = colour::kRed,
     .style = kBold},
    {.kind = ControlKind::Label,
     .name = "Label9",
     .rect = {48, 176, 91, 24},
     .text = "Оценка:",
     .font_px = 19,
     .colour = colour::kBlue,
     .style = kBold | kItalic},
    {.kind = ControlKind::Label,
     .name = "Label10",
     .rect = {143, 178, 0, 0},
     .font_px = 19,
     .colour = colour::kRed,
     .style = kBold | kItalic},
    {.kind = ControlKind::Button,
     .name = "BitBtn1",
     .rect = {120, 216, 105, 33},
     .text = "Выход",
     .font_px = 19,
     .colour = colour::kRed,
     .picture = ":/pictures/door.svg",
     .modal_result = Window::kCancel},
};

// Each value stands right of its caption; a longer value never runs into anything.
constexpr std::array<std::pair<const char*, const char*>, 4> kLines{{
    {"Label1", "Label2"},
    {"Label3", "Label4"},
    {"Label6", "Label7"},
    {"Label9", "Label10"},
}};

}  // namespace

ResultWindow::ResultWindow(DrillState& state, Window& pupil_name_window)
    : state_(state), pupil_name_window_(pupil_name_window) {
  BuildWindow(*this, kWindow, kControls);
  // The name is shown as typed, even when it looks like markup.
  findChild<QLabel*>(QStringLiteral("Label8"))->setTextFormat(Qt::PlainText);
}

void ResultWindow::FormActivate() {
  const Mark mark = ComputeMark(state_);
  // The record keeps the error percentage of the drill just ended.
  if (mark.error_percent) {
    state_.ErrorPercent = *mark.error_percent;
  }
  const std::pair<const char*, QString> values[] = {
      {"Label8", state_.PupilName},
      {"Label2", TimeToText(state_.ClockValue)},
      {"Label4", QString::number(state_.SolvedCount)},
      {"Label7", QString::number(state_.ErrorCount)},
      {"Label10", mark.text},
  };
  for (const auto& [name, text] : values) {
    auto* label = findChild<QLabel*>(QString::fromUtf8(name));
    label->setText(text);
    FitLabel(label);
  }
  FlowLines();
}

void ResultWindow::TableLayoutChanged() {
  FlowLines();
}

// Each value follows its caption, further right where the caption has grown.
void ResultWindow::FlowLines() {
  for (const auto& [caption, value] : kLines) {
    QWidget* const line[] = {findChild<QLabel*>(QString::fromUtf8(caption)),
                             findChild<QLabel*>(QString::fromUtf8(value))};
    FlowLine(line);
  }
}

// "Выход" closes the window through its modal result and so arrives here as well.
void ResultWindow::FormClose() {
  pupil_name_window_.ShowAgain();
}

}  // namespace cifrolad
