#!/usr/bin/env python3
"""Checks that the sources of the fuzz build also compile with clang.

The fuzz targets and the libraries below them are built with clang (fuzz/run),
everything else with the system's g++: code that only one of them accepts
breaks the other build unseen. This runs clang's syntax check (no code made,
so it is quick) over each source of src/ and fuzz/ that the compile commands
name, with that source's own flags, several at a time, and prints every
source clang refuses with clang's first errors.

Usage: check-clang.py <build folder> [clang++] [jobs]
A missing clang is reported and skips the check (exit 77).
"""
import concurrent.futures
import json
import os
import pathlib
import shlex
import shutil
import subprocess
import sys

SKIPPED = 77


def clang_command(entry, clang):
    """The entry's command with clang as the compiler, checking syntax only."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    checked = [clang, "-fsyntax-only", "-w"]
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-c", "-MD", "-MMD"):
            continue
        checked.append(word)
    return checked


def check(entry, clang):
    result = subprocess.run(clang_command(entry, clang), cwd=entry["directory"],
                            capture_output=True, text=True)
    if result.returncode == 0:
        return None
    errors = [line for line in result.stderr.splitlines() if "error:" in line]
    return entry["file"] + "\n  " + "\n  ".join(errors[:5])


def main():
    build = pathlib.Path(sys.argv[1])
    clang = sys.argv[2] if len(sys.argv) > 2 else "clang++"
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count() or 1
    if shutil.which(clang) is None:
        print(f"{clang} is not installed: nothing checked")
        return SKIPPED
    entries = json.loads((build / "compile_commands.json").read_text())
    root = pathlib.Path(__file__).resolve().parent.parent
    # The sources the build makes (moc) lie in the build folder, outside these.
    folders = (root / "src", root / "fuzz")
    entries = [e for e in entries
               if any(pathlib.Path(e["file"]).resolve().is_relative_to(f) for f in folders)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        refused = [r for r in pool.map(lambda e: check(e, clang), entries) if r is not None]
    for report in refused:
        print(report)
    print(f"{len(entries) - len(refused)} of {len(entries)} sources compile with {clang}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
