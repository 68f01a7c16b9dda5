// Which of Qt's window-system platforms the program asks for, decided before the application object
// exists (Qt reads QT_QPA_PLATFORM when it is made).
//
// Under Wayland a client has no say over where its windows go: with Qt's Wayland platform, GNOME's
// compositor opens the main and settings windows at the top-left corner instead of centred, with Qt's
// own title bar instead of the desktop's, and other compositors let a blocked window come in front of the
// modal window above it. Through XWayland, the X11 server every GNOME and KDE session also runs, the
// windows keep the places, title bars and stacking they have on X11. So a Wayland session that offers
// XWayland is used through it, with Wayland itself as the fallback; whatever the user chose (the
// QT_QPA_PLATFORM variable or the -platform option) is left alone. On Wayland itself each window names the
// window it opens over as its transient parent (Window::ShowModal), which keeps it above that window.
#pragma once

#include <QByteArray>

#include <functional>

namespace cifrolad {

// The value to give QT_QPA_PLATFORM, or an empty array to leave Qt's own choice. `variable` reads the
// environment (qgetenv); `platform_option_given` says whether the command line has -platform.
QByteArray PreferredPlatform(const std::function<QByteArray(const char*)>& variable,
                             bool platform_option_given);

}  // namespace cifrolad
