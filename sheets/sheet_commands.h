// The main menu's commands that open the problem sheets, by their object names: the main window's menu
// lists them under their grades, and each sheet's data names the one that opens it.
#pragma once

namespace cifrolad::sheet_command {

inline constexpr char kAddition[] = "N4";
inline constexpr char kSubtraction[] = "N5";
inline constexpr char kPerimeter[] = "N6";
inline constexpr char kGrade2Composite[] = "N7";
inline constexpr char kArea[] = "N8";
inline constexpr char kGrade3Composite[] = "N9";
inline constexpr char kMotion[] = "N10";
inline constexpr char kUnitReduction[] = "N12";
inline constexpr char kTwoStep[] = "N13";

}  // namespace cifrolad::sheet_command
