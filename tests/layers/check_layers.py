#!/usr/bin/env python3
# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layers of the tree point one way, and this check holds them to it.

    core  <-  platform  <-  views  <-  app        (the command line: core only)

A source file under src/<layer>/ may include the headers of its own layer and of the layers below
it, never of one above: the pure cores know nothing of Qt's desktop services, the services nothing
of the screens, no screen anything of the composition root. An include is resolved the way the
build resolves it: beside the including file, else under src/core, src/platform, src/views and src.

A QML file under src/<layer>/ holds to the same rule by its imports: each of our modules
(Orvanta.*) belongs to the layer of the folder whose CMakeLists.txt declares it
(qt_add_qml_module(... URI Orvanta.Shell ...)), and a file may import the modules of its own layer
and of the layers below. An import of one of our modules that no folder declares is a breach too:
the check could not place it.

    check_layers.py SRC_DIR     exit 0 when every include and import holds, else 1 with one line
                                per breach
"""
import os
import re
import sys

RANK = {"core": 0, "platform": 1, "views": 2, "app": 3}
# What each layer may include besides its own and the lower ones.
ALLOWED = {layer: {l for l, r in RANK.items() if r <= rank} for layer, rank in RANK.items()}
ALLOWED["cli"] = {"core", "cli"}
INCLUDE_ROOTS = ["core", "platform", "views", ""]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
QML_MODULE = re.compile(r'qt_add_qml_module\s*\((.*?)\)', re.DOTALL)
QML_URI = re.compile(r'\bURI\s+([A-Za-z_][\w.]*)')
OUR_MODULES = "Orvanta"
QML_IMPORT = re.compile(r'^\s*import\s+(' + OUR_MODULES + r'(?:\.\w+)*)\b', re.MULTILINE)


def layer_of(src, path):
    return os.path.relpath(path, src).split(os.sep)[0]


def resolve(src, including, header):
    beside = os.path.join(os.path.dirname(including), header)
    if os.path.isfile(beside):
        return beside
    for root in INCLUDE_ROOTS:
        candidate = os.path.join(src, root, header)
        if os.path.isfile(candidate):
            return candidate
    return None  # a generated header (moc, version) or one of a library: not a layer's


def strip_cmake_comments(text):
    return re.sub(r'#[^\n]*', '', text)


def qml_module_layers(src):
    """Each of our QML modules' URI, with the layer of the folder that declares it."""
    layers = {}
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = strip_cmake_comments(f.read())
        for stanza in QML_MODULE.findall(text):
            uri = QML_URI.search(stanza)
            if uri:
                layers[uri.group(1)] = layer_of(src, os.path.join(folder, "CMakeLists.txt"))
    return layers


def strip_qml_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.DOTALL)
    return re.sub(r'//[^\n]*', '', text)


def layered_files(src, endings):
    """Each file under src/<layer>/ of a layer that the rule covers, with its layer and text."""
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(endings):
                continue
            path = os.path.join(folder, name)
            layer = layer_of(src, path)
            if layer not in ALLOWED:
                continue
            with open(path, encoding="utf-8") as f:
                yield path, layer, f.read()


def qml_breaches(src):
    modules = qml_module_layers(src)
    for path, layer, text in layered_files(src, ".qml"):
        for uri in QML_IMPORT.findall(strip_qml_comments(text)):
            to = modules.get(uri)
            if to is None:
                yield f"{os.path.relpath(path, src)}: imports {uri}, which no folder under src declares"
            elif to not in ALLOWED[layer]:
                yield f"{os.path.relpath(path, src)}: imports {uri} of {to}, above {layer}"


def include_breaches(src):
    for path, layer, text in layered_files(src, (".cpp", ".hpp", ".h")):
        for header in INCLUDE.findall(text):
            target = resolve(src, path, header)
            if target is None:
                continue
            to = layer_of(src, target)
            if to in RANK or to == "cli":
                if to not in ALLOWED[layer]:
                    yield f'{os.path.relpath(path, src)}: includes "{header}" of {to}, above {layer}'


def breaches(src):
    yield from include_breaches(src)
    yield from qml_breaches(src)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    found = list(breaches(os.path.abspath(src)))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) or import(s) against the direction core <- platform <- views <- app"
              " (cli: core only)")
        return 1
    print("the layers hold, by the includes and the QML imports: core <- platform <- views <- app,"
          " the command line on core only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
