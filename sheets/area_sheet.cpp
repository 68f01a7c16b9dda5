/*
 * Holds the wording, layout and number drawing of a four-problem sheet on areas. Each sentence is
 * a table of pieces placed inside its own panel, with a Slot where a number stands, and kSheet
 * ties the four tables to their panels, verdict labels and drawing function. DrawAreaProblem draws
 * the sides first and works out perimeters and areas from them, so the answers come out whole. The
 * numbers it lists as shown follow the order of the Slot pieces, so a table and its case have to
 * change together.
 */
#include "sheets/area_sheet.h"

#include "sheets/answer_row.h"
#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = area_sheet_names;

// Square metres are written "м2" with a plain digit.
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label33", .at = {6, 7}, .text = "Периметр прямоугольника"},
    {.line = 1, .kind = Slot, .name = names::kProblem1Perimeter, .at = {217, 7}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label3", .at = {251, 8}, .text = "дм"},
    {.line = 2, .kind = Text, .name = "Label34", .at = {8, 33}, .text = "Его ширина"},
    {.line = 2, .kind = Slot, .name = names::kProblem1Width, .at = {125, 32}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label43", .at = {158, 32}, .text = "дм."},
    {.line = 3, .kind = Text, .name = "Label5", .at = {5, 59}, .text = "Найти площадь прямоугольника."},
};

// The two slots take the rectangle's area and then its longer side. The side of the square never
// appears in the sentence, because squaring it gives the answer.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 9}, .text = "Площадь прямоугольника"},
    {.line = 1, .kind = Slot, .name = names::kProblem2Area, .at = {234, 8}, .text = "1"},
    {.line = 1, .kind = Text, .name = names::kProblem2AreaUnit, .at = {263, 8}, .text = "м2,"},
    {.line = 2, .kind = Text, .name = "Label11", .at = {2, 34}, .text = "а длина стороны"},
    {.line = 2, .kind = Slot, .name = names::kProblem2Side, .at = {150, 34}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label17", .at = {180, 34}, .text = "м. Найти площадь"},
    {.line = 3, .kind = Text, .name = "Label12", .at = {7, 58}, .text = "квадрата, периметр которого равен"},
    {.line = 4, .kind = Text, .name = "Label16", .at = {4, 80}, .text = "периметру прямоугольника."},
};

// "ком-" / "наты" is broken in the captions; "м  уменьшили" has two spaces after the unit.
const Piece kProblem3[] = {
    {.line = 1,
     .kind = Text,
     .name = names::kProblem3Opening,
     .at = {4, 3},
     .text = "Если одну сторону квадратной ком-"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem3RoomLength,
     .at = {3, 25},
     .text = "наты, длина которой"},
    {.line = 2, .kind = Slot, .name = names::kProblem3Side, .at = {171, 25}, .text = "1"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem3MetresShortened,
     .at = {199, 25},
     .text = "м  уменьшили"},
    {.line = 3, .kind = Text, .name = "Label23", .at = {4, 47}, .text = "на"},
    {.line = 3, .kind = Slot, .name = names::kProblem3Shortening, .at = {29, 47}, .text = "2"},
    {.line = 3, .kind = Text, .name = "Label28", .at = {57, 47}, .text = "м, ее площадь стала меньше на"},
    {.line = 4, .kind = Slot, .name = names::kProblem3AreaLost, .at = {10, 67}, .text = "1"},
    {.line = 4,
     .kind = Text,
     .name = names::kProblem3Question,
     .at = {44, 69},
     .text = "м2. Какова была первоначальная"},
    {.line = 5, .kind = Text, .name = "Label27", .at = {3, 89}, .text = "площадь комнаты?"},
};

// The slots take the plot's area and then the side that is given. The area can reach 14 x 14 =
// 196, three digits, in the 36 px between its slot and the next text.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = names::kProblem4Opening, .at = {5, 5}, .text = "Площадь участка "},
    {.line = 1, .kind = Slot, .name = names::kProblem4Area, .at = {150, 5}, .text = "1"},
    {.line = 1, .kind = Text, .name = names::kProblem4AreaUnit, .at = {186, 5}, .text = "м2. Одна из его"},
    {.line = 2, .kind = Text, .name = "Label32", .at = {6, 30}, .text = "сторон равна"},
    {.line = 2, .kind = Slot, .name = names::kProblem4Side, .at = {125, 30}, .text = "2"},
    {.line = 2, .kind = Text, .name = names::kProblem4SideUnit, .at = {163, 30}, .text = "м. Найти длину"},
    {.line = 3, .kind = Text, .name = "Label41", .at = {7, 57}, .text = "второй стороны участка."},
};

// The panel rectangles are in window coordinates, while the pieces are placed relative to their
// panel, which is why the right-hand tables also start near x = 5. The lower panels end at 228 +
// 189 = 417, 4 px above the buttons, so a taller panel needs the buttons moved too.
const SheetData kSheet{
    .window = {.name = names::kWindow,
               .caption = "4 класс. Задачи на вычисление площади",
               .size = {722, 493}},
    .command = sheet_command::kArea,
    // Above the panels, which start 28 px down.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        ProblemWithClearingAnswerRow({4, 28, 345, 189}, kProblem1, "Label6", names::kProblem1Correct,
                                     names::kProblem1Wrong),
        ProblemWithClearingAnswerRow({356, 28, 350, 189}, kProblem2, "Label13", names::kProblem2Correct,
                                     names::kProblem2Wrong),
        ProblemWithClearingAnswerRow({4, 228, 346, 189}, kProblem3, "Label24", names::kProblem3Correct,
                                     names::kProblem3Wrong),
        ProblemWithClearingAnswerRow({356, 228, 349, 189}, kProblem4, "Label36", names::kProblem4Correct,
                                     names::kProblem4Wrong),
    }},
    .again_button = {171, 421, 113, 33},
    .exit_button = {403, 421, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawInTurn<&DrawAreaProblem>,
};

}  // namespace

const SheetData& AreaSheet() {
  return kSheet;
}

// Each draw is a statement of its own. C++ doesn't fix the order in which the operands of + or *
// are evaluated, so draws nested in one expression could swap the random values between the sides.
ProblemNumbers DrawAreaProblem(int problem) {
  switch (problem) {
    case 0: {
      // Drawn independently, so the side called the width may be the longer one.
      const std::int32_t width = DrawAbove(50, 3);
      const std::int32_t length = DrawAbove(50, 2);
      // Width 10 and length 7 show 34 and 10 and expect 70: half of 34 is 17, and 17 - 10 gives
      // back the 7.
      return {.shown = {(length + width) * 2, width}, .expected = length * width};
    }
    case 1: {
      // The rectangle's sides are the square's side plus and minus 2: both have the same perimeter.
      const std::int32_t side = DrawAbove(10, 3);
      // The side is 4..9, so the shorter side of the rectangle is at least 2. Side 6 gives a 4 x 8
      // rectangle: 32 and 8 are shown, both perimeters are 24, and 36 is expected.
      return {.shown = {(side - 2) * (side + 2), side + 2}, .expected = side * side};
    }
    case 2: {
      const std::int32_t shortening = DrawAbove(5, 0);
      const std::int32_t base = DrawAbove(10, 2);
      // The base is what remains of the shortened side. Adding the cut to it, instead of drawing
      // the room's side separately, keeps the cut smaller than the side.
      const std::int32_t room_side = base + shortening;
      // The area lost is a strip as long as the room and as wide as the cut. Base 5 and shortening
      // 2 show 7, 2 and 14 and expect 49.
      return {.shown = {room_side, shortening, room_side * shortening}, .expected = room_side * room_side};
    }
    // This is problem 3, and any other index outside 0..2 lands here as well.
    default: {
      const std::int32_t second_side = DrawAbove(15, 3);
      const std::int32_t given_side = DrawAbove(15, 3);
      // Showing the product of two drawn sides makes the division exact: 5 and 8 show 40 and 8 and
      // expect 5.
      return {.shown = {given_side * second_side, given_side}, .expected = second_side};
    }
  }
}

}  // namespace cifrolad
