// The grade 4 area sheet Form14: the area of a rectangle from its perimeter and width, a square with the
// perimeter of a rectangle, a square room with one side shortened, and the second side of a plot. No
// letters and no legends: every number stands in the sentence itself.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace area_sheet_names {
inline constexpr char kWindow[] = "Form14";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1Perimeter[] = "Label2";
inline constexpr char kProblem1Width[] = "Label4";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2Area[] = "Label10";
inline constexpr char kProblem2Side[] = "Label18";
// Reads "м2,".
inline constexpr char kProblem2AreaUnit[] = "Label44";
inline constexpr char kProblem2Correct[] = "Label14";
inline constexpr char kProblem2Wrong[] = "Label15";

// Problem 3.
inline constexpr char kProblem3Side[] = "Label21";
inline constexpr char kProblem3Shortening[] = "Label29";
inline constexpr char kProblem3AreaLost[] = "Label19";
// Reads "Если одну сторону квадратной ком-".
inline constexpr char kProblem3Opening[] = "Label20";
// Reads "наты, длина которой".
inline constexpr char kProblem3RoomLength[] = "Label22";
// Reads "м  уменьшили".
inline constexpr char kProblem3MetresShortened[] = "Label45";
// Reads "м2. Какова была первоначальная".
inline constexpr char kProblem3Question[] = "Label46";
inline constexpr char kProblem3Correct[] = "Label25";
inline constexpr char kProblem3Wrong[] = "Label26";

// Problem 4.
inline constexpr char kProblem4Area[] = "Label31";
inline constexpr char kProblem4Side[] = "Label35";
// Reads "Площадь участка ".
inline constexpr char kProblem4Opening[] = "Label30";
// Reads "м2. Одна из его".
inline constexpr char kProblem4AreaUnit[] = "Label40";
// Reads "м. Найти длину".
inline constexpr char kProblem4SideUnit[] = "Label1";
inline constexpr char kProblem4Correct[] = "Label38";
inline constexpr char kProblem4Wrong[] = "Label39";
}  // namespace area_sheet_names

const SheetData& AreaSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawAreaProblem(int problem);

}  // namespace cifrolad
