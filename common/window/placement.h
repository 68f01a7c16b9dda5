// Where a window stands each time it opens.
#pragma once

namespace cifrolad {

// Centred on the desktop (the screen less its panels), centred on the whole screen, or at a fixed
// place given by the window's table.
enum class Placement { CentreDesktop, CentreScreen, Fixed };

}  // namespace cifrolad
