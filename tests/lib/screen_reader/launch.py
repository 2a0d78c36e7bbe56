"""Starts the system's screen reader under a process name of its own, so
that it neither sees nor ends a screen reader the user runs (the system's
launcher refuses to start beside one, and its --replace kills every one of
the user's), with its settings in $HOME and its speech going to
speech_log.py's file.
Usage: python3 launch.py   (with DISPLAY, the session bus and SPEECH_LOG set)"""
import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
libc = ctypes.CDLL("libc.so.6")
libc.prctl(15, b"orca-under-test", 0, 0, 0)  # PR_SET_NAME

from orca import orca  # noqa: E402  (after the name, as the system's launcher does)

manager = orca.getSettingsManager()
manager.activate(os.path.join(os.environ["HOME"], "orca"),
                 {"speechServerFactory": "speech_log", "speechServerInfo": None,
                  "enableSpeech": True, "enableBraille": False, "enableSound": False})
sys.exit(orca.main())
