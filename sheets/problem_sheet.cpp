/*
 * Turns a sheet's table into a window and runs its four problems. SheetControls lists the
 * controls, Build creates them, and FindProblem gathers each problem's widgets into a Problem,
 * which the later steps use instead of names. NewProblems stores a draw in numbers_; ShowProblem
 * writes it into the slot labels, lays the rows out again and refreshes the text for screen
 * readers. An Enter key travels from eventFilter through OnAnswerKey to CheckAnswer, which
 * compares the box with the same numbers_, so what is shown and what is expected change together.
 */
#include "sheets/problem_sheet.h"

#include "common/look/empty_box.h"
#include "common/look/table_layout.h"
#include "common/table/window_builder.h"
#include "common/window/message_box.h"
#include "core/number_text.h"
#include "core/random.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>

namespace cifrolad {
namespace {

// What every sheet says the same way.
constexpr char kInstruction[] = "Введите ответ и нажмите клавишу ENTER";
constexpr char kPrompt[] = "Ответ:";
constexpr char kCorrect[] = "Ответ верный";
constexpr char kWrong[] = "Ответ неверный";
constexpr char kAgain[] = "Еще раз";
constexpr char kExit[] = "Выход";

namespace names = problem_sheet_names;

// The problem's own text is set in the smaller size; the instruction, prompts, boxes, units,
// verdicts and buttons use the larger.
constexpr int kTextPx = 16;
constexpr int kLargePx = 19;
const QColor kBlack{0, 0, 0};

// Slots and letters are both blue, so the pupil sees which parts of the text are given values. A
// wrap_width of 0 means a single line without wrapping.
ControlData PieceControl(const Piece& piece, const char* panel) {
  return {.kind = ControlKind::Label,
          .name = piece.name,
          .rect = {piece.at.x(), piece.at.y(), piece.wrap_width, piece.height},
          .text = piece.text,
          .font_px = kTextPx,
          .colour = piece.kind == PieceKind::Text ? kBlack : colour::kBlue,
          .parent = panel,
          .word_wrap = piece.wrap_width > 0};
}

ControlData LabelAt(const char* name, QPoint at, const char* text, const QColor& colour, const char* panel,
                    bool visible = true) {
  return {.kind = ControlKind::Label,
          .name = name,
          .rect = {at.x(), at.y(), 0, 0},
          .text = text,
          .font_px = kLargePx,
          .colour = colour,
          .parent = panel,
          .visible = visible};
}

// The window's table in creation order, which is also the default keyboard order: each panel with its
// problem (text, answer row, verdicts), then the two buttons.
std::vector<ControlData> SheetControls(const SheetData& data) {
  std::vector<ControlData> controls;
  controls.push_back(LabelAt(data.instruction, data.instruction_at, kInstruction, colour::kRed, nullptr));
  for (int i = 0; i < kProblemCount; ++i) {
    const ProblemData& problem = data.problems[i];
    const char* panel = names::kPanels[i];
    controls.push_back({.kind = ControlKind::Panel, .name = panel, .rect = problem.panel});
    for (const Piece& piece : problem.text) {
      controls.push_back(PieceControl(piece, panel));
    }
    controls.push_back(LabelAt(problem.prompt, problem.prompt_at, kPrompt, colour::kBlue, panel));
    controls.push_back({.kind = ControlKind::Edit,
                        .name = names::kAnswerBoxes[i],
                        .rect = problem.box,
                        .font_px = kLargePx,
                        .parent = panel});
    // The unit after the box is optional; a null name means that the sheet has none, and
    // FindProblem makes the same test before looking it up.
    if (problem.unit.name != nullptr) {
      controls.push_back(LabelAt(problem.unit.name, problem.unit.at, problem.unit.text, kBlack, panel));
    }
    // The verdicts are hidden until an answer is checked, and announced when they appear.
    for (auto [name, at, text, colour] :
         {std::tuple{problem.correct, problem.correct_at, kCorrect, colour::kTeal},
          std::tuple{problem.wrong, problem.wrong_at, kWrong, colour::kRed}}) {
      ControlData verdict = LabelAt(name, at, text, colour, panel, false);
      verdict.announced = true;
      controls.push_back(verdict);
    }
  }
  controls.push_back({.kind = ControlKind::Button,
                      .name = names::kAgainButton,
                      .rect = data.again_button,
                      .text = kAgain,
                      .font_px = kLargePx,
                      .colour = colour::kTeal,
                      .style = data.again_style,
                      .picture = ":/pictures/again.svg"});
  // The exit button gets no click handler in Build; what it carries instead is the modal result
  // kCancel.
  controls.push_back({.kind = ControlKind::Button,
                      .name = names::kExitButton,
                      .rect = data.exit_button,
                      .text = kExit,
                      .font_px = kLargePx,
                      .colour = colour::kTeal,
                      .style = data.exit_style,
                      .picture = ":/pictures/door.svg",
                      .modal_result = Window::kCancel});
  return controls;
}

// The letter a letter piece stands for: "A" of "A", "B." or "A=".
QString LetterOf(const Piece& piece) {
  const QString text = QString::fromUtf8(piece.text);
  qsizetype end = 0;
  // Stops at the first character that is not a letter, so a text that starts with a digit or a
  // sign gives an empty string.
  while (end < text.size() && text[end].isLetter()) {
    ++end;
  }
  return text.left(end);
}

// The trailing "=" tells the legend "A=" from the letter "A" or "B." inside the question, which is
// to be replaced by its number.
bool IsLegendCaption(const Piece& piece) {
  return piece.kind == PieceKind::Letter && QString::fromUtf8(piece.text).trimmed().endsWith(u'=');
}

// A problem as one text, the way the pupil reads it: the pieces in reading order, each letter of the
// text replaced by the number its legend ("A=" and the number after it) gives, the legends themselves
// left out, and a word broken over two lines joined again. `labels` show the pieces, one for each.
QString ProblemText(std::span<const Piece> pieces, std::span<QLabel* const> labels) {
  std::map<QString, QString> legend;
  // Numbers are read from the labels, since a slot's text in the table is no drawn number.
  // Comparing i + 1 with the size also keeps an empty span from wrapping below zero.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (IsLegendCaption(pieces[i]) && pieces[i + 1].kind == PieceKind::Slot) {
      legend[LetterOf(pieces[i])] = labels[i + 1]->text();
    }
  }
  std::set<QString> used;
  QString text;
  int line = pieces.empty() ? 0 : pieces.front().line;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    QString words = labels[i]->text().trimmed();
    if (IsLegendCaption(piece) && legend.contains(LetterOf(piece))) {
      ++i;  // the legend's number goes with it
      continue;
    }
    if (piece.kind == PieceKind::Letter) {
      const QString letter = LetterOf(piece);
      if (const auto number = legend.find(letter); number != legend.end()) {
        // Keeps what follows the letter: with B standing for 12, "B." becomes "12.".
        words = number->second + words.mid(letter.size());
        used.insert(letter);
      }
    }
    // Must come before words.front() below, which needs at least one character.
    if (words.isEmpty()) {
      continue;
    }
    // A hyphen counts as a word break only where the line changes: "вре-" and "мени" on the next
    // line become "времени", while a hyphen within a line stays.
    const bool broken_word = piece.line != line && text.endsWith(u'-');
    if (broken_word) {
      text.chop(1);
    } else if (!text.isEmpty() && !QStringLiteral(",.:;?!)").contains(words.front())) {
      text += u' ';
    }
    text += words;
    line = piece.line;
  }
  // A legend whose letter the text never uses still tells a number.
  for (const auto& [letter, number] : legend) {
    if (!used.contains(letter)) {
      text += QStringLiteral(" %1=%2").arg(letter, number);
    }
  }
  // Also shrinks the double spaces some pieces contain to single ones.
  return text.simplified();
}

bool IsRight(std::int32_t typed, const Answer& expected) {
  if (const auto* real = std::get_if<double>(&expected)) {
    // Every 32-bit integer fits a double exactly, so no tolerance is needed; an expected 2.5
    // matches no whole number.
    return static_cast<double>(typed) == *real;
  }
  return typed == std::get<std::int32_t>(expected);
}

}  // namespace

// The data is kept by reference and must outlive the window. Build runs later, and until then the
// pointers in problems_ are null, which is why ShowNumbers calls EnsureBuilt first.
ProblemSheet::ProblemSheet(const SheetData& data) : data_(data) {
  SetUpWindow(*this, data.window);
  BuildLater([this] { Build(); });
}

// The order matters: FindProblem looks up controls that must already exist, and both ApplyTabOrder
// and LayOutProblem work on the problems it has filled in.
void ProblemSheet::Build() {
  controls_ = BuildControls(*this, data_.window, SheetControls(data_));
  for (int i = 0; i < kProblemCount; ++i) {
    problems_[i] = FindProblem(i);
    problems_[i].box->installEventFilter(this);
  }
  again_button_ = &controls_.Get<QPushButton>(names::kAgainButton);
  connect(again_button_, &QPushButton::clicked, this, &ProblemSheet::OnAgain);
  ApplyTabOrder();
  for (int i = 0; i < kProblemCount; ++i) {
    LayOutProblem(i);
  }
}

ProblemSheet::~ProblemSheet() = default;

ProblemSheet::Problem ProblemSheet::FindProblem(int problem) {
  const ProblemData& problem_data = data_.problems[problem];
  Problem found;
  found.panel = &controls_.Get<QWidget>(names::kPanels[problem]);
  found.box = &controls_.Get<QLineEdit>(names::kAnswerBoxes[problem]);
  found.correct = &controls_.Get<QLabel>(problem_data.correct);
  found.wrong = &controls_.Get<QLabel>(problem_data.wrong);
  const auto placed = [this](const char* name) { return &controls_.Get<QWidget>(name); };
  int line = INT_MIN;
  for (const Piece& piece : problem_data.text) {
    if (found.rows.empty() || piece.line != line) {
      found.rows.emplace_back();
      line = piece.line;
    }
    auto* label = &controls_.Get<QLabel>(piece.name);
    found.text_labels.push_back(label);
    found.rows.back().push_back(label);
    if (piece.kind == PieceKind::Slot) {
      found.slot_labels.push_back(label);
    }
  }
  // ShowProblem uses the slot's index to read shown, so a problem may not have more slots than
  // kMaxSlots.
  Q_ASSERT(found.slot_labels.size() <= kMaxSlots);

  auto* prompt = &controls_.Get<QLabel>(problem_data.prompt);
  // A screen reader names the box by its prompt.
  prompt->setBuddy(found.box);
  // Prompt, box and unit form one row, so they move down together when the text above grows.
  found.rows.push_back({placed(problem_data.prompt), placed(names::kAnswerBoxes[problem])});
  if (problem_data.unit.name != nullptr) {
    found.rows.back().push_back(placed(problem_data.unit.name));
  }
  found.rows.push_back({placed(problem_data.correct), placed(problem_data.wrong)});
  return found;
}

void ProblemSheet::ApplyTabOrder() {
  std::vector<QWidget*> order;
  for (const char* name : data_.tab_order) {
    const auto panel = std::find_if(problems_.begin(), problems_.end(), [name](const Problem& problem) {
      return problem.panel->objectName() == QString::fromUtf8(name);
    });
    // A panel's name in tab_order stands for its answer box; another name is taken as the control
    // itself. An empty list leaves the creation order in force.
    order.push_back(panel != problems_.end() ? panel->box : &controls_.Get<QWidget>(name));
  }
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

void ProblemSheet::LayOutProblem(int problem) {
  // Each row keeps its table positions where they leave room; a row that has grown pushes the pieces after
  // it to the right, and the rows below it down.
  int bottom = 0;
  for (const std::vector<QWidget*>& row : problems_[problem].rows) {
    int top = INT_MAX;
    for (const QWidget* piece : row) {
      top = std::min(top, TableRect(*piece).top());
    }
    FlowLine(row);
    // If the row above ends at 40 and this one starts at 30 in the table, it moves down by 10.
    // With room to spare the shift is 0, never negative. Starting from the table position each
    // time keeps repeated layouts from adding up.
    const int shift = std::max(0, bottom - top);
    for (QWidget* piece : row) {
      piece->move(piece->x(), TableRect(*piece).top() + shift);
      // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
      // first free one.
      bottom = std::max(bottom, piece->geometry().bottom() + 1);
    }
  }
}

// Before Build the problems have no rows, and this then moves nothing.
void ProblemSheet::TableLayoutChanged() {
  for (int i = 0; i < kProblemCount; ++i) {
    LayOutProblem(i);
  }
}

void ProblemSheet::ShowProblem(int problem) {
  const Problem& controls = problems_[problem];
  for (std::size_t s = 0; s < controls.slot_labels.size(); ++s) {
    controls.slot_labels[s]->setText(QString::number(numbers_[problem].shown[s]));
    FitLabel(controls.slot_labels[s]);
  }
  // Comes after the slots have been refitted, because their new widths decide where the rest of
  // the row goes.
  LayOutProblem(problem);
  // A screen reader reads the problem, with this draw's numbers, when the pupil reaches its box.
  controls.box->setAccessibleDescription(ProblemText(data_.problems[problem].text, controls.text_labels));
}

void ProblemSheet::ShowNumbers(const SheetNumbers& numbers) {
  EnsureBuilt();
  numbers_ = numbers;
  for (int i = 0; i < kProblemCount; ++i) {
    ShowProblem(i);
  }
}

void ProblemSheet::HideVerdicts(int problem) {
  problems_[problem].correct->hide();
  problems_[problem].wrong->hide();
}

void ProblemSheet::NewProblems() {
  Reseed();
  // Drawn after Reseed and stored before the loop, since ShowProblem reads numbers_.
  numbers_ = data_.draw();
  for (int i = 0; i < kProblemCount; ++i) {
    ShowProblem(i);
    HideVerdicts(i);
    EmptyBox(problems_[i].box);
  }
  FocusControl(problems_[0].box);
}

void ProblemSheet::OnActivated() {
  NewProblems();
}

void ProblemSheet::OnAgain() {
  NewProblems();
}

bool ProblemSheet::eventFilter(QObject* watched, QEvent* event) {
  // Testing the type first makes the cast to QKeyEvent below valid.
  if (event->type() == QEvent::KeyPress) {
    for (int i = 0; i < kProblemCount; ++i) {
      if (watched == problems_[i].box) {
        return OnAnswerKey(i, static_cast<QKeyEvent*>(event)->key());
      }
    }
  }
  return Window::eventFilter(watched, event);
}

bool ProblemSheet::OnAnswerKey(int problem, int key) {
  // Key_Return is the main key and Key_Enter the one on the keypad. Returning false passes other
  // keys on to the box; true after a check stops the event there.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) {
    return false;
  }
  CheckAnswer(problem);
  return true;
}

void ProblemSheet::CheckAnswer(int problem) {
  const Problem& controls = problems_[problem];
  const std::optional<std::int32_t> typed = TextToInteger(controls.box->text());
  // Text that is not a whole number is not marked: the message appears, the box is emptied and
  // focused, and the verdicts stay as they were.
  if (!typed) {
    ShowMessage(this, QString::fromUtf8(kNotANumber));
    EmptyBox(controls.box);
    FocusControl(controls.box);
    return;
  }
  if (IsRight(*typed, numbers_[problem].expected)) {
    // The opposite verdict is hidden first, so the two are not shown together when a pupil
    // corrects an answer.
    controls.wrong->hide();
    controls.correct->show();
    QWidget* target = nullptr;
    // A right answer leads on to the next box; after the fourth problem the sheet's last_focus
    // decides.
    if (problem + 1 < kProblemCount) {
      target = problems_[problem + 1].box;
    } else {
      target =
          data_.last_focus == LastFocus::AgainButton ? static_cast<QWidget*>(again_button_) : controls.box;
    }
    FocusControl(target);
    return;
  }
  controls.correct->hide();
  controls.wrong->show();
  // Without Clear the wrong answer stays in the box, where the pupil can edit it.
  if (data_.problems[problem].on_wrong == WrongAnswer::Clear) {
    EmptyBox(controls.box);
    FocusControl(controls.box);
  }
}

}  // namespace cifrolad
