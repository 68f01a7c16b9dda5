// The problem sheets of the "Задачи" menu, Form6 to Form14, in the order the program creates them.
#pragma once

#include "sheets/sheet_data.h"

#include <span>

namespace cifrolad {

std::span<const SheetData* const> SheetCatalog();

}  // namespace cifrolad
