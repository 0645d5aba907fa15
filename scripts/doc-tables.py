#!/usr/bin/env python3
"""Copies the tables that the tools write into the documents that show them,
so that no figure in docs/ is copied by hand:

  scripts/doc-tables.py [--check] [DOC...]      (default: every docs/*.md)

In DOC, every block between

  <!-- begin FILE: written by scripts/doc-tables.py DOC -->
  <!-- end FILE -->

is replaced by FILE (a path from the project's root): a .md file as it is,
any other file as a fenced block. --check changes nothing and exits 1 when a
document differs from its files.
"""

import glob
import os
import re
import sys

PROJECT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BLOCK = re.compile(r"(<!-- begin (\S+): [^>]*-->\n)(.*?)(<!-- end \2 -->)", re.S)


def rendered(path):
    try:
        with open(os.path.join(PROJECT, path), encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        sys.exit(f"doc-tables: cannot read {path}: {e.strerror}")
    if not text.endswith("\n"):
        text += "\n"
    return text if path.endswith(".md") else "```\n" + text + "```\n"


def filled(doc_text):
    return BLOCK.sub(lambda m: m.group(1) + rendered(m.group(2)) + m.group(4), doc_text)


def main(argv):
    check = "--check" in argv
    docs = [a for a in argv if a != "--check"]
    if not docs:
        docs = sorted(glob.glob(os.path.join(PROJECT, "docs", "*.md")))
    stale = []
    for doc in docs:
        with open(doc, encoding="utf-8") as f:
            old = f.read()
        new = filled(old)
        if new == old:
            continue
        if check:
            stale.append(doc)
        else:
            with open(doc, "w", encoding="utf-8") as f:
                f.write(new)
            print(f"doc-tables: {doc} written")
    if stale:
        sys.exit("doc-tables: not as their files say: " + " ".join(stale) + " (run scripts/doc-tables.py on them)")


if __name__ == "__main__":
    main(sys.argv[1:])
