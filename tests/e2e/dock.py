#!/usr/bin/python3
"""Docks of the test's own, as panels and taskbars are: a window of the dock
type along an edge of the screen that reserves its strip of the screen
(_NET_WM_STRUT_PARTIAL) until it is ended.
Usage: dock.py EDGE PIXELS [EDGE PIXELS...]   (EDGE: left or top)"""
import sys

from Xlib import X, Xatom, display

shown = display.Display()
screen = shown.screen()
width, height = screen.width_in_pixels, screen.height_in_pixels
atom = shown.intern_atom
arguments = sys.argv[1:]
for edge, pixels in zip(arguments[::2], map(int, arguments[1::2])):
    # left, right, top, bottom, then where along its edge each strip lies
    strut = [0] * 12
    if edge == "left":
        bounds = (0, 0, pixels, height)
        strut[0], strut[4], strut[5] = pixels, 0, height - 1
    else:
        bounds = (0, 0, width, pixels)
        strut[2], strut[8], strut[9] = pixels, 0, width - 1
    dock = screen.root.create_window(*bounds, 0, screen.root_depth, X.InputOutput,
                                     X.CopyFromParent, background_pixel=screen.black_pixel)
    dock.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                         [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    dock.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
    dock.map()
shown.sync()
while True:
    shown.next_event()
