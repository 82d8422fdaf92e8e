#!/usr/bin/env python3
# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layer check on the small tree breach/src: it fails, and names exactly its breaches, by
include and by QML import, and nothing that holds (an import of a module of the file's own layer,
an import or a module declaration in a comment).

    check_layers_test.py CHECK_LAYERS_PY    exit 0 when the check finds what it should
"""
import os
import subprocess
import sys

EXPECTED = {
    'core/calc/solar.cpp: includes "shell/global.hpp" of views, above core',
    'cli/main.cpp: includes "language/language_service.hpp" of platform, above cli',
    "views/shell/qml/Main.qml: imports Orvanta.App of app, above views",
    "views/shell/qml/Main.qml: imports Orvanta.Nowhere, which no folder under src declares",
}


def main():
    check = sys.argv[1]
    tree = os.path.join(os.path.dirname(os.path.abspath(__file__)), "breach", "src")
    run = subprocess.run([sys.executable, check, tree], capture_output=True, text=True)
    lines = set(run.stdout.splitlines()[:-1])  # the last line counts them
    ok = True
    if run.returncode != 1:
        print(f"the check exited {run.returncode}, not 1")
        ok = False
    for missing in sorted(EXPECTED - lines):
        print(f"not found: {missing}")
        ok = False
    for extra in sorted(lines - EXPECTED):
        print(f"found, but holds: {extra}")
        ok = False
    if ok:
        print(f"the check finds the {len(EXPECTED)} breaches of the small tree, and nothing else")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
