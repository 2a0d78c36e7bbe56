#!/usr/bin/python3
"""Reads and drives the program through the accessibility bus, as a screen
reader does, where no seat or pointer can reach it.

Usage: atspi.py APP tree           prints the accessible tree, one node a line
       atspi.py APP press NAME     presses the button whose name is NAME
Waits up to ten seconds for the application and the button to appear."""
import sys
import time

import pyatspi


def application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"no application {name!r} on the accessibility bus")


def nodes(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from nodes(child, depth + 1)


def describe(node):
    states = node.getState()
    focused = " focused" if states.contains(pyatspi.STATE_FOCUSED) else ""
    return f"{node.getRoleName()} {node.name!r}{focused}"


def main():
    app_name, command = sys.argv[1], sys.argv[2]
    app = application(app_name)
    if command == "tree":
        for node, depth in nodes(app):
            print("  " * depth + describe(node))
        return
    if command == "press":
        wanted = sys.argv[3]
        for _ in range(100):
            for node, _depth in nodes(application(app_name)):
                if node.getRoleName() == "push button" and node.name == wanted:
                    node.queryAction().doAction(0)
                    return
            time.sleep(0.1)
        sys.exit(f"no button {wanted!r}")
    sys.exit(f"unknown command {command!r}")


if __name__ == "__main__":
    main()
