"""The desktop a pupil sees, made for one test case and torn down after it.

A case gets its own X server (Xvfb on a display number it picks itself), a real window manager
(openbox), a private D-Bus session bus with the accessibility bus behind it, and a fresh cifrolad in a
fresh empty working folder. Keys go in as real X key events through xdotool; what the pupil would see
comes back through X (window titles, the active window, frame geometry) and through AT-SPI (widget
texts, check and focus states).

Every process the harness starts is recorded and stopped by its process id at the end, failure or not.
The case process makes itself a child subreaper, so helpers that the buses start on demand (the
accessibility bus daemon, the registry daemon) are found as its descendants and stopped the same way.
"""

import contextlib
import ctypes
import os
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402 - the version must be chosen before the import

# Roles are compared by their constants: their spoken names differ between AT-SPI versions (a push
# button is "push button" in AT-SPI 2.46 and "button" in 2.56). Loading the type library alone opens no
# bus; the buses are found when Screen first imports pyatspi.
Role = Atspi.Role

HERE = os.path.dirname(os.path.abspath(__file__))
OPENBOX_RC = os.path.join(HERE, "openbox-rc.xml")
TASK_BAR = os.path.join(HERE, "task_bar.py")

DEFAULT_TIMEOUT = 10.0
POLL_INTERVAL = 0.05

_PR_SET_CHILD_SUBREAPER = 36


class WaitTimeout(AssertionError):
    """A wait ran out: the message names what the case waited for and what was seen last."""


class CaseFailure(AssertionError):
    pass


def wait_for(what, probe, timeout=DEFAULT_TIMEOUT, describe=None):
    """Polls probe() until it returns a true value and returns that value.

    On timeout, fails naming `what`; describe() (when given) adds what the screen showed instead.
    Exceptions from probe() count as "not yet": a widget may vanish between two D-Bus calls.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
            last_error = None
        except Exception as error:  # noqa: BLE001 - a vanished accessible is not a failure yet
            last_error = error
        if time.monotonic() >= deadline:
            detail = ""
            if describe is not None:
                try:
                    detail = "; seen instead: " + str(describe())
                except Exception as error:  # noqa: BLE001
                    detail = f"; (could not describe the screen: {error})"
            if last_error is not None:
                detail += f"; last error: {last_error!r}"
            raise WaitTimeout(f"waited {timeout:.0f} s for {what}{detail}")
        time.sleep(POLL_INTERVAL)


def stays_false_for(what, probe, duration):
    """Watches probe() for `duration` seconds and fails as soon as it becomes true.

    This is an observation window, not a wait: a late event (a message after a closed drill) can only
    be ruled out by watching for as long as it could still come.
    """
    deadline = time.monotonic() + duration
    looked = 0
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            looked += 1
        except Exception as error:  # noqa: BLE001 - an accessible vanishing between two calls
            last_error = error
            value = None
        if value:
            raise CaseFailure(f"{what} (seen: {value})")
        time.sleep(POLL_INTERVAL)
    if looked == 0:
        raise CaseFailure(f"could not look at the screen while watching that {what}: {last_error!r}")


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


# ---------------------------------------------------------------------------------------------------
# Processes


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _children_map():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    return children


def _descendants(pid):
    children = _children_map()
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            state = stat.read().rsplit(b")", 1)[1].split()[0]
        return state != b"Z"
    except OSError:
        return False


def _reap_orphans():
    # Adopted orphans are our children now; collect their exit status so none stays a zombie.
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def stop_pids(pids, grace=3.0):
    """SIGTERM to each pid, then SIGKILL to those still alive after `grace` seconds."""
    pids = [pid for pid in pids if pid != os.getpid()]
    for pid in pids:
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline and any(_alive(pid) for pid in pids):
        _reap_orphans()
        time.sleep(POLL_INTERVAL)
    for pid in pids:
        if _alive(pid):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
    _reap_orphans()


def _read_line_from(fd, timeout, what):
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise WaitTimeout(f"waited {timeout:.0f} s for {what}")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise CaseFailure(f"{what}: the process closed its pipe without answering")
            data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


# ---------------------------------------------------------------------------------------------------
# The desktop


class Desktop:
    """Xvfb + a window manager + a session bus + the accessibility bus, all private to one case.

    The session is "x11" (openbox), or a Wayland session in a compositor nested in the Xvfb as one
    window that fills it: "gnome-wayland" (GNOME's mutter with XWayland), "gnome-wayland-only" (mutter
    without XWayland) or "kde-wayland-only" (KDE's kwin_wayland, without XWayland). There keys still go
    into the Xvfb (the compositor passes them on to the window it has active) and screenshots are taken
    of it. With XWayland the program's windows are read on XWayland's display, where mutter manages them
    as an X11 window manager (active window, stacking, frames). Without it no X display shows them:
    which window is active is read through AT-SPI alone (the program's active window is the one the
    compositor gives the keyboard), and where windows stand is left unread. The program is started with
    a Wayland session's environment.

    An X11 desktop may have a scale (`dpi`, as Xft.dpi) and a task bar along the bottom (`task_bar`, its
    height in screen pixels).
    """

    SESSIONS = ("x11", "gnome-wayland", "gnome-wayland-only", "kde-wayland-only")
    WAYLAND_SOCKET = "cifrolad-wayland"

    def __init__(self, workdir, width=1280, height=1024, session="x11", dpi=None, task_bar=0):
        if session not in self.SESSIONS:
            raise CaseFailure(f"no session {session!r}; there are {self.SESSIONS}")
        if (dpi or task_bar) and session != "x11":
            raise CaseFailure("a desktop scale and a task bar are made for the X11 session only")
        self.workdir = workdir
        self.width = width
        self.height = height
        self.session = session
        # The desktop's scale as X11 desktops set it (Xft.dpi: 144 is 150 %), and the height of a task bar
        # along the bottom of the screen; None and 0 for none.
        self.dpi = dpi
        self.task_bar = task_bar
        self.display = None
        # Where the program's windows are read (the Xvfb itself, XWayland's display, or None where no X
        # display shows them) and what the program's environment adds for its session (None: removed).
        self.windows_env = None
        self.program_env = {}
        self.bus_address = None
        # Windows of the desktop itself (a task bar), left out of the program's stacking order.
        self.own_windows = set()
        self.processes = []  # (name, Popen), in start order
        self.logs = {}
        self.env = None

    # The environment every process of the desktop sees: nothing from the caller's desktop or Qt
    # settings leaks in (CTest's run exports QT_QPA_PLATFORM=offscreen, for one).
    def _base_env(self):
        home = os.path.join(self.workdir, "home")
        runtime = os.path.join(self.workdir, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        return {
            "PATH": "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "LANG": "C.UTF-8",
        }

    def _spawn(self, name, argv, env, pass_fds=(), cwd=None):
        log_path = os.path.join(self.workdir, f"{name}.log")
        log = open(log_path, "wb")  # noqa: SIM115 - closed in stop()
        self.logs[name] = (log_path, log)
        # setpriv makes the process die with the case process even if that one is killed outright.
        process = subprocess.Popen(
            ["setpriv", "--pdeathsig", "TERM", "--", *argv],
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            pass_fds=pass_fds,
            cwd=cwd or self.workdir,
        )
        self.processes.append((name, process))
        return process

    def start(self):
        _become_subreaper()
        self.env = self._base_env()

        # Xvfb picks a free display itself and writes its number into our pipe when it is ready.
        read_fd, write_fd = os.pipe()
        self._spawn(
            "Xvfb",
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.width}x{self.height}x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            self.env,
            pass_fds=(write_fd,),
        )
        os.close(write_fd)
        try:
            number = _read_line_from(read_fd, 15, "Xvfb to report its display number")
        finally:
            os.close(read_fd)
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display
        # A key is pressed and released by one xdotool call, but on a loaded machine the release can come
        # later than a keyboard's repeat delay, and the key is typed again into whatever window it opened
        # (Enter in the name window, once more into the new drill window). A pupil's keyboard repeats;
        # these cases type each key once. So no server or compositor of the session repeats keys.
        self.run_x(["xset", "r", "off"], env=self.env)
        self._write_no_key_repeat_settings()
        self._bind_russian_letters()
        if self.dpi is not None:
            # Kept on the root window while the server lives: it runs with -noreset.
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {self.dpi}\n", text=True, env=self.env,
                           check=True, timeout=20)

        read_fd, write_fd = os.pipe()
        self._spawn(
            "dbus",
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_fd}",
             f"--address=unix:dir={self.env['XDG_RUNTIME_DIR']}"],
            self.env,
            pass_fds=(write_fd,),
        )
        os.close(write_fd)
        try:
            self.bus_address = _read_line_from(read_fd, 15, "the session bus to report its address")
        finally:
            os.close(read_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

        self.windows_env = self.env
        if self.session == "gnome-wayland-only":
            self._start_wayland_only("GNOME", ["mutter", "--nested", "--wayland", "--no-x11",
                                               f"--wayland-display={self.WAYLAND_SOCKET}"])
        elif self.session == "kde-wayland-only":
            self._start_wayland_only("KDE", [self._kwin(), f"--socket={self.WAYLAND_SOCKET}",
                                             f"--width={self.width}", f"--height={self.height}",
                                             "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"])
        elif self.session == "x11":
            self.program_env = {"QT_QPA_PLATFORM": "xcb"}
            self._spawn("openbox", ["openbox", "--sm-disable", "--config-file", OPENBOX_RC], self.env)
            wait_for("openbox to manage the screen (_NET_SUPPORTING_WM_CHECK on the root window)",
                     lambda: "window id" in self.xprop_root("_NET_SUPPORTING_WM_CHECK"), timeout=15)
            if self.task_bar:
                self._start_task_bar()
        else:
            self._start_mutter()

        # The accessibility bus; it puts its address on the root window for toolkits and for us.
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    self.env)
        address = wait_for("the accessibility bus (AT_SPI_BUS on the root window)",
                           lambda: re.search(r'"(.+)"', self.xprop_root("AT_SPI_BUS", self.env)),
                           timeout=15)
        self.env["AT_SPI_BUS_ADDRESS"] = address.group(1)
        return self

    def _start_task_bar(self):
        self._spawn("task-bar", ["/usr/bin/python3", TASK_BAR, str(self.task_bar)],
                    {**self.env, "GDK_SCALE": "1", "NO_AT_BRIDGE": "1"})
        free = f"0, 0, {self.width}, {self.height - self.task_bar}"
        wait_for(f"the task bar to take {self.task_bar} px off the free area (_NET_WORKAREA {free})",
                 lambda: free in self.xprop_root("_NET_WORKAREA"), timeout=15)
        # Every window managed by now is the desktop's own, not the program's.
        self.own_windows = set(self._client_list("_NET_CLIENT_LIST"))

    def _write_no_key_repeat_settings(self):
        config = self.env["XDG_CONFIG_HOME"]
        # mutter reads GNOME's keyboard settings through GSettings (a keyfile, see GSETTINGS_BACKEND);
        # kwin reads KDE's from kcminputrc.
        keyfile = os.path.join(config, "glib-2.0", "settings", "keyfile")
        os.makedirs(os.path.dirname(keyfile), exist_ok=True)
        with open(keyfile, "w", encoding="utf-8") as settings:
            settings.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n")
        with open(os.path.join(config, "kcminputrc"), "w", encoding="utf-8") as settings:
            settings.write("[Keyboard]\nKeyRepeat=nothing\n")

    def _start_mutter(self):
        env = dict(self.env)
        # The nested output as large as the Xvfb, so that mutter's window fills it and has the pointer,
        # and with it the keys.
        env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = f"{self.width}x{self.height}"
        env["GSETTINGS_BACKEND"] = "keyfile"
        self._spawn("mutter", ["mutter", "--nested", "--wayland", f"--wayland-display={self.WAYLAND_SOCKET}"],
                    env)
        log_path = self.logs["mutter"][0]
        runtime = self.env["XDG_RUNTIME_DIR"]

        def xwayland():
            with open(log_path, encoding="utf-8", errors="replace") as log:
                found = re.search(r"Using public X11 display (:\d+)", log.read())
            auths = [name for name in os.listdir(runtime) if name.startswith(".mutter-Xwaylandauth.")]
            socket = os.path.exists(os.path.join(runtime, self.WAYLAND_SOCKET))
            return (found.group(1), os.path.join(runtime, auths[0])) if found and auths and socket else None
        display, authority = wait_for("mutter's Wayland socket and XWayland display", xwayland, timeout=30)
        self.windows_env = dict(self.env, DISPLAY=display, XAUTHORITY=authority)
        wait_for("mutter to manage XWayland's screen (_NET_SUPPORTING_WM_CHECK)",
                 lambda: "window id" in self.xprop_root("_NET_SUPPORTING_WM_CHECK"), timeout=30)
        self.program_env = {"DISPLAY": display, "XAUTHORITY": authority, "WAYLAND_DISPLAY": self.WAYLAND_SOCKET,
                            "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"}

    def _kwin(self):
        # Debian gives kwin_wayland a file capability (to raise its own limits); a container that may not
        # grant it refuses to run the file at all. A copy has no capability, and kwin needs none here; it
        # keeps its file name, by which kwin's own platform plugin knows it.
        folder = os.path.join(self.workdir, "kwin")
        os.makedirs(folder, exist_ok=True)
        copy = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", copy)
        return copy

    def _start_wayland_only(self, desktop, argv):
        # The nested output as large as the Xvfb (mutter's is set by the environment), so that the
        # compositor's window fills it and has the pointer, and with it the keys.
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.width}x{self.height}",
                   GSETTINGS_BACKEND="keyfile")
        name = os.path.basename(argv[0])
        self._spawn(name, argv, env)
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], self.WAYLAND_SOCKET)
        wait_for(f"{name}'s Wayland socket", lambda: os.path.exists(socket_path), timeout=30)
        self.windows_env = None
        self.program_env = {"DISPLAY": None, "WAYLAND_DISPLAY": self.WAYLAND_SOCKET,
                            "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": desktop}

    def compositor_round_trip(self):
        """Returns once the compositor has answered a Wayland round trip (wl_display.sync): by then it has
        dealt with what its clients sent before, among them the program's own round trip when it takes
        the keyboard. (Qt waits for that round trip before it treats a window as active; a key that comes
        sooner reaches a window that is not active yet.)"""
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], self.WAYLAND_SOCKET)
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            client.settimeout(DEFAULT_TIMEOUT)
            client.connect(path)
            # wl_display (object 1), request 0 "sync" with a new wl_callback, object 2: 12 bytes.
            client.sendall(struct.pack("=III", 1, 12 << 16 | 0, 2))
            received = b""
            while True:
                while len(received) >= 8:
                    sender, opcode_size = struct.unpack("=II", received[:8])
                    size = opcode_size >> 16
                    if len(received) < size:
                        break
                    if sender == 2 and opcode_size & 0xFFFF == 0:
                        return  # wl_callback.done
                    received = received[size:]
                chunk = client.recv(4096)
                if not chunk:
                    raise CaseFailure("the compositor closed the Wayland connection of a round trip")
                received += chunk

    def _bind_russian_letters(self):
        # xdotool types a character missing from the keymap by binding it to a spare key for the
        # moment of the key press and unbinding it right after; a busy program may read the keymap
        # only after the unbinding and lose the letter. The Russian letters of pupils' names get keys
        # of their own before the program starts (free keys, and multimedia keys no case presses), so
        # typing them changes no keymap.
        free = []
        for line in self.run_x(["xmodmap", "-pke"], env=self.env).splitlines():
            keycode, _, keysyms = line.partition("=")
            if all(k.startswith("XF86") or k == "NoSymbol" for k in keysyms.split()):
                free.append(int(keycode.split()[1]))
        letters = [chr(code) for code in range(0x410, 0x450)] + ["Ё", "ё"]
        if len(free) < len(letters):
            raise CaseFailure(f"the X keymap has {len(free)} free keys, not {len(letters)}")
        expressions = []
        for keycode, letter in zip(free, letters):
            expressions += ["-e", f"keycode {keycode} = U{ord(letter):04X}"]
        self.run_x(["xmodmap", *expressions], env=self.env)

    def stop(self):
        pids = []
        for _, process in reversed(self.processes):
            pids.extend(_descendants(process.pid))
            pids.append(process.pid)
        # Orphans adopted by this process (helpers a bus started and then left) are found here too.
        pids.extend(_descendants(os.getpid()))
        seen = []
        for pid in pids:
            if pid not in seen:
                seen.append(pid)
        stop_pids(seen)
        for _, process in self.processes:
            with contextlib.suppress(subprocess.TimeoutExpired):
                process.wait(timeout=1)
        for _, log in self.logs.values():
            log.close()
        # A daemon started on the desktop's behalf (speech-dispatcher, which a screen reader spawns and
        # which then starts its speech modules) may start another process while being stopped: what is
        # left is stopped in a further round or two before anything counts as left running.
        for _ in range(3):
            leftovers = [pid for pid in _descendants(os.getpid()) if _alive(pid)]
            if not leftovers:
                break
            stop_pids(leftovers)
        return [pid for pid in _descendants(os.getpid()) if _alive(pid)]

    # -- X queries -----------------------------------------------------------------------------

    def run_x(self, argv, check_rc=True, env=None):
        """Runs an X client on the display where the program's windows are (or on `env`'s)."""
        result = subprocess.run(argv, env=env or self.windows_env or self.env, capture_output=True, text=True,
                                timeout=20)
        if check_rc and result.returncode != 0:
            raise CaseFailure(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    @property
    def shows_windows_on_x(self):
        return self.windows_env is not None

    def xprop_root(self, prop, env=None):
        return self.run_x(["xprop", "-root", prop], check_rc=False, env=env)

    def active_window(self):
        if not self.shows_windows_on_x:
            return None
        match = re.search(r"window id # (0x[0-9a-f]+)", self.xprop_root("_NET_ACTIVE_WINDOW"))
        if not match or int(match.group(1), 16) == 0:
            return None
        return int(match.group(1), 16)

    def window_name(self, window):
        result = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.windows_env,
                                capture_output=True, timeout=20)
        return result.stdout.decode("utf-8", "replace").rstrip("\n") if result.returncode == 0 else None

    def active_title(self):
        window = self.active_window()
        return self.window_name(window) if window else None

    def _client_list(self, prop):
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", self.xprop_root(prop))]

    def stacking(self):
        """Managed client windows but the desktop's own, bottom to top."""
        if not self.shows_windows_on_x:
            return []
        return [w for w in self._client_list("_NET_CLIENT_LIST_STACKING") if w not in self.own_windows]

    def is_viewable(self, window):
        out = self.run_x(["xwininfo", "-id", str(window)], check_rc=False)
        return "Map State: IsViewable" in out

    def shown_titles(self):
        """Titles of the mapped client windows, bottom to top."""
        return [self.window_name(w) for w in self.stacking() if self.is_viewable(w)]

    def top_title(self):
        titles = self.shown_titles()
        return titles[-1] if titles else None

    def windows_titled(self, title):
        return [w for w in self.stacking() if self.window_name(w) == title and self.is_viewable(w)]

    def frame_geometry(self, window):
        """(x, y, width, height) of the window with the window manager's frame around it."""
        info = self.run_x(["xwininfo", "-id", str(window)])
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        w = int(re.search(r"Width:\s+(\d+)", info).group(1))
        h = int(re.search(r"Height:\s+(\d+)", info).group(1))
        extents = self.run_x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check_rc=False)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
        left, right, top, bottom = (int(v) for v in match.groups()) if match else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def screenshot(self, path):
        """The whole screen as a PNG file."""
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env,
                       capture_output=True, timeout=30)
        return path

    # -- keys ----------------------------------------------------------------------------------

    # Keys go into the Xvfb, the pupil's keyboard, whatever the session.

    def key(self, *keys):
        """Presses each key (an xdotool key name or chord such as alt+F4) in turn, as a keyboard does."""
        self.run_x(["xdotool", "key", "--delay", "30", *keys], env=self.env)

    def type_text(self, text):
        self.run_x(["xdotool", "type", "--delay", "40", "--", text], env=self.env)

    def tap_lone_alt(self):
        self.run_x(["xdotool", "keydown", "Alt_L"], env=self.env)
        self.run_x(["xdotool", "keyup", "Alt_L"], env=self.env)


class TitleBar:
    """How wide openbox's title bar must be to show a caption whole (theme Clearlooks, openbox-rc.xml).

    Openbox lays the title bar out as: its border, then paddingx + 1, then one slot of
    button_size + paddingx + 1 for each of the window icon, iconify, maximize and close (layout NLIMC),
    and the label gets what is left. (Measured on a screenshot: 12 px buttons 16 px apart, 5 px from
    the frame's right edge.) The caption is drawn in the title font (sans, bold, 8 pt at the
    screen's 96 dpi); when the label is narrower, openbox cuts it with an ellipsis.
    """

    BORDER = 1  # border.width
    PADDING_X = 3  # padding.width
    BUTTON_SIZE = 12  # the title font's height - 2, as openbox draws it here
    BUTTONS = 4  # N, I, M, C
    FONT_PATTERN = "sans:bold"
    FONT_POINTS = 8
    DPI = 96

    @classmethod
    def caption_width(cls, caption):
        font = subprocess.run(["fc-match", "-f", "%{file}", cls.FONT_PATTERN], capture_output=True,
                              text=True, check=True, timeout=20).stdout.strip()
        # The text's advance width, as a text layout measures it (not just its ink).
        out = subprocess.run(["convert", "-density", str(cls.DPI), "-pointsize", str(cls.FONT_POINTS),
                              "-font", font, f"label:{caption}", "-format", "%w", "info:"],
                             capture_output=True, text=True, check=True, timeout=20).stdout.strip()
        return int(out)

    @classmethod
    def frame_width_needed(cls, caption):
        slot = cls.BUTTON_SIZE + cls.PADDING_X + 1
        return cls.caption_width(caption) + 2 * (cls.PADDING_X + 1) + cls.BUTTONS * slot + 2 * cls.BORDER


# ---------------------------------------------------------------------------------------------------
# The program


class Program:
    """One cifrolad in a fresh empty working folder on the given desktop."""

    def __init__(self, desktop, binary, extra_env=None, file_name=None, clip_seconds=None):
        self.desktop = desktop
        # A "bart.avi" of this many seconds in the working folder, made by FFmpeg's command-line tool;
        # None for no clip.
        self.clip_seconds = clip_seconds
        self.binary = binary
        self.extra_env = extra_env or {}
        # Run under another file name: a copy, since the program reads its name through the link
        # /proc/self/exe, which a symbolic link would not change.
        self.file_name = file_name
        self.path = binary
        self.process = None
        self.cwd = None

    def start(self):
        if self.file_name is not None:
            folder = tempfile.mkdtemp(prefix="bin-", dir=self.desktop.workdir)
            self.path = os.path.join(folder, self.file_name)
            shutil.copy2(self.binary, self.path)
        self.cwd = tempfile.mkdtemp(prefix="cwd-", dir=self.desktop.workdir)
        # The drill plays "bart.avi" from the working folder after a wrong answer; none may be there
        # unless the case asks for one.
        if any(name.lower() == "bart.avi" for name in os.listdir(self.cwd)):
            raise CaseFailure(f"{self.cwd} holds a bart.avi")
        if self.clip_seconds is not None:
            made = subprocess.run(
                ["ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi",
                 "-i", f"testsrc=size=320x240:rate=10:duration={self.clip_seconds}",
                 "-c:v", "mjpeg", os.path.join(self.cwd, "bart.avi")],
                capture_output=True, text=True, timeout=60)
            if made.returncode != 0:
                raise CaseFailure(f"ffmpeg could not make the clip: {made.stderr}")
        env = dict(self.desktop.env)
        # Qt 6.4 connects at once to a bus named in AT_SPI_BUS_ADDRESS, before its bridge listens, and
        # then never registers with the registry; found through the session bus, it does.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.update(self.desktop.program_env)
        env = {key: value for key, value in env.items() if value is not None}
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            # The pupil's desktop is Russian: the decimal separator is ",".
            "LANG": "ru_RU.UTF-8",
        })
        env.update(self.extra_env)
        self.process = self.desktop._spawn("cifrolad", [self.path], env, cwd=self.cwd)
        return self

    def exited(self):
        return self.process.poll() is not None


# ---------------------------------------------------------------------------------------------------
# What the program shows, read through AT-SPI


class Node:
    """One accessible as read at one moment: role, name, states and a box's text; its place on the
    screen is read when first asked for."""

    __slots__ = ("role", "role_name", "name", "states", "text", "_extents", "children", "parent", "window",
                 "acc", "_screen")

    def __init__(self, screen, acc, role, role_name, name, states, text):
        self._screen = screen
        self.acc = acc
        self.role = role  # a Role constant; role_name is how this AT-SPI spells it, for messages
        self.role_name = role_name
        self.name = name
        self.states = states
        self.text = text
        self._extents = None
        self.children = []
        self.parent = None
        self.window = None

    @property
    def extents(self):
        """(x, y, width, height) on the screen."""
        if self._extents is None:
            self._extents = self._screen._extents(self.acc)
        return self._extents

    @property
    def showing(self):
        return "showing" in self.states

    @property
    def description(self):
        return self.acc.description or ""

    @property
    def focused(self):
        return "focused" in self.states

    @property
    def checked(self):
        return "checked" in self.states

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, role=None, name=None, showing=None, where=None):
        return [node for node in self.walk()
                if (role is None or node.role == role)
                and (name is None or node.name == name)
                and (showing is None or node.showing == showing)
                and (where is None or where(node))]

    def find(self, role=None, name=None, showing=None, where=None):
        found = self.find_all(role, name, showing, where)
        return found[0] if found else None

    # Controls a pupil works; every other leaf with a name is text to read (a label, a status line).
    CONTROL_ROLES = (Role.PUSH_BUTTON, Role.RADIO_BUTTON, Role.CHECK_BOX, Role.TEXT, Role.MENU_ITEM,
                     Role.COMBO_BOX, Role.SPIN_BUTTON, Role.ENTRY, Role.PASSWORD_TEXT)

    def find_texts(self, name=None, showing=None):
        """Texts shown to read, whatever role the toolkit gives them: named leaves that are no controls."""
        return self.find_all(name=name, showing=showing,
                             where=lambda n: n.name and not n.children and n.role not in self.CONTROL_ROLES)

    def find_text(self, name=None, showing=None):
        found = self.find_texts(name, showing)
        return found[0] if found else None

    def focus(self):
        """The control holding the keyboard focus below this node, or None. Containers on the way to it
        may report the focus too; the holder is the innermost."""
        focused = [node for node in self.walk() if node.focused]
        return focused[-1] if focused else None

    def describe(self):
        states = ",".join(sorted(s for s in self.states if s in ("focused", "checked", "showing")))
        value = f" text={self.text!r}" if self.role == Role.TEXT else ""
        return f"{self.role_name} {self.name!r}{value} [{states}]"

    def __repr__(self):
        return self.describe()


class Screen:
    """The program's windows as AT-SPI shows them. Every query reads afresh; nothing is cached."""

    _STATES = ("focused", "showing", "visible", "checked", "active", "focusable", "enabled")
    # Nothing below these is looked at unless asked for: the menus of the main window are many
    # accessibles and each costs D-Bus round trips on every poll.
    _PRUNED = (Role.MENU_BAR,)

    def __init__(self, pid):
        # pyatspi reads the bus addresses from the environment when it is first imported.
        import pyatspi  # noqa: PLC0415
        from gi.repository import Atspi, GLib  # noqa: PLC0415

        self._pyatspi = pyatspi
        self._glib = GLib
        self.pid = pid
        self._desktop = pyatspi.Registry.getDesktop(0)
        # Labels and states change without events that a poller would see; read everything live.
        self._desktop.set_cache_mask(Atspi.Cache.NONE)
        self._state_ids = {name: getattr(pyatspi, "STATE_" + name.upper()) for name in self._STATES}

    def _pump(self):
        # The registry announces new applications through D-Bus signals that only the main loop sees.
        context = self._glib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def app(self):
        self._pump()
        found = []
        for index in range(self._desktop.childCount):
            # Known by its process, whatever name the program gives itself.
            app = self._desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.pid:
                found.append(app)
        # Only Qt may speak for the program. Under GNOME, Qt loads its GTK platform theme where it is
        # installed; GTK's own bridge would register the process a second time, as an application
        # that never answers, and every screen reader that asks it would hang.
        if len(found) > 1:
            raise CaseFailure(f"the program registered {len(found)} accessible applications, not one")
        return found[0] if found else None

    def _extents(self, acc):
        try:
            box = acc.queryComponent().getExtents(self._pyatspi.DESKTOP_COORDS)
            return (box.x, box.y, box.width, box.height)
        except NotImplementedError:
            return (0, 0, 0, 0)

    def _node(self, acc, prune=True, depth=0):
        state_set = acc.getState()
        states = {name for name, ident in self._state_ids.items() if state_set.contains(ident)}
        role = acc.getRole()
        text = acc.queryText().getText(0, -1) if role == Role.TEXT else None
        node = Node(self, acc, role, acc.getRoleName(), acc.name or "", states, text)
        if depth < 12 and not (prune and role in self._PRUNED):
            for index in range(acc.childCount):
                child = acc.getChildAtIndex(index)
                if child is not None:
                    child_node = self._node(child, prune, depth + 1)
                    child_node.parent = node
                    node.children.append(child_node)
        return node

    def _top_levels(self):
        app = self.app()
        if app is None:
            return []
        return [acc for acc in (app.getChildAtIndex(i) for i in range(app.childCount)) if acc is not None]

    def windows(self, showing_only=True, prune=True):
        """The program's top-level windows, each a Node tree; hidden windows are left out by default."""
        result = []
        for acc in self._top_levels():
            if showing_only and not acc.getState().contains(self._state_ids["showing"]):
                continue
            node = self._node(acc, prune)
            for member in node.walk():
                member.window = node
            result.append(node)
        return result

    def window_titles(self):
        """Titles of the program's shown windows, read without walking their contents."""
        return [acc.name for acc in self._top_levels()
                if acc.getState().contains(self._state_ids["showing"])]

    def window(self, title, prune=True):
        """The shown window with this title, read in full, or None."""
        for acc in self._top_levels():
            if acc.name == title and acc.getState().contains(self._state_ids["showing"]):
                node = self._node(acc, prune)
                for member in node.walk():
                    member.window = node
                return node
        return None

    def summary(self):
        """A short account of the screen for failure messages."""
        parts = []
        for node in self.windows():
            focus = node.focus()
            parts.append(f"{node.name!r}{' (active)' if 'active' in node.states else ''}"
                         f"{' focus on ' + focus.describe() if focus is not None else ''}")
        return "; ".join(parts) or "no window of the program"

    def dump(self):
        lines = []
        for node in self.windows(showing_only=False, prune=False):
            for member in node.walk():
                depth = 0
                parent = member.parent
                while parent is not None:
                    depth += 1
                    parent = parent.parent
                lines.append("  " * depth + f"{member.describe()} {member.extents}")
        return "\n".join(lines)


# ---------------------------------------------------------------------------------------------------
# One case: a desktop, the program on it, and the waits a case is written with


def beside(node, anchor):
    """True when node stands right of anchor on the same line (their vertical spans overlap)."""
    nx, ny, nw, nh = node.extents
    ax, ay, aw, ah = anchor.extents
    return nx >= ax + aw - 2 and ny < ay + ah and ay < ny + nh


def nearest_right_of(anchor, candidates):
    right = [node for node in candidates if node is not anchor and beside(node, anchor)]
    return min(right, key=lambda node: node.extents[0]) if right else None


class ScreenReader:
    """Orca on the case's desktop, with settings of its own and speech sent through speech-dispatcher and
    espeak-ng to ALSA's null device. What it says is read from its debug log ("SPEECH OUTPUT" lines),
    which holds every utterance whether or not a sound card plays it."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")

    def __init__(self, desktop):
        self.desktop = desktop
        self.log = os.path.join(desktop.workdir, "orca-debug.log")
        self.heard = 0
        self._last_size = None
        self._still_since = 0.0

    def start(self):
        env = dict(self.desktop.env)
        # Orca and speech-dispatcher need a locale the C library has; C.UTF-8 always is.
        env["LANG"] = "C.UTF-8"
        env.pop("AT_SPI_BUS_ADDRESS", None)
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
        prefs = os.path.join(self.desktop.workdir, "orca")
        os.makedirs(prefs, exist_ok=True)
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")
        self.desktop._spawn("orca", ["/usr/bin/python3", launcher, "--replace", "--user-prefs", prefs,
                                     "--debug-file", self.log], env)
        # Orca greets the desktop and then names the active window, the program's.
        wait_for("Orca to start and name the program's window",
                 lambda: any("Цифролад" in said for said in self.utterances()), timeout=30)
        # Orca goes on reading the program's tree for a while; keys pressed meanwhile may find it busy.
        wait_for("Orca to finish reading the program (its log still for a second)", self._quiet, timeout=30)
        self.heard = len(self.utterances())
        return self

    def _quiet(self):
        size = os.path.getsize(self.log)
        if size != self._last_size:
            self._last_size, self._still_since = size, time.monotonic()
            return False
        return time.monotonic() - self._still_since >= 1.0

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [match.group(1) for match in map(self.UTTERANCE.search, log) if match]
        except FileNotFoundError:
            return []

    def expect_said(self, what, matches, timeout=DEFAULT_TIMEOUT, keep=False):
        """Waits until Orca says something, after what it said before, for which matches(text) holds;
        returns that utterance. Later calls look only after it, or from it on with keep (one utterance
        may say two things: a window's caption and its focused box)."""
        def probe():
            said = self.utterances()
            for index in range(self.heard, len(said)):
                if matches(said[index]):
                    self.heard = index if keep else index + 1
                    return said[index]
            return None
        return wait_for(f"Orca to say {what}", probe, timeout,
                        describe=lambda: f"Orca said {self.utterances()[self.heard:]}")

    def expect_said_all(self, expected, timeout=DEFAULT_TIMEOUT):
        """Waits until Orca has said each of `expected`, a list of (what, matches), in any order, each in
        an utterance of its own after what it said before; later calls look only after the last of them.
        For things that happen at once (a verdict shown as the focus moves on), whose order of speech
        differs between Orca versions."""
        def probe():
            said = self.utterances()
            used = set()
            for _, matches in expected:
                found = next((index for index in range(self.heard, len(said))
                              if index not in used and matches(said[index])), None)
                if found is None:
                    return False
                used.add(found)
            self.heard = max(used) + 1
            return True
        whats = " and ".join(what for what, _ in expected)
        wait_for(f"Orca to say {whats}", probe, timeout,
                 describe=lambda: f"Orca said {self.utterances()[self.heard:]}")


class Session:
    """A case's desktop and program. Use as a context manager; on failure it keeps a screenshot, the
    accessibility tree, the window list and the program's output in the artifacts folder.

    One Session per process: pyatspi binds to the accessibility bus of the first desktop it meets.
    """

    MAIN = "Цифролад"

    def __init__(self, name, binary, artifacts, screen_size=(1280, 1024), env=None, file_name=None,
                 clip_seconds=None, screen_reader=False, session="x11", pupil=None, dpi=None, task_bar=0):
        self.name = name
        self.session = session
        self.dpi = dpi
        self.task_bar = task_bar
        # The pupil's name a case types, where the case's own cannot be typed on this desktop.
        self.pupil = pupil
        self.clip_seconds = clip_seconds
        # Orca, listening to the program as a blind pupil's screen reader does (ScreenReader).
        self.screen_reader = screen_reader
        self.reader = None
        self.binary = binary
        self.file_name = file_name
        self.artifacts = artifacts
        self.screen_size = screen_size
        self.extra_env = env or {}
        self.workdir = None
        self.desktop = None
        self.program = None
        self.screen = None

    def __enter__(self):
        self.workdir = tempfile.mkdtemp(prefix=f"cifrolad-e2e-{self.name}-")
        try:
            self.desktop = Desktop(self.workdir, *self.screen_size, session=self.session, dpi=self.dpi,
                                   task_bar=self.task_bar).start()
            # pyatspi finds the buses through the environment of this process.
            for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
                os.environ[key] = self.desktop.env[key]
            self.program = Program(self.desktop, self.binary, self.extra_env, self.file_name,
                                   self.clip_seconds).start()
            self.screen = Screen(self.program.process.pid)
            self.expect_active(self.MAIN, timeout=20)
            if self.screen_reader:
                self.reader = ScreenReader(self.desktop).start()
        except BaseException:
            self.__exit__(*__import__("sys").exc_info())
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        try:
            if exc_type is not None and self.desktop is not None and self.desktop.display:
                self._keep_evidence()
        finally:
            leftovers = self.desktop.stop() if self.desktop is not None else []
            if self.workdir is not None:
                shutil.rmtree(self.workdir, ignore_errors=True)
        if leftovers and exc_type is None:
            raise CaseFailure(f"processes left running after the case: {leftovers}")
        return False

    def _keep_evidence(self):
        folder = os.path.join(self.artifacts, self.name)
        os.makedirs(folder, exist_ok=True)
        with contextlib.suppress(Exception):
            self.desktop.screenshot(os.path.join(folder, "screen.png"))
        with contextlib.suppress(Exception), open(os.path.join(folder, "windows.txt"), "w") as out:
            out.write(f"active: {self.desktop.active_title()!r}\n")
            out.write("shown, bottom to top:\n")
            for window in self.desktop.stacking():
                if self.desktop.is_viewable(window):
                    out.write(f"  {self.desktop.window_name(window)!r} "
                              f"frame {self.desktop.frame_geometry(window)}\n")
        if self.screen is not None:
            with contextlib.suppress(Exception), open(os.path.join(folder, "accessibility.txt"), "w") as out:
                out.write(self.screen.dump() + "\n")
        for name, (path, log) in self.desktop.logs.items():
            with contextlib.suppress(Exception):
                log.flush()
                shutil.copy(path, os.path.join(folder, f"{name}.log"))
        if self.reader is not None:
            with contextlib.suppress(Exception):
                shutil.copy(self.reader.log, os.path.join(folder, "orca-debug.log"))

    # -- keys ----------------------------------------------------------------------------------

    def _settle(self):
        # Without XWayland nothing on X tells when the program has the keyboard: the keys wait until the
        # compositor has answered what the program asked of it before, and the program has read that
        # answer (it answers the accessibility query after the events that came before it).
        if not self.desktop.shows_windows_on_x:
            self.desktop.compositor_round_trip()
            self.screen.window_titles()

    def key(self, *keys):
        self._settle()
        self.desktop.key(*keys)

    def type(self, text):
        self._settle()
        self.desktop.type_text(text)

    def lone_alt(self):
        self._settle()
        self.desktop.tap_lone_alt()

    # -- waits ---------------------------------------------------------------------------------

    def active_title(self):
        """The title of the active window: the window manager's, or where no X display shows the windows,
        the program's own."""
        if self.desktop.shows_windows_on_x:
            return self.desktop.active_title()
        active = [window.name for window in self.screen.windows(prune=True) if "active" in window.states]
        return active[0] if len(active) == 1 else None

    def _describe(self):
        return f"active window {self.active_title()!r}; program: {self.screen.summary()}"

    def wait(self, what, probe, timeout=DEFAULT_TIMEOUT):
        return wait_for(what, probe, timeout, describe=self._describe)

    def expect_active(self, title, timeout=DEFAULT_TIMEOUT):
        """Waits until the window titled `title` is shown, on top of the program's windows and active
        (for the window manager and for the program) and returns it as read then."""
        def probe():
            if self.desktop.shows_windows_on_x and (self.desktop.active_title() != title
                                                    or self.desktop.top_title() != title):
                return None
            window = self.screen.window(title)
            return window if window is not None and "active" in window.states else None
        return self.wait(f"the window {title!r} to be on top and active", probe, timeout)

    def expect_gone(self, title, timeout=DEFAULT_TIMEOUT):
        self.wait(f"the window {title!r} to close",
                  lambda: title not in self.screen.window_titles() and not self.desktop.windows_titled(title),
                  timeout)

    def expect_focus(self, title, what, matches, timeout=DEFAULT_TIMEOUT):
        """Waits until `title` is active and the control holding the focus satisfies matches(node, window).
        Returns (window, focused node)."""
        def probe():
            if self.active_title() != title:
                return None
            window = self.screen.window(title)
            if window is None:
                return None
            focus = window.focus()
            return (window, focus) if focus is not None and matches(focus, window) else None
        return self.wait(f"the focus on {what} in {title!r}", probe, timeout)

    def expect(self, title, what, condition, timeout=DEFAULT_TIMEOUT):
        """Waits until condition(window) holds for the shown window `title`; returns its value."""
        def probe():
            window = self.screen.window(title)
            return condition(window) if window is not None else None
        return self.wait(f"{what} in {title!r}", probe, timeout)
