// The grade 1 addition sheet Form6: four problems that add two numbers from 1 to 9, named "A" and "B" in
// the text and given in a legend below it.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace addition_sheet_names {
inline constexpr char kWindow[] = "Form6";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1NumberA[] = "Label2";
inline constexpr char kProblem1NumberB[] = "Label5";
inline constexpr char kProblem1LegendB[] = "Label41";
// Reads " стало на дереве?".
inline constexpr char kProblem1QuestionEnd[] = "Label6";
inline constexpr char kProblem1Correct[] = "Label8";
inline constexpr char kProblem1Wrong[] = "Label9";

// Problem 2.
inline constexpr char kProblem2NumberA[] = "Label11";
inline constexpr char kProblem2NumberB[] = "Label14";
// Reads "Сколько  слоников ".
inline constexpr char kProblem2QuestionStart[] = "Label15";
inline constexpr char kProblem2Correct[] = "Label19";
inline constexpr char kProblem2Wrong[] = "Label18";

// Problem 3.
inline constexpr char kProblem3NumberA[] = "Label21";
inline constexpr char kProblem3NumberB[] = "Label23";
// Reads "В магазине продавали ".
inline constexpr char kProblem3Opening[] = "Label20";
inline constexpr char kProblem3Correct[] = "Label27";
inline constexpr char kProblem3Wrong[] = "Label26";

// Problem 4.
inline constexpr char kProblem4NumberA[] = "Label30";
inline constexpr char kProblem4NumberB[] = "Label32";
inline constexpr char kProblem4LetterA[] = "Label52";
inline constexpr char kProblem4LetterB[] = "Label53";
inline constexpr char kProblem4Correct[] = "Label35";
inline constexpr char kProblem4Wrong[] = "Label36";
}  // namespace addition_sheet_names

const SheetData& AdditionSheet();

// Draws A1, A3, A2, A4, B1, B3, B2, B4 in this order, each 1..9; problem i expects Ai + Bi.
SheetNumbers DrawAdditionProblems();

}  // namespace cifrolad
