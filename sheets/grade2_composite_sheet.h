// The grade 2 sheet of composite problems Form9: grasshoppers on two bushes, lemons delivered to a
// stall, house-elves in three rooms and the guests at a name-day party. Each needs two steps, because
// one quantity is given only through another ("so many more", "so many fewer", "as many as both").
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace grade2_composite_sheet_names {
inline constexpr char kWindow[] = "Form9";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1MoreOnCurrant[] = "Label4";
inline constexpr char kProblem1NumberA[] = "Label2";
// Reads "На кусте малины жило ".
inline constexpr char kProblem1Opening[] = "Label1";
inline constexpr char kProblem1LegendA[] = "Label43";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2Oranges[] = "Label10";
inline constexpr char kProblem2FewerTangerines[] = "Label18";
inline constexpr char kProblem2Correct[] = "Label14";
inline constexpr char kProblem2Wrong[] = "Label15";

// Problem 3.
inline constexpr char kProblem3NumberA[] = "Label20";
inline constexpr char kProblem3NumberB[] = "Label28";
// Reads "домовят,  в".
inline constexpr char kProblem3SpiritsIn[] = "Label26";
// Reads "сколько в гостиной и столовой вместе. ...".
inline constexpr char kProblem3Question[] = "Label22";
inline constexpr char kProblem3Correct[] = "Label24";
inline constexpr char kProblem3Wrong[] = "Label25";

// Problem 4.
inline constexpr char kProblem4Boys[] = "Label30";
inline constexpr char kProblem4MoreGirls[] = "Label41";
// Reads "мальчиков - ".
inline constexpr char kProblem4BoysDash[] = "Label31";
inline constexpr char kProblem4Correct[] = "Label36";
inline constexpr char kProblem4Wrong[] = "Label38";
}  // namespace grade2_composite_sheet_names

const SheetData& Grade2CompositeSheet();

// Draws, each 1..9 and in this order: grasshoppers on the raspberry bush, kilograms of tangerines,
// house-elves in the living room, boys, how many more grasshoppers on the currant bush, how many
// kilograms fewer tangerines than oranges, house-elves in the dining room, how many more girls.
SheetNumbers DrawGrade2CompositeProblems();

}  // namespace cifrolad
