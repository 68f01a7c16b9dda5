// A problem sheet as data. Every sheet is the same window (ProblemSheet, problem_sheet.h) made from one
// SheetData record: where its texts, letters, legends and number slots stand, how its answer rows look,
// and a draw function that picks fresh numbers with the sheet's own conditions and order.
//
// Texts shared by every sheet ("Ответ:", the verdicts, the instruction, the button captions) belong to
// ProblemSheet; a sheet names those controls and places them.
#pragma once

#include "common/look/ui_defaults.h"
#include "common/table/window_data.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <span>
#include <variant>

namespace cifrolad {

inline constexpr int kProblemCount = 4;
// The most number slots one problem shows.
inline constexpr int kMaxSlots = 4;

enum class PieceKind {
  Text,    // black words of the problem
  Letter,  // blue: a letter standing for a number ("A", "B.", "A,") or a legend caption ("A=")
  Slot,    // blue: shows one of the problem's numbers, rewritten by every draw
};

// One label of a problem's text. A problem's pieces are listed in reading order; pieces with the same
// line number form one line, left to right. Where a piece grows (a slot holding a longer number), the
// pieces after it on its line move right, and where a line is taller than the gap to the next one, the
// lines below move down.
struct Piece {
  int line = 1;
  PieceKind kind = PieceKind::Text;
  const char* name = "";
  QPoint at;              // left, top inside the problem's panel
  const char* text = "";  // a slot's text is a placeholder until the first draw
  int wrap_width = 0;     // nonzero: a word-wrapping label of this width
  int height = 0;         // at least this tall; a word-wrapping label grows as its lines need
};

// A label right of the answer box, e.g. the unit of the answer.
struct UnitLabel {
  const char* name = nullptr;  // null: none
  const char* text = "";
  QPoint at;
};

enum class WrongAnswer {
  Leave,  // the typed text and the focus stay; the pupil may correct it and press Enter again
  Clear,  // the box is emptied and gets the focus back
};

struct ProblemData {
  QRect panel;  // Panel1..Panel4 in the window's client area
  std::span<const Piece> text;
  // The answer row: the "Ответ:" label, the answer box Edit1..Edit4 and an optional unit label.
  const char* prompt = "";
  QPoint prompt_at;
  QRect box;
  UnitLabel unit = {};
  // The verdicts "Ответ верный" and "Ответ неверный", hidden until an answer is checked.
  const char* correct = "";
  QPoint correct_at;
  const char* wrong = "";
  QPoint wrong_at;
  WrongAnswer on_wrong = WrongAnswer::Leave;
};

// Where the focus goes after a right answer to the last problem; problems 1 to 3 pass it to the next box.
enum class LastFocus {
  AgainButton,  // "Еще раз", so a further Enter sets up fresh problems
  OwnBox,       // stays in Edit4, so a further Enter checks problem 4 again
};

// An expected answer: an integer compared with the typed one, or a real quotient that the typed integer,
// as a real, must equal exactly.
using Answer = std::variant<std::int32_t, double>;

// What one problem shows and expects after a draw.
struct ProblemNumbers {
  std::array<std::int32_t, kMaxSlots> shown{};  // for the problem's slot pieces, in reading order
  Answer expected = 0;
};

using SheetNumbers = std::array<ProblemNumbers, kProblemCount>;

// Draws every number of the sheet in the sheet's own order and derives what each problem shows and
// expects. The window then writes all slots, hides all verdicts and empties all boxes.
using DrawProblems = SheetNumbers (*)();

struct SheetData {
  WindowData window;         // name (Form6..Form14), caption, outer size
  const char* command = "";  // the main menu item that opens the sheet
  const char* instruction = "";
  QPoint instruction_at;
  std::array<ProblemData, kProblemCount> problems;
  QRect again_button;  // BitBtn1 "Еще раз"
  unsigned again_style = kRegular;
  QRect exit_button;  // BitBtn2 "Выход"
  unsigned exit_style = kRegular;
  // The keyboard order by control name; a panel stands for the answer box inside it. Empty: Edit1 to
  // Edit4, then "Еще раз" and "Выход".
  std::span<const char* const> tab_order = {};
  LastFocus last_focus = LastFocus::AgainButton;
  DrawProblems draw = nullptr;
};

}  // namespace cifrolad
