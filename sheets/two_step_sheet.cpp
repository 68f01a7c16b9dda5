/*
 * Lays out four word problems of two steps each and draws their numbers so that each answer is a
 * whole, positive number. kSheet joins the piece tables with their panels and answer rows, and its
 * draw pointer is DrawInTurn, which calls DrawTwoStepProblem() for problems 0 to 3 in turn. Each
 * case there draws its parts first and computes the shown totals and the answer from them. The
 * shown values must follow the order of the Slot pieces in the matching table, which often differs
 * from the order of the draws.
 */
#include "sheets/two_step_sheet.h"

#include "sheets/answer_row.h"
#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = two_step_sheet_names;

// The letter "B " carries its trailing space.
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {5, 9}, .text = "В каждый из"},
    {.line = 1, .kind = Letter, .name = "Label43", .at = {113, 9}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label33", .at = {134, 9}, .text = "чайников входит"},
    {.line = 1, .kind = Letter, .name = names::kProblem1LetterB, .at = {273, 9}, .text = "B "},
    {.line = 2, .kind = Text, .name = "Label3", .at = {4, 29}, .text = "л воды. В бочке"},
    {.line = 2, .kind = Letter, .name = names::kProblem1LetterC, .at = {138, 28}, .text = "C"},
    {.line = 2, .kind = Text, .name = "Label34", .at = {157, 28}, .text = "л воды. Сколько"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem1WaterLeft,
     .at = {3, 49},
     .text = "воды останется в бочке, если из нее ",
     .wrap_width = 284},
    {.line = 4, .kind = Text, .name = "Label52", .at = {4, 67}, .text = "наполнить чайники доверху?"},
    {.line = 5, .kind = Letter, .name = "Label46", .at = {4, 88}, .text = "A="},
    {.line = 5, .kind = Slot, .name = names::kProblem1NumberA, .at = {26, 89}, .text = "1"},
    {.line = 5, .kind = Letter, .name = "Label47", .at = {55, 88}, .text = "B="},
    {.line = 5, .kind = Slot, .name = names::kProblem1NumberB, .at = {78, 88}, .text = "2"},
    {.line = 5, .kind = Letter, .name = names::kProblem1LegendC, .at = {105, 88}, .text = "C="},
    {.line = 5, .kind = Slot, .name = names::kProblem1NumberC, .at = {130, 88}, .text = "1"},
};

// This problem has no letters or legend: its numbers stand inside the sentence. The second can
// have two digits, and the words after it on the line then move right if the slot grows.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 9}, .text = "В каждой из"},
    {.line = 1, .kind = Slot, .name = names::kProblem2BigDolls, .at = {103, 9}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label16", .at = {134, 10}, .text = "больших матрешек"},
    {.line = 2, .kind = Text, .name = "Label11", .at = {1, 34}, .text = "разместилось по"},
    {.line = 2, .kind = Slot, .name = names::kProblem2SmallDollsEach, .at = {140, 33}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label17", .at = {168, 34}, .text = "маленьких."},
    {.line = 3, .kind = Text, .name = "Label12", .at = {7, 64}, .text = "Сколько всего матрешек в задаче?"},
};

// The slots read sparrows, wheat, barley, while the draw picks wheat first; the shown list follows
// the reading order.
const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = names::kProblem3Opening, .at = {5, 9}, .text = "Каждый из "},
    {.line = 1, .kind = Slot, .name = names::kProblem3Sparrows, .at = {101, 9}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label27", .at = {122, 9}, .text = "воробьев склевал по"},
    {.line = 2, .kind = Slot, .name = names::kProblem3WheatGrains, .at = {7, 34}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label22", .at = {30, 34}, .text = "пшеничных и"},
    {.line = 2, .kind = Slot, .name = names::kProblem3BarleyGrains, .at = {139, 34}, .text = "1"},
    {.line = 2, .kind = Text, .name = "Label28", .at = {173, 34}, .text = "ячменных зерен."},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem3Question,
     .at = {8, 60},
     .text = "Сколько зерен склевала стая? "},
};

// The fraction is the plain word "Четверть", not a slot, so it is tied to the factor 4 in the
// draw. The third line is a wrapping label whose minimum height of 40 takes it from 43 to 83, just
// above the last line at 85; if it needs more, that line moves down.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = names::kProblem4Opening, .at = {5, 3}, .text = "Юра вырастил "},
    {.line = 1, .kind = Letter, .name = "Label49", .at = {123, 3}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label40", .at = {141, 2}, .text = "цветов."},
    {.line = 1, .kind = Text, .name = "Label41", .at = {202, 2}, .text = "Четверть"},
    {.line = 2, .kind = Text, .name = "Label32", .at = {6, 23}, .text = "цветов он подарил учительнице,"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem4TheRest,
     .at = {5, 43},
     .text = "Остальные раздал по цветочку девочкам в классе. Сколько цветов ",
     .wrap_width = 278,
     .height = 40},
    {.line = 4, .kind = Text, .name = "Label51", .at = {5, 85}, .text = "досталось девочкам?"},
    {.line = 4, .kind = Letter, .name = names::kProblem4LegendA, .at = {187, 85}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem4NumberA, .at = {210, 85}, .text = "1"},
};

// The first two panels' prompt and box sit a pixel or two off the shared answer row.
ProblemData Nudged(ProblemData problem, QPoint prompt_at, QPoint box_at) {
  // The parameter is a copy, so only these two positions change and the rest of the record passes
  // through as given.
  problem.prompt_at = prompt_at;
  // moveTopLeft keeps the size of the box; setTopLeft would hold the bottom right corner in place
  // and resize it.
  problem.box.moveTopLeft(box_at);
  return problem;
}

// Only the prompts and boxes of problems 1 and 2 are nudged; problems 3 and 4 take the answer row
// as it comes. The rows of panels must not overlap: the upper ones end at 216 and 217, the lower
// ones run from 228 to 417, and the buttons start at 421.
const SheetData kSheet{
    .window = {.name = names::kWindow, .caption = "4 класс. Задачи в два действия", .size = {726, 491}},
    .command = sheet_command::kTwoStep,
    // Above the panels, which start 27 px down.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        Nudged(ProblemWithClearingAnswerRow({3, 27, 345, 189}, kProblem1, "Label6", names::kProblem1Correct,
                                            names::kProblem1Wrong),
               {9, 122}, {90, 115}),
        Nudged(ProblemWithClearingAnswerRow({356, 28, 345, 189}, kProblem2, "Label13",
                                            names::kProblem2Correct, names::kProblem2Wrong),
               {9, 120}, {89, 114}),
        ProblemWithClearingAnswerRow({4, 228, 345, 189}, kProblem3, "Label24", names::kProblem3Correct,
                                     names::kProblem3Wrong),
        ProblemWithClearingAnswerRow({356, 228, 345, 189}, kProblem4, "Label36", names::kProblem4Correct,
                                     names::kProblem4Wrong),
    }},
    .again_button = {171, 421, 113, 33},
    .exit_button = {403, 421, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawInTurn<&DrawTwoStepProblem>,
};

}  // namespace

// The initializer of kSheet calls ordinary functions, so the record may be filled only during
// program start. Its address is valid from the beginning, but its contents should be read only
// after static initialization.
const SheetData& TwoStepSheet() {
  return kSheet;
}

ProblemNumbers DrawTwoStepProblem(int problem) {
  // Each case first stores its draws in named locals, which fixes their order apart from the order
  // in which the values are shown.
  switch (problem) {
    case 0: {
      // Litres lie in 1 to 5, kettles in 3 to 14 and the water left in 4 to 49.
      const std::int32_t litres_per_kettle = DrawAbove(6, 0);
      const std::int32_t kettles = DrawAbove(15, 2);
      const std::int32_t water_left = DrawAbove(50, 3);
      // The barrel is built up from the answer, so the kettles can always be filled. With 5
      // kettles of 2 litres and 10 litres left, the problem shows 5, 2 and 20, and the pupil finds
      // 20 - 5 * 2 = 10.
      return {.shown = {kettles, litres_per_kettle, kettles * litres_per_kettle + water_left},
              .expected = water_left};
    }
    case 1: {
      // Big dolls lie in 3 to 9, small ones in 4 to 14.
      const std::int32_t big_dolls = DrawAbove(10, 2);
      const std::int32_t small_in_each = DrawAbove(15, 3);
      // The big dolls count too.
      return {.shown = {big_dolls, small_in_each}, .expected = (small_in_each + 1) * big_dolls};
    }
    case 2: {
      // Wheat lies in 4 to 14, sparrows and barley each in 3 to 9.
      const std::int32_t wheat = DrawAbove(15, 3);
      const std::int32_t sparrows = DrawAbove(10, 2);
      const std::int32_t barley = DrawAbove(10, 2);
      // With 4 sparrows, 5 wheat and 3 barley grains each, the answer is (3 + 5) * 4 = 32.
      return {.shown = {sparrows, wheat, barley}, .expected = (barley + wheat) * sparrows};
    }
    // Problem 3 of the zero-based count; any other index would land here too.
    default: {
      // The quarter, 4 to 14, is drawn instead of the total, so the total always divides by 4.
      const std::int32_t quarter = DrawAbove(15, 3);
      const std::int32_t grown = 4 * quarter;
      // A quarter of 5 shows 20 flowers and expects 20 - 5 = 15.
      return {.shown = {grown}, .expected = grown - quarter};
    }
  }
}

}  // namespace cifrolad
