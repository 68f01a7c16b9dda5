/*
 * Describes the grade 2 perimeter sheet as constant data and draws its numbers. ProblemSheet
 * builds its window from kSheet, making one label for each piece of the four problem arrays, and
 * calls DrawPerimeterProblems through the draw field when it needs fresh numbers. The two halves
 * meet in the order of the Slot pieces: a problem's first slot shows the first entry of shown, its
 * second slot the second. Adding, removing or swapping a slot therefore means changing the draw
 * function with it.
 */
#include "sheets/perimeter_sheet.h"

#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = perimeter_sheet_names;

// The units ("м,", "м ?", "дм ?") are part of the black text; only the side lengths are blue.
const Piece kProblem1[] = {
    {.line = 1,
     .kind = Text,
     .name = "Label1",
     .at = {5, 9},
     .text = "Какова длина оградки на школьной клумбе,"},
    {.line = 2, .kind = Text, .name = "Label3", .at = {6, 30}, .text = "если длина клумбы"},
    {.line = 2, .kind = Slot, .name = names::kProblem1Length, .at = {158, 30}, .text = "1"},
    {.line = 2, .kind = Text, .name = "Label33", .at = {180, 29}, .text = "м,"},
    {.line = 2, .kind = Text, .name = "Label5", .at = {196, 29}, .text = "а ширина"},
    {.line = 2, .kind = Slot, .name = names::kProblem1Width, .at = {282, 29}, .text = "2"},
    {.line = 2, .kind = Text, .name = names::kProblem1MetresQuestion, .at = {308, 28}, .text = "м ?"},
};

// Pieces of one line must follow each other, since FindProblem starts a new row whenever the line
// differs from that of the piece before. Here the rows get one, one and three pieces.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {7, 6}, .text = "Во дворе поставили новую квадратную"},
    {.line = 2,
     .kind = Text,
     .name = "Label13",
     .at = {8, 28},
     .text = "песочницу. Какова длина ее бордюра,"},
    {.line = 3, .kind = Text, .name = "Label11", .at = {8, 48}, .text = "если одна сторона песочницы"},
    {.line = 3, .kind = Slot, .name = names::kProblem2Side, .at = {242, 49}, .text = "1"},
    {.line = 3, .kind = Text, .name = "Label12", .at = {265, 48}, .text = "м ?"},
};

// Two spaces after each "м" of line 2 and after "метров" in the wrapping text.
const Piece kProblem3[] = {
    {.line = 1,
     .kind = Text,
     .name = "Label17",
     .at = {4, 7},
     .text = "По потолку прямоугольной комнаты длиной"},
    {.line = 2, .kind = Slot, .name = names::kProblem3Length, .at = {5, 30}, .text = "1"},
    {.line = 2, .kind = Text, .name = names::kProblem3MetresAndWidth, .at = {29, 30}, .text = "м  и шириной"},
    {.line = 2, .kind = Slot, .name = names::kProblem3Width, .at = {139, 29}, .text = "2"},
    {.line = 2, .kind = Text, .name = names::kProblem3MetresNeeded, .at = {171, 30}, .text = "м  необходимо"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem3Question,
     .at = {7, 50},
     .text = "закрепить плинтус. Сколько метров  плинтуса надо купить?",
     .wrap_width = 284,
     .height = 40},
};

const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label25", .at = {8, 8}, .text = "Бабушка решила обшить бахромой"},
    {.line = 2,
     .kind = Text,
     .name = "Label27",
     .at = {8, 32},
     .text = "квадратную скатерть. Сколько дециметров"},
    {.line = 3,
     .kind = Text,
     .name = "Label29",
     .at = {8, 56},
     .text = "бахромы нужно, если длина одной стороны"},
    {.line = 4, .kind = Slot, .name = names::kProblem4Side, .at = {11, 79}, .text = "1"},
    {.line = 4, .kind = Text, .name = names::kProblem4DecimetresQuestion, .at = {36, 79}, .text = "дм ?"},
};

// Width and height shared by the four answer boxes; each problem adds its own top left corner.
constexpr QSize kBox{121, 32};

// The panels are placed in the window, but everything inside a problem is placed relative to its
// panel. Problem 2's box at (91, 89) in the panel at (356, 35) thus stands at (447, 124) in the
// window.
const SheetData kSheet{
    .window = {.name = names::kWindow,
               .caption = "2 класс. Задачи на нахождение периметра",
               .size = {737, 466}},
    .command = sheet_command::kPerimeter,
    .instruction = names::kInstruction,
    .instruction_at = {8, 8},
    .problems = {{
        {.panel = {4, 36, 345, 156},
         .text = kProblem1,
         .prompt = "Label6",
         .prompt_at = {9, 97},
         .box = {{89, 89}, kBox},
         .correct = names::kProblem1Correct,
         .correct_at = {9, 126},
         .wrong = names::kProblem1Wrong,
         .wrong_at = {161, 126}},
        {.panel = {356, 35, 353, 157},
         .text = kProblem2,
         .prompt = "Label14",
         .prompt_at = {11, 97},
         .box = {{91, 89}, kBox},
         .correct = names::kProblem2Correct,
         .correct_at = {9, 127},
         .wrong = names::kProblem2Wrong,
         .wrong_at = {161, 127}},
        {.panel = {4, 199, 345, 185},
         .text = kProblem3,
         .prompt = "Label22",
         .prompt_at = {10, 120},
         .box = {{90, 112}, kBox},
         .correct = names::kProblem3Correct,
         .correct_at = {7, 145},
         .wrong = names::kProblem3Wrong,
         .wrong_at = {159, 145}},
        {.panel = {356, 199, 353, 185},
         .text = kProblem4,
         .prompt = "Label30",
         .prompt_at = {12, 118},
         .box = {{92, 110}, kBox},
         .correct = names::kProblem4Correct,
         .correct_at = {8, 147},
         .wrong = names::kProblem4Wrong,
         .wrong_at = {160, 147}},
    }},
    .again_button = {172, 399, 113, 33},
    .exit_button = {404, 399, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawPerimeterProblems,
};

}  // namespace

// Hands out a reference to the one table, which lives as long as the program; ProblemSheet keeps
// that reference and makes no copy.
const SheetData& PerimeterSheet() {
  return kSheet;
}

// Separate statements keep the order of the draws independent of the order in which the problems
// are filled in below.
SheetNumbers DrawPerimeterProblems() {
  // The draw order interleaves the problems: the first side of each, then the widths of the rectangles.
  const std::int32_t length1 = DrawAbove(10, 0);
  const std::int32_t side2 = DrawAbove(10, 0);
  const std::int32_t length3 = DrawAbove(10, 0);
  const std::int32_t side4 = DrawAbove(10, 0);
  const std::int32_t width1 = DrawAbove(10, 0);
  const std::int32_t width3 = DrawAbove(10, 0);
  SheetNumbers numbers{};
  // The length comes first because its slot does in kProblem1. Sides 7 and 3 expect 2 * (7 + 3) =
  // 20; the largest answer is 2 * (9 + 9) = 36.
  numbers[0] = {.shown = {length1, width1}, .expected = 2 * (length1 + width1)};
  // One slot in the text, so one number shown: a side of 6 expects 24.
  numbers[1] = {.shown = {side2}, .expected = 4 * side2};
  numbers[2] = {.shown = {length3, width3}, .expected = 2 * (length3 + width3)};
  numbers[3] = {.shown = {side4}, .expected = 4 * side4};
  return numbers;
}

}  // namespace cifrolad
