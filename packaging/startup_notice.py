#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""startup_notice.py ID SECONDS

Waits on the X display for the startup notification message "remove: ID=ID ..." that a
program started with DESKTOP_STARTUP_ID=ID sends to the root window once its window is
shown, the message a launcher's busy cursor waits for. Prints "ready" once it listens and
every message it reads; exits 0 when the one for ID came, 1 when SECONDS passed without it.
Plain Xlib through ctypes, so that the test needs no Python binding to be installed.
"""
import ctypes
import ctypes.util
import select
import sys
import time


# XClientMessageEvent; its data is a union of char[20], short[10] and long[5], aligned as a long.
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
PROPERTY_CHANGE_MASK = 1 << 22


def main():
    wanted, seconds = sys.argv[1], float(sys.argv[2])
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        print("startup_notice: no display", file=sys.stderr)
        return 1
    # The messages go to the root window with the property-change mask (the startup
    # notification protocol of freedesktop.org): selecting that mask on the root receives them.
    x.XSelectInput(display, x.XDefaultRootWindow(display), PROPERTY_CHANGE_MASK)
    begin = x.XInternAtom(display, b"_NET_STARTUP_INFO_BEGIN", 0)
    more = x.XInternAtom(display, b"_NET_STARTUP_INFO", 0)
    x.XSync(display, 0)
    print("ready", flush=True)

    deadline = time.monotonic() + seconds
    messages = {}  # the bytes read so far from each sending window
    event = Event()
    while True:
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(event))
            if event.type != CLIENT_MESSAGE:
                continue
            client = event.client
            if client.message_type == begin:
                messages[client.window] = b""
            elif client.message_type != more or client.window not in messages:
                continue
            chunk = ctypes.string_at(ctypes.addressof(client) + ClientMessage.data.offset, 20)
            text = messages[client.window] + chunk.split(b"\0")[0]
            if b"\0" not in chunk:
                messages[client.window] = text
                continue
            del messages[client.window]
            line = text.decode("utf-8", "replace")
            print(line, flush=True)
            if line.startswith("remove:") and f"ID={wanted}" in line.split():
                return 0
        left = deadline - time.monotonic()
        if left <= 0:
            return 1
        select.select([x.XConnectionNumber(display)], [], [], left)


if __name__ == "__main__":
    sys.exit(main())
