#!/usr/bin/python3
"""A task bar along the bottom of the screen, as a desktop's panel is: a dock window that reserves its
height with a strut, so the window manager takes it off the free area (_NET_WORKAREA).

    task_bar.py HEIGHT

HEIGHT is in the screen's pixels. Runs until stopped.
"""

import subprocess
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GdkX11, Gtk  # noqa: E402,F401 - GdkX11 gives windows their X ids


def main():
    height = int(sys.argv[1])
    window = Gtk.Window(title="task bar")
    window.set_type_hint(Gdk.WindowTypeHint.DOCK)
    window.set_decorated(False)
    screen = window.get_screen()
    width = screen.get_width()
    window.set_default_size(width, height)
    window.move(0, screen.get_height() - height)
    window.connect("destroy", Gtk.main_quit)
    window.realize()
    xid = window.get_window().get_xid()
    # left, right, top, bottom, then the start and end of each edge's span.
    strut = [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1]
    subprocess.run(["xprop", "-id", str(xid), "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set",
                    "_NET_WM_STRUT_PARTIAL", ", ".join(map(str, strut))], check=True)
    subprocess.run(["xprop", "-id", str(xid), "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT",
                    ", ".join(map(str, strut[:4]))], check=True)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
