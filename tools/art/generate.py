#!/usr/bin/env python3
"""Writes the game's pictures into assets/. Every module in sets/ offers pictures()."""

import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sets", nargs="*", help="the sets to draw (default: all)")
    parser.add_argument("--check", action="store_true", help="only report files that differ")
    options = parser.parse_args()

    stale = []
    for name in options.sets or sorted(module.stem for module in (HERE / "sets").glob("*.py")):
        for picture in importlib.import_module(f"sets.{name}").pictures():
            file = HERE.parents[1] / "assets" / f"{picture.path}.svg"
            text = picture.document()
            if file.exists() and file.read_text() == text:
                continue
            if options.check:
                stale.append(picture.path)
            else:
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_text(text)
    return "pictures differ from their generator: " + ", ".join(stale) if stale else 0


if __name__ == "__main__":
    sys.exit(main())
