#!/usr/bin/env python3
"""Prints the X window that owns the CLIPBOARD selection (0 for none).

wine takes the selection with a new window at each copy, so a change of
owner tells that a copy in a Windows program has reached X.
"""
import ctypes
import sys

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XGetSelectionOwner.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("clipboard-owner: cannot open the X display")
print(xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, b"CLIPBOARD", 0)))
xlib.XCloseDisplay(display)
