#!/usr/bin/env python3
"""Writes the battle's content: maps, enemy bodies, first-person guns and the player's rig.

    python3 tools/battle/generate.py           # rewrite the files under assets/
    python3 tools/battle/generate.py --check   # exit 1 if a committed file is out of date

Standard library only; the same bytes on every run. Models go to assets/Resources/Models/, the
templates that place them to assets/Resources/ and the two scene maps to assets/Scenes/.
"""
import json
import sys

from shapes import ROOT

import firstperson
import bodies
import maps

RESOURCES = ROOT / "assets" / "Resources"
SCENES = ROOT / "assets" / "Scenes"


def encode(content):
    if isinstance(content, str):
        return content.encode()
    return (json.dumps(content, indent=1) + "\n").encode()


def outputs():
    files = {}
    for module in (bodies, firstperson, maps):
        for name, content in module.outputs().items():
            where = SCENES / name[len("Scenes/"):] if name.startswith("Scenes/") else RESOURCES / name
            files[where] = encode(content)
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in sorted(outputs().items()):
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            if not path.exists() or path.read_bytes() != data:
                path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
