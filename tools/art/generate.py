"""Writes every sprite under assets/Resources/Sprites/ and the list of them in manifest.txt.

    python3 tools/art/generate.py           # rewrite the sprites and the manifest
    python3 tools/art/generate.py --check   # exit 1 if a shipped sprite or the manifest is out of date

Python 3, standard library only; the output depends on nothing but this code.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree free of caches

import battle_hud  # noqa: E402
import board_features  # noqa: E402
import guns  # noqa: E402
import icons  # noqa: E402
import meta_views  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Resources", "Sprites")
MANIFEST = os.path.join(HERE, "manifest.txt")


def sprites():
    """Resource name under Sprites/ (no extension) -> SVG text."""
    out = {}
    for group in (ui.build(guns.draw_gun), icons.build(), guns.build(), board_features.build(), meta_views.build(),
                  battle_hud.build()):
        for name, svg in group.items():
            assert name not in out, name
            out[name] = svg.text()
    return dict(sorted(out.items()))


def manifest_text(names):
    lines = ["# Every sprite the art generator writes, as the engine names it (Resources/<path>.svg)."]
    lines += ["Sprites/" + name for name in names]
    return "\n".join(lines) + "\n"


def outputs():
    art = sprites()
    files = {os.path.join(SPRITES, name + ".svg"): text for name, text in art.items()}
    files[MANIFEST] = manifest_text(list(art))
    return files


def read(file):
    try:
        with open(file, encoding="utf-8", newline="") as f:
            return f.read()
    except FileNotFoundError:
        return None


def main(argv):
    files = outputs()
    if "--check" in argv:
        stale = [f for f, text in files.items() if read(f) != text]
        for f in stale:
            print("out of date:", os.path.relpath(f, ROOT))
        return 1 if stale else 0
    for file, text in files.items():
        os.makedirs(os.path.dirname(file), exist_ok=True)
        if read(file) != text:
            with open(file, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    print("%d sprites written" % (len(files) - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
