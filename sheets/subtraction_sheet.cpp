/*
 * Lays out four subtraction word problems and draws the numbers they show. The piece tables hold
 * the wording, kSheet joins them with panels, answer rows and buttons, and SubtractionSheet()
 * hands that record out. Its draw pointer leads to DrawSubtractionProblems(), which keeps no state
 * of its own and returns a complete set of numbers on each call. Numbers and tables meet by
 * position alone: the first shown value belongs to a problem's first Slot piece, the second to the
 * next. A change to the slots of a table therefore needs a matching change in the draw.
 */
#include "sheets/subtraction_sheet.h"

#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = subtraction_sheet_names;

// Several lines start with a space (" Сколько лет Пете?"), and "она " ends with one.
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {8, 8}, .text = "Кате"},
    {.line = 1, .kind = Letter, .name = "Label35", .at = {52, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label3", .at = {72, 8}, .text = "лет, а Петя на"},
    {.line = 1, .kind = Letter, .name = "Label38", .at = {192, 8}, .text = "B"},
    {.line = 1, .kind = Text, .name = "Label39", .at = {209, 9}, .text = "лет младше."},
    {.line = 2, .kind = Text, .name = names::kProblem1Question, .at = {8, 32}, .text = " Сколько лет Пете?"},
    {.line = 2, .kind = Letter, .name = "Label40", .at = {166, 31}, .text = "A="},
    {.line = 2, .kind = Slot, .name = names::kProblem1NumberA, .at = {188, 31}, .text = "1"},
    {.line = 2, .kind = Letter, .name = "Label41", .at = {214, 31}, .text = "B="},
    {.line = 2, .kind = Slot, .name = names::kProblem1NumberB, .at = {234, 31}, .text = "2"},
};

const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 5}, .text = "Знайка загадал друзьям"},
    {.line = 1, .kind = Letter, .name = "Label42", .at = {200, 6}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label43", .at = {217, 6}, .text = "загадок."},
    {.line = 2, .kind = Text, .name = "Label11", .at = {3, 30}, .text = " Они не разгадали"},
    {.line = 2, .kind = Letter, .name = names::kProblem2LetterB, .at = {147, 30}, .text = "B."},
    {.line = 2, .kind = Text, .name = "Label45", .at = {165, 30}, .text = "Сколько загадок"},
    {.line = 3, .kind = Text, .name = "Label13", .at = {3, 53}, .text = " разгадали друзья?"},
    {.line = 3, .kind = Letter, .name = "Label46", .at = {160, 53}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem2NumberA, .at = {181, 53}, .text = "1"},
    {.line = 3, .kind = Letter, .name = "Label47", .at = {201, 53}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem2NumberB, .at = {221, 53}, .text = "2"},
};

const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = "Label17", .at = {18, 5}, .text = "У девочки было"},
    {.line = 1, .kind = Letter, .name = "Label48", .at = {146, 5}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label19", .at = {165, 6}, .text = "хомячков,"},
    {.line = 1, .kind = Letter, .name = "Label49", .at = {243, 6}, .text = "B"},
    {.line = 1, .kind = Text, .name = names::kProblem3She, .at = {259, 7}, .text = "она "},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem3GaveAway,
     .at = {7, 29},
     .text = "подарила подругам. Сколько хомячков "},
    {.line = 3, .kind = Text, .name = "Label33", .at = {5, 55}, .text = "осталось у девочки?"},
    {.line = 3, .kind = Letter, .name = "Label51", .at = {173, 53}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberA, .at = {194, 53}, .text = "1"},
    {.line = 3, .kind = Letter, .name = "Label52", .at = {219, 52}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberB, .at = {241, 52}, .text = "2"},
};

// Here B is what stayed on the stage and the answer is what flew away, so the drawn difference
// stands for the missing part, not the remainder. This is the one text of the sheet with four
// lines.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label25", .at = {8, 8}, .text = "На сцене было"},
    {.line = 1, .kind = Letter, .name = "Label53", .at = {126, 7}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label27", .at = {144, 9}, .text = "кукол. После того как"},
    {.line = 2,
     .kind = Text,
     .name = "Label28",
     .at = {8, 32},
     .text = " некоторые куклы улетели на шаре, на"},
    {.line = 3, .kind = Text, .name = "Label29", .at = {8, 56}, .text = " сцене осталось"},
    {.line = 3, .kind = Letter, .name = "Label54", .at = {135, 56}, .text = "B"},
    {.line = 3, .kind = Text, .name = "Label55", .at = {151, 56}, .text = "кукол. Сколько кукол"},
    {.line = 4, .kind = Text, .name = "Label36", .at = {8, 80}, .text = " улетело на шаре?"},
    {.line = 4, .kind = Letter, .name = names::kProblem4LegendA, .at = {157, 80}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem4NumberA, .at = {178, 80}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label57", .at = {198, 80}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem4NumberB, .at = {220, 80}, .text = "2"},
};

// One size for all four answer boxes. At 32 px high, each box ends above its verdict labels: in
// problem 1 it spans 80 to 112 and the verdicts start at 120.
constexpr QSize kBox{121, 32};

// The spans point into the tables above, which live as long as the program. Fields left out keep
// their defaults: no unit label, a wrong answer stays in the box for correction, and the keyboard
// order runs from Edit1 to Edit4 and then to the two buttons. The lower panels are 179 px high
// instead of 153, which leaves room for the fourth line of problem 4 above its answer row.
const SheetData kSheet{
    .window = {.name = names::kWindow, .caption = "1 класс. Задачи на вычитание", .size = {722, 469}},
    .command = sheet_command::kSubtraction,
    .instruction = names::kInstruction,
    .instruction_at = {8, 8},
    .problems = {{
        {.panel = {8, 37, 338, 153},
         .text = kProblem1,
         .prompt = "Label6",
         .prompt_at = {16, 88},
         .box = {{96, 80}, kBox},
         .correct = names::kProblem1Correct,
         .correct_at = {8, 120},
         .wrong = names::kProblem1Wrong,
         .wrong_at = {160, 120}},
        {.panel = {357, 36, 353, 153},
         .text = kProblem2,
         .prompt = "Label14",
         .prompt_at = {16, 88},
         .box = {{96, 80}, kBox},
         .correct = names::kProblem2Correct,
         .correct_at = {8, 120},
         .wrong = names::kProblem2Wrong,
         .wrong_at = {160, 120}},
        {.panel = {6, 198, 339, 179},
         .text = kProblem3,
         .prompt = "Label22",
         .prompt_at = {14, 121},
         .box = {{94, 113}, kBox},
         .correct = names::kProblem3Correct,
         .correct_at = {12, 151},
         .wrong = names::kProblem3Wrong,
         .wrong_at = {164, 151}},
        {.panel = {358, 198, 353, 179},
         .text = kProblem4,
         .prompt = "Label30",
         .prompt_at = {12, 123},
         .box = {{92, 115}, kBox},
         .correct = names::kProblem4Correct,
         .correct_at = {7, 154},
         .wrong = names::kProblem4Wrong,
         .wrong_at = {159, 154}},
    }},
    .again_button = {174, 398, 113, 33},
    .exit_button = {406, 398, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawSubtractionProblems,
};

}  // namespace

// Returns a reference to the one constant record with static storage, so a caller may keep its
// address.
const SheetData& SubtractionSheet() {
  return kSheet;
}

SheetNumbers DrawSubtractionProblems() {
  SheetNumbers numbers{};
  // All four differences are drawn before the first subtrahend. Drawing a pair per problem would
  // give the same ranges but hand the random numbers out in another order, so the same random
  // sequence would produce a different sheet. This is also why the sheet does not use DrawInTurn.
  std::int32_t differences[kProblemCount];
  for (std::int32_t& difference : differences) {
    // Zero is drawn again, which leaves 1 to 9.
    difference = DrawAbove(10, 0);
  }
  for (int i = 0; i < kProblemCount; ++i) {
    // With difference 4 and subtrahend 3 the problem shows A = 7 and B = 3 and expects 4. A thus
    // lies between 2 and 18, and B is always smaller than A. The two unused places of shown become
    // 0.
    const std::int32_t subtrahend = DrawAbove(10, 0);
    // The minuend is built from the difference, so the answer is never 0 and never negative.
    numbers[i].shown = {differences[i] + subtrahend, subtrahend};
    // Stored as the integer alternative of Answer, so it is compared with the typed number as an
    // integer.
    numbers[i].expected = differences[i];
  }
  return numbers;
}

}  // namespace cifrolad
