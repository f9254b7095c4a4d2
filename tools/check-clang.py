#!/usr/bin/env python3
"""Checks that the sources of the fuzz build also compile with clang.

The fuzz targets and the libraries below them are built with clang (fuzz/run),
everything else with the system's g++: code that only one of them accepts
breaks the other build unseen. This runs clang's syntax check (no code made)
over each source of src/ and fuzz/ that the compile commands name, with that
source's own flags, several at a time, and prints every source clang refuses
with clang's first errors.

Most of the work would be parsing the same system headers again for each
source, so the sources that share flags share a precompiled header of the
system headers (<...>) they include, directly or through the project's
headers, made in a temporary folder in the build folder. A source that fails
with it is checked again without it, so that only clang's verdict on the
source itself is reported. The precompiled header comes before the source, so
a missing system include goes unseen here; the g++ build refuses it.

Usage: check-clang.py <build folder> [clang++] [jobs]
A missing clang is reported and skips the check (exit 77).
"""
import collections
import concurrent.futures
import functools
import json
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def flags(entry):
    """The entry's compiler flags, without the compiler, source, output and dependency files."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-c", "-MD", "-MMD", entry["file"]):
            kept.append(word)
    return tuple(kept)


def include_folders(words, directory):
    """The folders the flags search for includes in, in order."""
    folders = []
    for i, word in enumerate(words):
        if word in ("-I", "-isystem", "-iquote") and i + 1 < len(words):
            folders.append(words[i + 1])
        elif word.startswith("-I") and len(word) > 2:
            folders.append(word[2:])
    return tuple(pathlib.Path(directory, folder) for folder in folders)


@functools.cache
def includes(path):
    """The (kind, name) of each include of a file, kind '<' or '"'."""
    try:
        return INCLUDE.findall(path.read_text(errors="replace"))
    except OSError:  # clang says what is wrong with a source it cannot read
        return []


@functools.cache
def project_header(name, folders):
    """The project header a "..." include finds in these folders, or None."""
    for folder in folders:
        if (folder / name).is_file():
            header = (folder / name).resolve()
            return header if header.is_relative_to(ROOT) else None
    return None


def system_headers(source, folders):
    """The <...> includes of a source and of the project headers it reaches."""
    found, seen, waiting = {}, {source}, [source]
    while waiting:
        path = waiting.pop()
        for kind, name in includes(path):
            if kind == "<":
                found.setdefault(name)
                continue
            header = project_header(name, (path.parent, *folders))
            if header is not None and header not in seen:
                seen.add(header)
                waiting.append(header)
    return found


def precompile(clang, words, directory, headers, path):
    """Makes the precompiled header of these headers; None if clang cannot."""
    listing = path.with_suffix(".h")
    # Qt's keywords (signals, slots) are macros that break C headers read after them.
    headers = sorted(headers, key=lambda name: name.startswith("Q"))
    # A header the flags do not reach is left out (a source may include it only
    # where a feature is built).
    listing.write_text("".join(f"#if __has_include(<{name}>)\n#include <{name}>\n#endif\n"
                               for name in headers))
    # The templates the headers use are instantiated once here, not in each check.
    result = subprocess.run([clang, "-x", "c++-header", "-w", "-fpch-instantiate-templates", *words,
                             str(listing), "-o", str(path)],
                            cwd=directory, capture_output=True, text=True)
    if result.returncode == 0:
        return path
    errors = [line for line in result.stderr.splitlines() if "error:" in line]
    print("Sources checked without a precompiled header:", *errors[:1])
    return None


def check(clang, entry, words, pch):
    """None when clang accepts the source, else the source and clang's first errors."""
    command = [clang, "-fsyntax-only", "-w", *words, entry["file"]]
    if pch is not None:
        accepted = subprocess.run([*command[:3], "-include-pch", str(pch), *command[3:]],
                                  cwd=entry["directory"], capture_output=True)
        if accepted.returncode == 0:
            return None
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode == 0:
        return None
    errors = [line for line in result.stderr.splitlines() if "error:" in line]
    return entry["file"] + "\n  " + "\n  ".join(errors[:5])


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    clang = sys.argv[2] if len(sys.argv) > 2 else "clang++"
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count() or 1
    if shutil.which(clang) is None:
        print(f"{clang} is not installed: nothing checked")
        return SKIPPED
    entries = json.loads((build / "compile_commands.json").read_text())
    # The sources the build makes (moc) lie in the build folder, outside these.
    folders = (ROOT / "src", ROOT / "fuzz")
    entries = [e for e in entries
               if any(pathlib.Path(e["file"]).resolve().is_relative_to(f) for f in folders)]
    groups = collections.defaultdict(lambda: ([], {}))
    for entry in entries:
        words = flags(entry)
        members, headers = groups[entry["directory"], words]
        members.append(entry)
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        headers.update(system_headers(source, include_folders(words, entry["directory"])))
    with tempfile.TemporaryDirectory(dir=build) as temporary, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # Each header is queued before any check, so no check waits on one not begun.
        pchs = [pool.submit(precompile, clang, words, directory, list(headers),
                            pathlib.Path(temporary, f"{number}.pch"))
                for number, ((directory, words), (_, headers)) in enumerate(groups.items())]
        checks = [pool.submit(lambda e, w, p: check(clang, e, w, p.result()), entry, words, pch)
                  for ((_, words), (members, _)), pch in zip(groups.items(), pchs)
                  for entry in members]
        refused = [c.result() for c in checks if c.result() is not None]
    for report in refused:
        print(report)
    print(f"{len(entries) - len(refused)} of {len(entries)} sources compile with {clang}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
