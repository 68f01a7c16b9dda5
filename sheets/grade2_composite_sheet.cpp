/*
 * Describes a sheet of four two-step word problems and draws the numbers for all of them in one
 * call. The piece tables hold the sentences, with numbers either inside the text or in a legend
 * such as "A=", and kSheet places them in panels with a prompt, an answer box and two verdict
 * labels. DrawGrade2CompositeProblems takes eight random values, then derives from them what each
 * problem shows and expects. The shown numbers follow the order of the Slot pieces in each table,
 * so reordering one means reordering the other.
 */
#include "sheets/grade2_composite_sheet.h"

#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = grade2_composite_sheet_names;

// Problem 1 shows how many more first (line 2) and the raspberry bush's count in the legend (line 4).
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = names::kProblem1Opening, .at = {5, 9}, .text = "На кусте малины жило "},
    {.line = 1, .kind = Letter, .name = "Label42", .at = {187, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label33", .at = {214, 10}, .text = "кузнечиков,"},
    {.line = 2, .kind = Text, .name = "Label3", .at = {6, 34}, .text = "а на кусте смородины на"},
    {.line = 2, .kind = Slot, .name = names::kProblem1MoreOnCurrant, .at = {210, 33}, .text = "1"},
    {.line = 2, .kind = Text, .name = "Label34", .at = {232, 34}, .text = "больше."},
    {.line = 3,
     .kind = Text,
     .name = "Label5",
     .at = {0, 60},
     .text = "Сколько кузнечиков жило на обоих ",
     .wrap_width = 269},
    {.line = 4, .kind = Text, .name = "Label44", .at = {3, 84}, .text = "кустах?"},
    {.line = 4, .kind = Letter, .name = names::kProblem1LegendA, .at = {72, 84}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem1NumberA, .at = {97, 84}, .text = "2"},
};

// The tangerines are never shown: the text gives the oranges and how many kilograms fewer.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 4}, .text = "В ларек привезли"},
    {.line = 1, .kind = Slot, .name = names::kProblem2Oranges, .at = {155, 3}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label16", .at = {183, 4}, .text = "кг апельсинов,"},
    {.line = 2, .kind = Text, .name = "Label11", .at = {6, 25}, .text = "мандаринов на"},
    {.line = 2, .kind = Slot, .name = names::kProblem2FewerTangerines, .at = {140, 25}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label17", .at = {169, 24}, .text = "кг меньше, а"},
    {.line = 3,
     .kind = Text,
     .name = "Label12",
     .at = {8, 48},
     .text = "лимонов столько, сколько апельсинов и мандаринов вместе. Сколько лимонов привезли в ларек?",
     .wrap_width = 312,
     .height = 60},
};

// "домовят,  в" has two spaces; "В гостиной жило " and the wrapping text end with a space.
const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = "Label19", .at = {5, 4}, .text = "В гостиной жило "},
    {.line = 1, .kind = Letter, .name = "Label45", .at = {148, 4}, .text = "A"},
    {.line = 1, .kind = Text, .name = names::kProblem3SpiritsIn, .at = {174, 4}, .text = "домовят,  в"},
    {.line = 2, .kind = Text, .name = "Label21", .at = {6, 25}, .text = "столовой"},
    {.line = 2, .kind = Letter, .name = "Label46", .at = {92, 23}, .text = "B"},
    {.line = 2, .kind = Text, .name = "Label27", .at = {113, 24}, .text = ", а в спальне столько,"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem3Question,
     .at = {6, 46},
     .text = "сколько в гостиной и столовой вместе. Сколько домовят жило в ",
     .wrap_width = 258,
     .height = 40},
    {.line = 4, .kind = Text, .name = "Label48", .at = {4, 89}, .text = "трех комнатах?"},
    {.line = 4, .kind = Letter, .name = "Label47", .at = {130, 90}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberA, .at = {154, 90}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label49", .at = {187, 89}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberB, .at = {210, 89}, .text = "2"},
};

// The slots take the boys and then how many more girls there were. The number of girls is not
// shown: finding it is the first of the two steps.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label29", .at = {5, 9}, .text = "На именинах Полины было:"},
    {.line = 2, .kind = Text, .name = names::kProblem4BoysDash, .at = {6, 36}, .text = "мальчиков - "},
    {.line = 2, .kind = Slot, .name = names::kProblem4Boys, .at = {101, 36}, .text = "1"},
    {.line = 2, .kind = Text, .name = "Label40", .at = {123, 35}, .text = ", а девочек на"},
    {.line = 2, .kind = Slot, .name = names::kProblem4MoreGirls, .at = {234, 35}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label39", .at = {259, 36}, .text = "больше."},
    {.line = 3, .kind = Text, .name = "Label32", .at = {4, 61}, .text = "Сколько гостей было на именинах?"},
};

// One size serves all four answer boxes. In problem 1 the box starts at y = 114 and ends at 146,
// with the verdicts at 151, so only a few pixels are left for a taller box.
constexpr QSize kBox{121, 32};

// Prompts, boxes and verdicts are placed by hand here, relative to their panel, so text that grows
// downwards doesn't push them along. Problem 2 is the tightest to follow: its wrapped text starts
// at 48 and is 60 high, ending at 108, and the box begins at 121. In each problem the two verdicts
// share a row, 152 px apart.
const SheetData kSheet{
    .window = {.name = names::kWindow,
               .caption = "2 класс. Составные задачи разных типов",
               .size = {724, 488}},
    .command = sheet_command::kGrade2Composite,
    // The panels start at 28, so the instruction sits higher than on the grade 1 sheets.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        {.panel = {4, 28, 345, 189},
         .text = kProblem1,
         .prompt = "Label6",
         .prompt_at = {9, 122},
         .box = {{89, 114}, kBox},
         .correct = names::kProblem1Correct,
         .correct_at = {9, 151},
         .wrong = names::kProblem1Wrong,
         .wrong_at = {161, 151}},
        {.panel = {356, 28, 355, 189},
         .text = kProblem2,
         .prompt = "Label13",
         .prompt_at = {12, 129},
         .box = {{92, 121}, kBox},
         .correct = names::kProblem2Correct,
         .correct_at = {12, 158},
         .wrong = names::kProblem2Wrong,
         .wrong_at = {164, 158}},
        {.panel = {4, 224, 345, 185},
         .text = kProblem3,
         .prompt = "Label23",
         .prompt_at = {8, 126},
         .box = {{89, 119}, kBox},
         .correct = names::kProblem3Correct,
         .correct_at = {8, 155},
         .wrong = names::kProblem3Wrong,
         .wrong_at = {160, 155}},
        {.panel = {356, 224, 357, 185},
         .text = kProblem4,
         .prompt = "Label35",
         .prompt_at = {10, 124},
         .box = {{90, 116}, kBox},
         .correct = names::kProblem4Correct,
         .correct_at = {10, 153},
         .wrong = names::kProblem4Wrong,
         .wrong_at = {162, 153}},
    }},
    .again_button = {171, 415, 113, 33},
    .exit_button = {403, 415, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawGrade2CompositeProblems,
};

}  // namespace

// Returns a reference to the one constant description. It has static storage, so callers can keep
// the reference for the whole run.
const SheetData& Grade2CompositeSheet() {
  return kSheet;
}

// Fills all four problems at once, which is why kSheet can point .draw straight at it with no
// adapter around it.
SheetNumbers DrawGrade2CompositeProblems() {
  // The first four draws give each problem its base quantity, and the next four give the second
  // number of each problem in the same order. Moving a draw next to its partner would hand the
  // same random sequence to different quantities.
  const std::int32_t raspberry = DrawAbove(10, 0);
  const std::int32_t tangerines = DrawAbove(10, 0);
  const std::int32_t living_room = DrawAbove(10, 0);
  const std::int32_t boys = DrawAbove(10, 0);
  const std::int32_t more_on_currant = DrawAbove(10, 0);
  const std::int32_t fewer_tangerines = DrawAbove(10, 0);
  const std::int32_t dining_room = DrawAbove(10, 0);
  const std::int32_t more_girls = DrawAbove(10, 0);

  // The oranges are built up from the tangerines and not the other way round. Drawing the oranges
  // and subtracting could leave no tangerines or a negative amount; this way there is at least 1
  // kg of tangerines and the oranges run from 2 to 18.
  const std::int32_t oranges = tangerines + fewer_tangerines;
  SheetNumbers numbers{};
  numbers[0] = {.shown = {more_on_currant, raspberry}, .expected = 2 * raspberry + more_on_currant};
  // The lemons equal both other fruits together. With 5 kg of tangerines and 3 kg fewer than
  // oranges, 8 and 3 are shown, and 8 + 5 = 13 is expected.
  numbers[1] = {.shown = {oranges, fewer_tangerines}, .expected = oranges + tangerines};
  // The bedroom holds as many as the living room and the dining room together.
  numbers[2] = {.shown = {living_room, dining_room}, .expected = 2 * (living_room + dining_room)};
  // The girls number boys + more_girls, so 6 boys and 2 more girls give 6 + 8 = 14 guests. As in
  // problem 1, the total stays within 3..27.
  numbers[3] = {.shown = {boys, more_girls}, .expected = 2 * boys + more_girls};
  return numbers;
}

}  // namespace cifrolad
