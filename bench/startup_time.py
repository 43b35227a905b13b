#!/usr/bin/env python3
"""Start-up time of the game: from launch to its main window mapped on the X display.

Run it on an X display of its own, for example

    xvfb-run -a -s "-screen 0 1280x800x24" python3 bench/startup_time.py build/brannock

Each run starts the program with fresh settings (a temporary configuration folder), watches
the root window for the main window ("Brannock", not the splash screen) to be mapped, and
kills the program there, so nothing is saved. It prints every run and the median in seconds.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
ANY_PROPERTY_TYPE = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
        ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
    ]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def window_property(x, display, window, name):
    """The raw bytes of a window property, b"" when it is not set."""
    atom = x.XInternAtom(display, name, 0)
    actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
    count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    status = x.XGetWindowProperty(display, window, atom, 0, 1024, 0, ANY_PROPERTY_TYPE, ctypes.byref(actual_type),
                                  ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
                                  ctypes.byref(data))
    if status != 0 or not data.value:
        return b""
    size = count.value * {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}.get(actual_format.value, 1)
    raw = ctypes.string_at(data.value, size)
    x.XFree(data)
    return raw


def is_main_window(x, display, window, splash_type):
    if window_property(x, display, window, b"_NET_WM_NAME") != b"Brannock":
        return False
    kind = window_property(x, display, window, b"_NET_WM_WINDOW_TYPE")
    return splash_type not in [int.from_bytes(kind[i:i + 8], sys.byteorder) for i in range(0, len(kind), 8)]


def one_run(x, display, program, timeout):
    root = x.XDefaultRootWindow(display)
    splash_type = x.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_SPLASH", 0)
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb")
        start = time.perf_counter()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            fd = x.XConnectionNumber(display)
            event = XEvent()
            while time.perf_counter() - start < timeout:
                if not x.XPending(display):
                    select.select([fd], [], [], 0.01)
                    continue
                x.XNextEvent(display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and is_main_window(x, display, event.xmap.window, splash_type):
                    return time.perf_counter() - start
            raise RuntimeError("the main window did not show within %s s" % timeout)
        finally:
            process.send_signal(signal.SIGKILL)
            process.wait()
            x.XSelectInput(display, root, 0)
            x.XFlush(display)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the game's executable")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--timeout", type=float, default=20.0)
    args = parser.parse_args()
    x = load_xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no X display: run under xvfb-run")
    times = []
    for run in range(args.runs):
        times.append(one_run(x, display, os.path.abspath(args.program), args.timeout))
        print("run %d: %.3f s" % (run + 1, times[-1]))
    print("median of %d runs: %.3f s" % (len(times), statistics.median(times)))
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
