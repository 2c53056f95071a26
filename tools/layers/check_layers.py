#!/usr/bin/env python3
"""Checks that every project include, in quotes or angle brackets, points down the layers
of layers.txt.

A file may include headers of its own folder, of any folder on an earlier line of the table,
and of any folder earlier in its own group on its own line. SDL headers are allowed only in
the files the table's "sdl:" lines name.

Usage: check_layers.py [ROOT] [--table FILE]
  ROOT   the source tree (default: the repository this script lives in)
  FILE   the layer table (default: ROOT/tools/layers/layers.txt)
Exit status 0 when clean, 1 on an offending include, 2 when the table cannot be read.
"""

import fnmatch
import os
import re
import sys
from dataclasses import dataclass
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# SDL.h, SDL_ttf.h, SDL2/SDL.h, SDL3/...: the library's own headers, not sdl_device.h of ours.
SDL_HEADER = re.compile(r"SDL\d*(?:[/_.]|$)")
TABLE_IN_TREE = Path("tools") / "layers" / "layers.txt"


class TableError(Exception):
    pass


@dataclass(frozen=True)
class Place:
    layer: int  # line of the table
    group: int  # "|"-separated part of the line
    order: int  # position in the group


@dataclass
class Table:
    places: dict  # folder -> Place
    sdl: list  # allow-list patterns

    def folder_of(self, path):
        """The longest table folder that `path` lies in, or None."""
        parts = path.split("/")
        for n in range(len(parts), 0, -1):
            folder = "/".join(parts[:n])
            if folder in self.places:
                return folder
        return None

    def may_include(self, folder, target):
        if folder == target:
            return True
        a, b = self.places[folder], self.places[target]
        if b.layer != a.layer:
            return b.layer < a.layer
        return b.group == a.group and b.order < a.order

    def sdl_allowed(self, path):
        for pattern in self.sdl:
            if pattern.endswith("/"):
                if path.startswith(pattern):
                    return True
            elif fnmatch.fnmatchcase(path, pattern):
                return True
        return False


def parse_table(text):
    places = {}
    sdl = []
    layer = 0
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("sdl:"):
            sdl.extend(p.strip("/") + "/" if p.endswith("/") else p for p in line[4:].split())
            continue
        groups = [g.split() for g in line.split("|")]
        if any(not g for g in groups):
            raise TableError(f"line {number}: an empty group")
        for g, folders in enumerate(groups):
            for order, folder in enumerate(folders):
                folder = folder.strip("/")
                if folder in places:
                    raise TableError(f"line {number}: {folder} is listed twice")
                places[folder] = Place(layer, g, order)
        layer += 1
    return Table(places, sdl)


def load_table(path):
    try:
        return parse_table(Path(path).read_text(encoding="utf-8"))
    except OSError as e:
        raise TableError(f"cannot read {path}: {e.strerror}") from e


def source_files(root, table):
    """(relative path, folder) of every .h/.cpp, in a stable order; folder is None for a file
    that no table folder holds."""
    found = []
    for dirpath, dirnames, filenames in os.walk(root):
        at_top = Path(dirpath) == root
        # Build trees hold generated copies; hidden folders are tooling.
        dirnames[:] = [d for d in dirnames
                       if not d.startswith(".") and not (at_top and d.startswith("build"))]
        for name in filenames:
            if Path(name).suffix not in SOURCE_SUFFIXES:
                continue
            rel = (Path(dirpath) / name).relative_to(root).as_posix()
            found.append((rel, table.folder_of(rel)))
    return sorted(found)


def offences(root, table):
    """One message per include against the table, as `file:line: what`."""
    root = Path(root)
    found = []
    for rel, folder in source_files(root, table):
        if folder is None:
            found.append(f"{rel}: no layer of the table holds this folder")
            continue
        text = (root / rel).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            bracket, target = m.groups()
            shown = f"<{target}>" if bracket == "<" else f'"{target}"'
            if SDL_HEADER.match(target):
                if not table.sdl_allowed(rel):
                    found.append(f"{rel}:{number}: SDL header outside the SDL back ends ({shown})")
                continue
            # A project header in angle brackets is still a project header.
            target_folder = table.folder_of(target)
            if target_folder is not None and not table.may_include(folder, target_folder):
                found.append(f"{rel}:{number}: {folder} may not include {target_folder} ({shown})")
    return found


def main(argv):
    args = argv[1:]
    table_path = None
    if "--table" in args:
        i = args.index("--table")
        if i + 1 >= len(args):
            print("check_layers.py: --table needs a file", file=sys.stderr)
            return 2
        table_path = args[i + 1]
        del args[i:i + 2]
    if len(args) > 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(args[0]) if args else Path(__file__).resolve().parents[2]
    try:
        table = load_table(table_path or root / TABLE_IN_TREE)
    except TableError as e:
        print(f"check_layers.py: {e}", file=sys.stderr)
        return 2
    found = offences(root, table)
    for message in found:
        print(message)
    if found:
        files = len({m.split(":", 1)[0] for m in found})
        print(f"{len(found)} include(s) against the layers in {files} file(s)")
        return 1
    print("Layers OK: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
