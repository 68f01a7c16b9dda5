/*
 * Describes a sheet of four two-step word problems and draws the numbers for one problem at a
 * time. Each piece table lays out a sentence, mostly with letters explained by a legend, and
 * kSheet joins the tables to panels, verdict labels and the drawing function.
 * DrawGrade3CompositeProblem picks the quantities that make the answer come out right and builds
 * the shown totals from them; the two division problems share SharedOut for this. The shown
 * numbers follow the order of the Slot pieces, which is not always the order in which they are
 * drawn.
 */
#include "sheets/grade3_composite_sheet.h"

#include "core/random.h"
#include "sheets/answer_row.h"
#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = grade3_composite_sheet_names;

const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {5, 9}, .text = "Настя собрала "},
    {.line = 1, .kind = Letter, .name = "Label40", .at = {125, 9}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label33", .at = {142, 9}, .text = "орехов, а Петя"},
    {.line = 1, .kind = Letter, .name = names::kProblem1LetterB, .at = {259, 8}, .text = "B."},
    {.line = 2, .kind = Text, .name = "Label3", .at = {6, 34}, .text = "Все орехи разложили в пакеты по "},
    {.line = 2, .kind = Letter, .name = "Label45", .at = {268, 34}, .text = "C"},
    {.line = 3,
     .kind = Text,
     .name = "Label34",
     .at = {4, 56},
     .text = "орехов в каждый. Сколько понадобилось"},
    {.line = 4, .kind = Text, .name = "Label5", .at = {7, 82}, .text = "пакетов?"},
    {.line = 4, .kind = Letter, .name = "Label46", .at = {83, 82}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem1NumberA, .at = {105, 82}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label47", .at = {134, 82}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem1NumberB, .at = {155, 82}, .text = "2"},
    {.line = 4, .kind = Letter, .name = names::kProblem1LegendC, .at = {189, 81}, .text = "C="},
    {.line = 4, .kind = Slot, .name = names::kProblem1NumberC, .at = {210, 81}, .text = "2"},
};

// It has the same three-slot legend as problem 1, so SharedOut can fill both. A reaches 14 x 9 =
// 126 here, while B stops at 9 x 9 = 81.
const Piece kProblem2[] = {
    {.line = 1, .kind = Letter, .name = "Label49", .at = {9, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label10", .at = {27, 8}, .text = "мальчиков и"},
    {.line = 1, .kind = Letter, .name = "Label50", .at = {130, 7}, .text = "B"},
    {.line = 1, .kind = Text, .name = "Label17", .at = {151, 8}, .text = "девочек построились"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem2InRowsOf,
     .at = {6, 34},
     .text = " в колонну рядами по "},
    {.line = 2, .kind = Letter, .name = "Label51", .at = {175, 35}, .text = "C"},
    {.line = 2, .kind = Text, .name = "Label13", .at = {195, 34}, .text = "в каждом ряду."},
    {.line = 3, .kind = Text, .name = "Label18", .at = {6, 59}, .text = "Сколько рядов было в колонне?"},
    {.line = 4, .kind = Letter, .name = "Label52", .at = {8, 82}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem2NumberA, .at = {30, 82}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label53", .at = {72, 82}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem2NumberB, .at = {94, 82}, .text = "2"},
    {.line = 4, .kind = Letter, .name = "Label54", .at = {127, 82}, .text = "C="},
    {.line = 4, .kind = Slot, .name = names::kProblem2NumberC, .at = {149, 82}, .text = "2"},
};

const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 9}, .text = "У бабушки было "},
    {.line = 1, .kind = Letter, .name = "Label55", .at = {130, 9}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label26", .at = {146, 9}, .text = "конфет."},
    {.line = 1, .kind = Letter, .name = "Label56", .at = {211, 9}, .text = "B"},
    {.line = 1, .kind = Text, .name = "Label27", .at = {229, 9}, .text = "конфет она"},
    {.line = 2,
     .kind = Text,
     .name = "Label21",
     .at = {6, 34},
     .text = "отдала внуку и столько же внучке. Сколько"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem3QuestionEnd,
     .at = {8, 60},
     .text = " конфет у нее осталось?"},
    {.line = 3, .kind = Letter, .name = "Label57", .at = {204, 61}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberA, .at = {227, 61}, .text = "1"},
    {.line = 3, .kind = Letter, .name = "Label58", .at = {258, 61}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberB, .at = {280, 61}, .text = "2"},
};

// No letters here: the metres stand in the sentence. "м  ткани." has two spaces.
const Piece kProblem4[] = {
    {.line = 1,
     .kind = Text,
     .name = "Label29",
     .at = {5, 9},
     .text = "Трем покупательницам из рулона отрезали"},
    {.line = 2, .kind = Text, .name = "Label59", .at = {6, 36}, .text = "по"},
    {.line = 2, .kind = Slot, .name = names::kProblem4MetresEach, .at = {28, 36}, .text = "1"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem4MetresOfCloth,
     .at = {63, 36},
     .text = "м  ткани. После чего в нем осталось"},
    {.line = 3, .kind = Slot, .name = names::kProblem4MetresLeft, .at = {9, 58}, .text = "2"},
    {.line = 3, .kind = Text, .name = "Label39", .at = {47, 59}, .text = "м. Сколько метров ткани было в"},
    {.line = 4, .kind = Text, .name = "Label32", .at = {8, 84}, .text = "рулоне?", .wrap_width = 100},
};

// No prompt, box or verdict positions are listed, as ProblemWithClearingAnswerRow supplies them
// from the panel and its text. Since .draw fills a whole sheet and DrawGrade3CompositeProblem
// fills one problem, DrawInTurn stands between the two. The lower panels end at 220 + 189 = 409, 6
// px above the buttons.
const SheetData kSheet{
    .window = {.name = names::kWindow, .caption = "3 класс. Составные задачи", .size = {725, 492}},
    .command = sheet_command::kGrade3Composite,
    // The panels start at 28, so the instruction sits higher than on the grade 1 sheets.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        ProblemWithClearingAnswerRow({4, 28, 345, 189}, kProblem1, "Label6", names::kProblem1Correct,
                                     names::kProblem1Wrong),
        ProblemWithClearingAnswerRow({355, 28, 357, 189}, kProblem2, "Label14", names::kProblem2Correct,
                                     names::kProblem2Wrong),
        ProblemWithClearingAnswerRow({4, 220, 345, 189}, kProblem3, "Label23", names::kProblem3Correct,
                                     names::kProblem3Wrong),
        ProblemWithClearingAnswerRow({356, 220, 357, 189}, kProblem4, "Label35", names::kProblem4Correct,
                                     names::kProblem4Wrong),
    }},
    .again_button = {171, 415, 113, 33},
    .exit_button = {403, 415, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawInTurn<&DrawGrade3CompositeProblem>,
};

// Problems 1 and 2 after their C: B = (0..b_bound-1) x C, then A = (0..14) x C, both above 0. The answer is
// (A + B) / C in real arithmetic; as A and B are multiples of C, the quotient is whole.
ProblemNumbers SharedOut(std::int32_t per_group, int b_bound) {
  // B is drawn before A, although A is listed first below. Swapping these two lines would change
  // which random value each of them gets.
  const std::int32_t b = DrawMultipleAbove(b_bound, per_group, 0);
  const std::int32_t a = DrawMultipleAbove(15, per_group, 0);
  // The cast comes before the division; without it, two integers would be divided and any
  // remainder dropped silently. With 6 per group, B = 3 x 6 = 18 and A = 5 x 6 = 30, so 30, 18 and
  // 6 are shown and 48 / 6 = 8 is expected. The divisor is at least 3 in both callers, so it is
  // never zero.
  return {.shown = {a, b, per_group}, .expected = static_cast<double>(a + b) / per_group};
}

}  // namespace

const SheetData& Grade3CompositeSheet() {
  return kSheet;
}

ProblemNumbers DrawGrade3CompositeProblem(int problem) {
  switch (problem) {
    case 0: {  // nuts: C per bag, then Petya's B and Nastya's A
      const std::int32_t per_bag = DrawAbove(10, 2);
      // Both factors run from 1 to 14, so the answer is between 2 and 28 bags.
      return SharedOut(per_bag, 15);
    }
    case 1: {  // a column: C per row, then the girls B and the boys A
      const std::int32_t per_row = DrawAbove(10, 2);
      // The smaller bound limits the girls to 9 full rows, so the column has between 2 and 23
      // rows.
      return SharedOut(per_row, 10);
    }
    case 2: {  // sweets: B to the grandson and as many to the granddaughter, then those left
      const std::int32_t given = DrawAbove(15, 3);
      const std::int32_t left = DrawAbove(15, 0);
      // The total is built from the remainder, so the grandmother can't give away more than she
      // had and at least one sweet is left. With 5 given to each child and 3 left, 13 and 5 are
      // shown and 3 is expected.
      return {.shown = {2 * given + left, given}, .expected = left};
    }
    // This is problem 3, and any other index outside 0..2 ends up here too.
    default: {  // cloth: the metres left, then the metres cut for each of three buyers
      const std::int32_t left = DrawAbove(15, 3);
      const std::int32_t each = DrawAbove(15, 1);
      // The shown order is the reverse of the drawing order, because the metres per buyer come
      // first in the sentence. With 6 m left and 4 m for each buyer, 4 and 6 are shown and 3 x 4 +
      // 6 = 18 is expected.
      return {.shown = {each, left}, .expected = 3 * each + left};
    }
  }
}

}  // namespace cifrolad
