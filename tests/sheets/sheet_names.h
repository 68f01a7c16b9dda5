// Short names for the nine sheets' object-name namespaces, as the sheet tests write them.
#pragma once

#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"

namespace cifrolad::test {

namespace addition = addition_sheet_names;
namespace subtraction = subtraction_sheet_names;
namespace perimeter = perimeter_sheet_names;
namespace grade2 = grade2_composite_sheet_names;
namespace grade3 = grade3_composite_sheet_names;
namespace motion = motion_sheet_names;
namespace two_step = two_step_sheet_names;
namespace unit_reduction = unit_reduction_sheet_names;
namespace area = area_sheet_names;

}  // namespace cifrolad::test
