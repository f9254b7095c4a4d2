#!/usr/bin/env python3
"""Checks that every #include in src/ follows the layer arrows.

The arrows are the DEPS of each src/<library>/CMakeLists.txt (lorrimond_library),
followed through: a library may include itself and every library it reaches
through them, and may include a Qt header only when Qt is among what it reaches.
The application (src/app) may include every library. Prints each include that
points up or sideways, or reaches Qt where the library may not, and fails.

Usage: check-layers.py [repository root]
"""
import pathlib
import re
import sys

LIBRARY = re.compile(r"lorrimond_library\(\s*lorrimond_(\w+)\s+DEPS([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Q(t\w*/|[A-Z]\w*$|t\w*$)")
ALL = "app"


def arrows(src):
    """Each library's own DEPS: the libraries it names, and whether it names Qt."""
    named = {}
    for cmake in sorted(src.glob("*/CMakeLists.txt")):
        match = LIBRARY.search(cmake.read_text())
        if match is None:
            continue
        deps = match.group(2).split()
        named[match.group(1)] = (
            {d[len("lorrimond_"):] for d in deps if d.startswith("lorrimond_")},
            any(d.startswith("Qt6::") for d in deps),
        )
    return named


def reach(named):
    """Each library's closure: the libraries it may include, and whether Qt is among them."""
    closure = {}

    def walk(library):
        if library not in closure:
            libraries, qt = {library}, named[library][1]
            for dep in named[library][0]:
                walk(dep)
                libraries |= closure[dep][0]
                qt = qt or closure[dep][1]
            closure[library] = (libraries, qt)

    for library in named:
        walk(library)
    return closure


def problems(src):
    closure = reach(arrows(src))
    libraries = set(closure)
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        library = path.relative_to(src).parts[0]
        if library == ALL:
            continue
        shown = path.relative_to(src.parent)
        if library not in closure:
            found.append(f"{shown}: the library {library} has no lorrimond_library DEPS")
            continue
        allowed, qt = closure[library]
        text = path.read_text(errors="replace")
        for match in INCLUDE.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            header = match.group(2)
            target = header.split("/")[0]
            if match.group(1) == '"' and target in libraries | {ALL} and target not in allowed:
                found.append(f"{shown}:{line}: includes \"{header}\": {library} may include only "
                             f"{', '.join(sorted(allowed))}")
            elif match.group(1) == "<" and QT_HEADER.match(header) and not qt:
                found.append(f"{shown}:{line}: includes <{header}>: {library} never includes Qt")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = problems(root / "src")
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
