/*
 * Describes a sheet of four addition word problems as constant tables and supplies the function
 * that draws its numbers. Each problem's text is an array of placed pieces; kSheet joins these
 * arrays with panels, answer boxes, verdicts and buttons, and AdditionSheet hands the whole out by
 * reference. The table also carries a pointer to DrawAdditionProblems, so whoever holds the sheet
 * can get new numbers without knowing which sheet it is. The drawing code never touches the
 * tables: it returns a separate set of numbers with the expected sums.
 */
#include "sheets/addition_sheet.h"

#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = addition_sheet_names;

const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {8, 8}, .text = "На дереве жили"},
    {.line = 1, .kind = Letter, .name = "Label38", .at = {141, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label3", .at = {164, 8}, .text = "мартышек."},
    {.line = 1, .kind = Text, .name = "Label57", .at = {252, 5}, .text = "К ним"},
    {.line = 2, .kind = Text, .name = "Label4", .at = {9, 25}, .text = "взобралось еще"},
    {.line = 2, .kind = Letter, .name = "Label39", .at = {144, 25}, .text = "B."},
    {.line = 2, .kind = Text, .name = "Label56", .at = {164, 25}, .text = "Сколько мартышек"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem1QuestionEnd,
     .at = {7, 43},
     .text = " стало на дереве?"},
    {.line = 3, .kind = Letter, .name = "Label40", .at = {155, 43}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem1NumberA, .at = {183, 43}, .text = "1"},
    {.line = 3, .kind = Letter, .name = names::kProblem1LegendB, .at = {205, 43}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem1NumberB, .at = {232, 43}, .text = "2"},
};

// "Сколько  слоников " has two spaces inside and one at the end.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label10", .at = {17, 7}, .text = "У Кати было"},
    {.line = 1, .kind = Letter, .name = "Label42", .at = {121, 7}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label12", .at = {142, 8}, .text = "слоников, а у Леры"},
    {.line = 1, .kind = Letter, .name = "Label43", .at = {294, 8}, .text = "B."},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem2QuestionStart,
     .at = {10, 30},
     .text = "Сколько  слоников "},
    {.line = 2, .kind = Text, .name = "Label16", .at = {157, 30}, .text = "у обеих девочек?"},
    {.line = 3, .kind = Letter, .name = "Label44", .at = {13, 52}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem2NumberA, .at = {37, 52}, .text = "1"},
    {.line = 3, .kind = Letter, .name = "Label45", .at = {77, 52}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem2NumberB, .at = {100, 52}, .text = "2"},
};

// The only text here with four lines: the question has a line of its own with a wrap width, which
// moves the legend down to y 79. The prompt and box of this problem in kSheet therefore start
// lower than in the first two, at y 105 and 103.
const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = names::kProblem3Opening, .at = {9, 8}, .text = "В магазине продавали "},
    {.line = 1, .kind = Letter, .name = "Label48", .at = {192, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label46", .at = {216, 8}, .text = "простых"},
    {.line = 2, .kind = Text, .name = "Label22", .at = {9, 30}, .text = "телефонов и "},
    {.line = 2, .kind = Letter, .name = "Label49", .at = {120, 30}, .text = "B"},
    {.line = 2, .kind = Text, .name = "Label24", .at = {137, 30}, .text = "сотовых."},
    {.line = 2, .kind = Text, .name = "Label47", .at = {208, 30}, .text = "Сколько"},
    {.line = 3,
     .kind = Text,
     .name = "Label25",
     .at = {11, 55},
     .text = "телефонов продавали в магазине?",
     .wrap_width = 273},
    {.line = 4, .kind = Letter, .name = "Label50", .at = {18, 79}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberA, .at = {41, 79}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label51", .at = {90, 79}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberB, .at = {114, 79}, .text = "2"},
};

// Punctuation that follows a letter belongs to the letter's piece, as in "A," and "B.", so no
// separate piece has to be fitted after it.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label29", .at = {12, 9}, .text = "Девочек в классе было"},
    {.line = 1, .kind = Letter, .name = names::kProblem4LetterA, .at = {193, 8}, .text = "A,"},
    {.line = 1, .kind = Text, .name = "Label31", .at = {213, 8}, .text = "а мальчиков"},
    {.line = 1, .kind = Letter, .name = names::kProblem4LetterB, .at = {315, 8}, .text = "B."},
    {.line = 2, .kind = Text, .name = "Label33", .at = {19, 30}, .text = "Сколько детей было в классе?"},
    {.line = 3, .kind = Letter, .name = "Label54", .at = {28, 60}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem4NumberA, .at = {53, 60}, .text = "1"},
    {.line = 3, .kind = Letter, .name = "Label55", .at = {106, 59}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem4NumberB, .at = {130, 60}, .text = "2"},
};

// One size for all four answer boxes. Its height has to fit between a box's top and the verdicts
// below: in the first problem 77 + 32 = 109, and the verdicts start at 116.
constexpr QSize kBox{73, 32};

// The problem texts are held as spans, which do not own their pieces, so the arrays above must
// live as long as this table. Panels stand in two columns and two rows inside the 724 by 467
// window: the right column ends at 372 + 337 = 709, and the lower row at 386, just above the
// buttons at 392. No problem sets on_wrong, so it keeps its default, unlike the rows built by
// ProblemWithClearingAnswerRow.
const SheetData kSheet{
    .window = {.name = names::kWindow, .caption = "1 класс. Задачи на сложение.", .size = {724, 467}},
    .command = sheet_command::kAddition,
    .instruction = names::kInstruction,
    .instruction_at = {32, 8},
    .problems = {{
        {.panel = {10, 49, 345, 153},
         .text = kProblem1,
         .prompt = "Label7",
         .prompt_at = {11, 83},
         .box = {{78, 77}, kBox},
         .correct = names::kProblem1Correct,
         .correct_at = {19, 116},
         .wrong = names::kProblem1Wrong,
         .wrong_at = {179, 116}},
        {.panel = {372, 49, 337, 153},
         .text = kProblem2,
         .prompt = "Label17",
         .prompt_at = {11, 85},
         .box = {{75, 80}, kBox},
         .correct = names::kProblem2Correct,
         .correct_at = {8, 116},
         .wrong = names::kProblem2Wrong,
         .wrong_at = {153, 116}},
        {.panel = {4, 214, 353, 172},
         .text = kProblem3,
         .prompt = "Label28",
         .prompt_at = {13, 105},
         .box = {{77, 103}, kBox},
         .correct = names::kProblem3Correct,
         .correct_at = {13, 143},
         .wrong = names::kProblem3Wrong,
         .wrong_at = {165, 143}},
        {.panel = {372, 215, 337, 171},
         .text = kProblem4,
         .prompt = "Label34",
         .prompt_at = {9, 104},
         .box = {{75, 99}, kBox},
         .correct = names::kProblem4Correct,
         .correct_at = {13, 139},
         .wrong = names::kProblem4Wrong,
         .wrong_at = {158, 139}},
    }},
    .again_button = {224, 392, 113, 41},
    .exit_button = {392, 392, 113, 41},
    .exit_style = kBold,
    .last_focus = LastFocus::OwnBox,
    .draw = &DrawAdditionProblems,
};

}  // namespace

// Every call returns the same static table, so the reference can be kept and nothing is built
// again.
const SheetData& AdditionSheet() {
  return kSheet;
}

// Makes eight draws in a fixed order, then adds up each problem. If the draws give 3, 7, 2, 9, 4,
// 1, 5, 8, the problems become 3 + 4, 2 + 5, 7 + 1 and 9 + 8, expecting 7, 7, 8 and 17.
SheetNumbers DrawAdditionProblems() {
  // The table's order: the four A, then the four B, each in the order 1, 3, 2, 4.
  constexpr int kOrder[] = {0, 2, 1, 3};
  SheetNumbers numbers{};
  // The slot loop must stay outside: with the loops swapped, the same sequence of draws would put
  // its second number into B of the first problem instead of A of the third.
  for (int slot = 0; slot < 2; ++slot) {
    for (int problem : kOrder) {
      numbers[problem].shown[slot] = DrawAbove(10, 0);
    }
  }
  // Runs after both passes, since no problem has its second number until the second pass. With
  // numbers from 1 to 9 the sums lie between 2 and 18.
  for (ProblemNumbers& problem : numbers) {
    problem.expected = problem.shown[0] + problem.shown[1];
  }
  return numbers;
}

}  // namespace cifrolad
