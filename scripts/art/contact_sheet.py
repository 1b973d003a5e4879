#!/usr/bin/env python3
"""Lays out every sprite of content/art/ on one big SVG page for looking at, and renders a PNG.

    python3 scripts/art/contact_sheet.py                  # build/art/contact_sheet.svg (+ .png)
    python3 scripts/art/contact_sheet.py --section ui     # only one folder: build/art/sheet_ui.*
    python3 scripts/art/contact_sheet.py --cell 160       # bigger cells

The PNG needs rsvg-convert (Debian package librsvg2-bin); it is a preview only, the game draws
the sprites itself. The sheet may use text for its labels: it is not game art.
"""

import argparse
import html
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "content", "art")
OUT = os.path.join(REPO, "build", "art")

SECTION_COLOURS = {"factories": "#E9EEF7", "ui": "#DCE6F2", "world": "#A9D9F2", "workers": "#E6E0F2"}


def collect(section):
    groups = {}
    for dirpath, _, files in os.walk(ART):
        for f in files:
            if f.endswith(".svg"):
                rel = os.path.relpath(os.path.join(dirpath, f), ART)
                top = rel.split(os.sep)[0]
                if section and top != section and not rel.startswith(section):
                    continue
                groups.setdefault(os.path.dirname(rel), []).append(rel)
    return [(g, sorted(groups[g])) for g in sorted(groups)]


def embed(rel, x, y, w, h, uid, stretch=False):
    """The file as a nested <svg> fitted into the box, its ids made unique on the page."""
    with open(os.path.join(ART, rel), encoding="utf-8") as fh:
        text = fh.read()
    text = re.sub(r"<\?xml[^>]*>", "", text)
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (uid, m.group(1)), text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s_%s)" % (uid, m.group(1)), text)
    vw, vh = [float(v) for v in re.search(r'viewBox="[^"]*?([\d.]+)[ ,]+([\d.]+)"', text).groups()]
    scale = min(w / vw, h / vh)
    sw, sh = (w, h) if stretch else (vw * scale, vh * scale)
    ox, oy = x + (w - sw) / 2, y + (h - sh) / 2
    text = re.sub(r"<svg\b[^>]*>", '<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="0 0 %g %g"%s>' % (ox, oy, sw, sh, vw, vh, ' preserveAspectRatio="none"' if stretch else ""), text, count=1)
    return text


def build(section, cell, cols):
    groups = collect(section)
    label_h = 16
    pad = 10
    parts = []
    y = pad
    width = cols * (cell + pad) + pad
    uid = 0
    for group, files in groups:
        top = group.split(os.sep)[0]
        rows = (len(files) + cols - 1) // cols
        height = 26 + rows * (cell + label_h + pad)
        parts.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (y - pad, width, height + pad, SECTION_COLOURS.get(top, "#EEEEEE")))
        parts.append('<text x="%d" y="%d" font-family="sans-serif" font-size="16" font-weight="bold" fill="#2A2342">%s (%d)</text>' % (pad, y + 12, html.escape(group), len(files)))
        y += 26
        for i, rel in enumerate(files):
            cx = pad + (i % cols) * (cell + pad)
            cy = y + (i // cols) * (cell + label_h + pad)
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>' % (cx, cy, cell, cell))
            parts.append(embed(rel, cx + 4, cy + 4, cell - 8, cell - 8, "s%d" % uid))
            uid += 1
            name = os.path.splitext(os.path.basename(rel))[0]
            parts.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11" fill="#2A2342">%s</text>' % (cx + 2, cy + cell + 12, html.escape(name[:24])))
        y += rows * (cell + label_h + pad) + pad
    doc = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, y, width, y, "\n".join(parts))
    return doc, uid


class Scene:
    """A mock-up of the game screen built from the sprites, to judge sizes and how pieces meet."""

    def __init__(self, w, h, ppu, cam_x, ground_y):
        self.w, self.h, self.ppu, self.cam_x, self.ground_y = w, h, ppu, cam_x, ground_y
        self.parts = []
        self.uid = 0

    def sx(self, wx):
        return (wx - self.cam_x) * self.ppu + self.w / 2

    def sy(self, wy):
        return self.ground_y - wy * self.ppu

    def size(self, rel):
        with open(os.path.join(ART, rel), encoding="utf-8") as fh:
            t = fh.read()
        m = re.search(r'width="([\d.]+)" height="([\d.]+)"', t)
        return float(m.group(1)) / 100.0, float(m.group(2)) / 100.0

    def put(self, rel, left, bottom, scale=1.0, rotate=None, pivot=None, width=None, height=None):
        """Places a sprite by its bottom-left corner in world units (natural size x scale)."""
        w, h = self.size(rel)
        w, h = (width or w * scale), (height or h * scale)
        x, y = self.sx(left), self.sy(bottom + h)
        self.uid += 1
        svg = embed(rel, x, y, w * self.ppu, h * self.ppu, "p%d" % self.uid, stretch=bool(width or height))
        if rotate:
            px, py = pivot
            svg = '<g transform="rotate(%g %g %g)">%s</g>' % (rotate, self.sx(px), self.sy(py), svg)
        self.parts.append(svg)

    def screen(self, rel, x, y, w, h, stretch=False):
        self.uid += 1
        self.parts.append(embed(rel, x, y, w, h, "p%d" % self.uid, stretch))

    def text(self, x, y, t, size=40, fill="#FFFFFF"):
        self.parts.append('<text x="%g" y="%g" font-family="sans-serif" font-weight="bold" font-size="%g" fill="%s" stroke="#2A2342" stroke-width="%g" paint-order="stroke">%s</text>' % (x, y, size, fill, size * 0.12, html.escape(t)))

    def doc(self, background):
        return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<rect width="%d" height="%d" fill="%s"/>\n%s\n</svg>\n' % (
            self.w, self.h, self.w, self.h, self.w, self.h, background, "\n".join(self.parts))


def scene(age):
    """A lot with a factory of the age's first kind, three floors, the neighbours and a HUD."""
    import json

    sys.path.insert(0, HERE)
    from make_art import CATALOGUE

    with open(CATALOGUE, encoding="utf-8") as fh:
        cat = json.load(fh)
    a = [x for x in cat["ages"] if x["id"] == age][0]
    kind = a["factories"][0]
    L = cat["world"]
    F = L["floor"]
    J = cat["workers"]["joints"]
    sc = Scene(1080, 1920, 160, 0.0, 1450)
    for i in range(-1, 3):
        sc.put("world/%s/skyline.svg" % age, -6 + i * 12 - 3, -0.3, scale=1.0, width=12, height=3.6)
    sc.put("world/cloud_1.svg", -2.9, 8.4)
    sc.put("world/cloud_3.svg", 1.2, 7.2)
    sc.put("world/cloud_2.svg", 2.2, 9.9, scale=0.8)
    bw = L["buildingWidth"]
    left = -bw / 2
    for lot in (-1, 0, 1):
        sc.put("world/lot_plot.svg" if lot == 0 else "world/lot_ground.svg", lot * 6 - 3, -1.5 + 0.3)
    sc.put("world/sign_for_sale.svg", 6 - 0.6, 0)
    sc.put("world/sign_build.svg", -6 + 1.4, 0)
    floors = 3
    sc.put("world/%s/ground_storey.svg" % age, left, 0)
    crate_w, crate_h = L["storageCrate"]["size"]
    sc.put("world/storage_crate.svg", left + L["storageCrate"]["centerX"] - crate_w / 2, L["storageCrate"]["bottom"])
    for k, p in enumerate(kind["products"][:3]):
        sc.put(p["icon"].replace("art/", "", 1), left + 0.45 + k * 0.22, 0.62 + (k % 2) * 0.06, width=0.2, height=0.2)
    for f in range(floors):
        base = L["groundStoreyHeight"] + f * L["floorHeight"]
        sc.put("world/%s/floor_storey.svg" % age, left, base)
        sc.put("world/press_head.svg", left + F["pressX"] - 0.28, base + (F["pressHeadTopUp"] if f != 1 else F["pressHeadTopDown"]) - 0.7)
        sc.put("world/press_base.svg", left + F["pressX"] - 0.5, base + F["pressBottom"])
        x = left + F["conveyorLeft"]
        while x < left + F["conveyorRight"] - 0.01:
            part = min(1.0, left + F["conveyorRight"] - x)
            sc.put("world/conveyor.svg", x, base + F["conveyorBottom"], width=part, height=0.26)
            x += 1.0
        sc.put("world/conveyor_end_right.svg", left + F["conveyorRight"] - 0.13, base + F["conveyorBottom"])
        ps = F["productSize"]
        for k, px in enumerate((F["spawnX"], 2.1, 1.3)):
            icon = kind["products"][f]["icon"].replace("art/", "", 1)
            sc.put(icon, left + px - ps / 2, base + F["beltTop"], width=ps, height=ps)
        if f == 2:
            icon = kind["products"][f]["icon"].replace("art/", "", 1)
            sc.put(icon, left + 0.42 - ps / 2, base - 0.5, width=ps, height=ps)
        # Worker from parts, pinned at the joints (px of the parts, y down).
        band = f + 1
        wx, wy = left + F["workerX"], base + F["workerFeet"]
        body_w, body_h = 0.48, 0.70
        bl, bb = wx - body_w / 2, wy
        joint = lambda part_left, part_top, j: (part_left + J[j][0] / 100.0, part_top - J[j][1] / 100.0)
        btop = bb + body_h
        neck = joint(bl, btop, "bodyNeck")
        sh_back = joint(bl, btop, "bodyBackShoulder")
        sh = joint(bl, btop, "bodyShoulder")
        d = "workers/%s%d/" % (age, band)
        arm_w, arm_h = 0.18, 0.40
        def arm(at, rot):
            al = at[0] - J["armPivot"][0] / 100.0
            atop = at[1] + J["armPivot"][1] / 100.0
            sc.put(d + "arm.svg", al, atop - arm_h, rotate=rot, pivot=at)
        arm(sh_back, 20)
        sc.put(d + "body.svg", bl, bb)
        hl = neck[0] - J["headNeck"][0] / 100.0
        htop = neck[1] + J["headNeck"][1] / 100.0
        sc.put("workers/head_%d.svg" % (f % 3 + 1), hl, htop - 0.40)
        crown = (hl + J["headCrown"][0] / 100.0, htop - J["headCrown"][1] / 100.0)
        hat_l = crown[0] - J["hatSeat"][0] / 100.0
        hat_top = crown[1] + J["hatSeat"][1] / 100.0
        sc.put(d + "hat.svg", hat_l, hat_top - 0.28)
        arm(sh, -50 if f == 1 else -25)
    top = L["groundStoreyHeight"] + floors * L["floorHeight"]
    sc.put("world/%s/top_storey.svg" % age, left, top)
    sc.put(kind["logo"].replace("art/", "", 1), -0.3, top + 0.2, width=0.6, height=0.6)
    sc.put("world/%s/roof.svg" % age, left - 0.1, top + L["topStoreyHeight"])
    sc.put("world/smoke_puff.svg", left + 3.5, top + L["topStoreyHeight"] + 1.6, scale=1.2)
    sc.put("world/zoning_barrier.svg", 6 - 1.8, 0.0)
    # HUD
    sc.screen("ui/counter.svg", 30, 50, 400, 90, True)
    sc.screen("ui/coin.svg", 40, 45, 100, 100)
    sc.text(150, 120, "12.5K", 56)
    sc.screen("ui/counter.svg", 630, 50, 400, 90, True)
    sc.screen("ui/diamond.svg", 640, 45, 100, 100)
    sc.text(750, 120, "250", 56)
    sc.screen("ui/settings.svg", 940, 170, 110, 110)
    sc.screen("ui/arrow_left.svg", 20, 1000, 120, 120)
    sc.screen("ui/arrow_right.svg", 940, 1000, 120, 120)
    sc.screen("ui/button_green.svg", 290, 1560, 500, 200)
    sc.screen("ui/coin.svg", 330, 1600, 90, 90)
    sc.text(430, 1680, "Collect 1.2K", 56)
    sc.screen("ui/button_blue.svg", 780, 640, 280, 112)
    sc.screen("ui/arrow_up.svg", 795, 650, 70, 70)
    sc.text(870, 705, "150", 44)
    sc.screen("ui/tap_circle.svg", 560, 860, 120, 120)
    sc.screen("world/finger.svg", 600, 890, 100, 130)
    sc.screen("ui/speed_bar_frame.svg", 560, 1000, 320, 44)
    sc.screen("ui/speed_bar_fill.svg", 568, 1008, 180, 28)
    return sc.doc(a["background"])


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--section", default="", help="only this folder of content/art (e.g. ui, world, factories/toys)")
    ap.add_argument("--cell", type=int, default=120)
    ap.add_argument("--cols", type=int, default=10)
    ap.add_argument("--no-png", action="store_true")
    ap.add_argument("--scene", default="", help="a mock-up of the screen for this age id (A or B) instead")
    a = ap.parse_args(argv)
    os.makedirs(OUT, exist_ok=True)
    if a.scene:
        doc, count = scene(a.scene), 1
        name = "scene_" + a.scene
    else:
        doc, count = build(a.section, a.cell, a.cols)
        name = "sheet_" + a.section.replace("/", "_") if a.section else "contact_sheet"
    svg_path = os.path.join(OUT, name + ".svg")
    with open(svg_path, "w", encoding="utf-8") as fh:
        fh.write(doc)
    print("%d sprite(s) on %s" % (count, os.path.relpath(svg_path, REPO)))
    if a.no_png:
        return 0
    if not shutil.which("rsvg-convert"):
        print("rsvg-convert not found (apt-get install librsvg2-bin): no PNG")
        return 0
    png = os.path.join(OUT, name + ".png")
    subprocess.run(["rsvg-convert", svg_path, "-o", png], check=True)
    print("rendered %s" % os.path.relpath(png, REPO))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
