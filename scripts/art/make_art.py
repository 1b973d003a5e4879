#!/usr/bin/env python3
"""Writes every sprite of the game into content/art/, and the art catalogue beside them.

    python3 scripts/art/make_art.py          # write, then check every file
    python3 scripts/art/make_art.py --check  # only check what is in content/art/

The output is the same on every run. Files in content/art/ that the generator no longer makes
are removed, so renaming a sprite here renames it there.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Svg, check_svg  # noqa: E402
from palette import AGES, PALETTE  # noqa: E402
import products_a  # noqa: E402
import products_b  # noqa: E402
import logos  # noqa: E402
import world  # noqa: E402
import ui  # noqa: E402
import workers  # noqa: E402
import ceos  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(REPO, "content")
ART = os.path.join(CONTENT, "art")
# The catalogue is JSON data for the engineers who author the game's content. It does not end in
# ".json": the content loader reads every .json file under content/ as game assets.
CATALOGUE = os.path.join(ART, "catalogue.json.txt")

ICON = 128  # products, logos and HUD icons are drawn on a 128 x 128 canvas


def product_sprites():
    """(relative path, Svg) for every factory kind's logo and products."""
    draws = dict(products_a.PRODUCTS)
    draws.update(products_b.PRODUCTS)
    out = []
    for age in AGES:
        for kind in age["factories"]:
            fns = draws[kind["id"]]
            assert len(fns) == len(kind["products"]) == 10, kind["id"]
            s = Svg(160, 160)
            logos.draw(s, kind, age)
            out.append(("factories/%s/logo.svg" % kind["id"], s))
            for i, fn in enumerate(fns):
                s = Svg(ICON, ICON)
                fn(s)
                out.append(("factories/%s/product_%02d.svg" % (kind["id"], i + 1), s))
    return out


def all_sprites():
    out = product_sprites()
    out += [("world/" + p, s) for p, s in world.sprites()]
    out += [("ui/" + p, s) for p, s in ui.sprites()]
    out += [("workers/" + p, s) for p, s in workers.sprites()]
    out += [("ceos/" + p, s) for p, s in ceos.sprites()]
    return out


def catalogue():
    ages = []
    for age in AGES:
        factories = []
        for kind in age["factories"]:
            factories.append(
                {
                    "id": kind["id"],
                    "name": kind["name"],
                    "color": kind["color"],
                    "logo": "art/factories/%s/logo.svg" % kind["id"],
                    "products": [
                        {"name": name, "icon": "art/factories/%s/product_%02d.svg" % (kind["id"], i + 1)}
                        for i, name in enumerate(kind["products"])
                    ],
                }
            )
        ages.append({"id": age["id"], "name": age["name"], "background": age["background"], "factories": factories})
    sprites = {}
    for rel, svg in all_sprites():
        if not rel.startswith("factories/"):
            sprites["art/" + rel] = [svg.w, svg.h]
    return {
        "ages": ages,
        "palette": PALETTE,
        "sprites": sprites,
        "world": world.layout(),
        "workers": workers.layout(),
    }


def check_tree(root):
    """Checks every SVG under root; returns the number of files with problems."""
    bad = 0
    count = 0
    for dirpath, _, files in sorted(os.walk(root)):
        for f in sorted(files):
            if not f.endswith(".svg"):
                continue
            count += 1
            path = os.path.join(dirpath, f)
            with open(path, encoding="utf-8") as fh:
                problems = check_svg(fh.read(), f)
            if problems:
                bad += 1
                for p in problems:
                    print("%s: %s" % (os.path.relpath(path, CONTENT), p))
    print("checked %d SVG file(s) under %s: %d with problems" % (count, os.path.relpath(root, REPO), bad))
    return bad


def write_all():
    sprites = all_sprites()
    wanted = set()
    for rel, svg in sprites:
        path = os.path.join(ART, rel)
        if path in wanted:
            raise SystemExit("two sprites write %s" % rel)
        wanted.add(path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(svg.text())
    wanted.add(CATALOGUE)
    with open(CATALOGUE, "w", encoding="utf-8", newline="\n") as fh:
        json.dump(catalogue(), fh, indent=2, ensure_ascii=False)
        fh.write("\n")
    # Remove what an earlier version wrote and this one no longer does.
    for dirpath, dirs, files in os.walk(ART, topdown=False):
        for f in files:
            p = os.path.join(dirpath, f)
            if p not in wanted and (f.endswith(".svg") or f.startswith("catalogue")):
                os.remove(p)
        if dirpath != ART and not os.listdir(dirpath):
            os.rmdir(dirpath)
    print("wrote %d sprite(s) and %s" % (len(sprites), os.path.relpath(CATALOGUE, REPO)))


def main(argv):
    if "--check" not in argv:
        write_all()
    return 1 if check_tree(ART) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
