#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the memcheck reports in a valgrind log that point at this program's own code.

Usage: memcheck_ours.py LOG SOURCE-ROOT

A report is ours when, reading its stack from the top and passing over the C and C++
runtime (the allocator, string functions, system calls), the first frame is in a source
file of the program (under SOURCE-ROOT's model, vcl, ui and app directories): an invalid
access our code made or asked the runtime to make, or a block our code allocated and lost.
A report whose first such frame is in Qt or another library is theirs, even when our code
called it. Exits 1 when there is any report of ours.
"""
import pathlib
import re
import sys

ALLOCATORS = re.compile(r"^(malloc|calloc|realloc|memalign|posix_memalign|aligned_alloc|operator new|operator new\[\])\b")
FRAME = re.compile(r"^==\d+==\s+(?:at|by) 0x[0-9A-F]+: (.*?)(?: \((?:in )?([^():]+)(?::\d+)?\))?$")


def own_files(root):
    files = set()
    for part in ("model", "vcl", "ui", "app"):
        for path in (pathlib.Path(root) / part).rglob("*"):
            if path.suffix in (".cpp", ".h"):
                files.add(path.name)
    return files


def reports(lines):
    report = []
    for line in lines:
        body = re.sub(r"^==\d+==\s?", "", line).rstrip("\n")
        if body == "":
            if report:
                yield report
            report = []
        else:
            report.append(line.rstrip("\n"))
    if report:
        yield report


RUNTIME = re.compile(r"^(libc\.so|libc-|libstdc\+\+|libm\.so|ld-linux|vgpreload_)")


def first_frame_file(report, ours):
    """The file of the first frame above the runtime: one of ours, or a library's."""
    for line in report:
        match = FRAME.match(line)
        if not match:
            continue
        function, where = match.group(1), pathlib.Path(match.group(2) or "").name
        if ALLOCATORS.match(function) or RUNTIME.match(where):
            continue
        if where in ours or where.endswith(".so") or ".so." in where:
            return where
        # a source file of the runtime itself (glibc's debug information): pass over it
    return None


def main():
    log, root = sys.argv[1], sys.argv[2]
    ours = own_files(root)
    with open(log, encoding="utf-8", errors="replace") as stream:
        found = [r for r in reports(stream) if first_frame_file(r, ours) in ours]
    for report in found:
        print("\n".join(report) + "\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
