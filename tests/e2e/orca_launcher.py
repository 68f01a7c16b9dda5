#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with its debug log written line by line.

Orca opens the file given with --debug-file with Python's default block buffering, so what it has just
said may sit in memory for a long time; the cases wait on that file. Every other file Orca opens is
opened as usual.
"""

import builtins
import runpy
import sys

log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def open_log_line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_log_line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
