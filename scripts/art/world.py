"""World sprites: lots, signs, the factory building per age, conveyor, press, storage, the time
machine, sky pieces and the hand hint.

World pieces are drawn at 100 pixels per world unit, so a sprite's natural size divided by 100
is its size in the world. layout() tells where the pieces meet (written to the catalogue).
"""

import math

from svgkit import Svg, Shade, OUTLINE, WHITE, dark, light, mix, star_points, rounded_poly, regular_points, gear_path, circle_d, num
from palette import C

U = 100  # pixels per world unit
LINE = 3.5  # outline width of world pieces (0.035 units)
FLAT = lambda c: Shade(c, flat=True)

BUILDING_W = 440
GROUND_H = 260
FLOOR_H = 176
TOP_H = 100
ROOF_H = 170
SLAB = 14
SHAFT_X0, SHAFT_X1 = 12, 72  # the drop shaft at the left of every storey

AGE_LOOK = {
    "A": {
        "wall": C["brick"], "trim": C["slate"], "inside": C["sand"], "wainscot": C["tan"],
        "slab": C["grey"], "shaft": C["charcoal"], "glass": C["glass"], "accent": C["yellow"],
        "board": C["cream"], "roof": C["steel"], "stack": C["red"],
    },
    "B": {
        "wall": C["white"], "trim": C["indigo"], "inside": "#DDE4F7", "wainscot": C["lilac"],
        "slab": C["silver"], "shaft": C["navy"], "glass": C["cyan"], "accent": C["cyan"],
        "board": "#EAF6FF", "roof": C["silver"], "stack": C["teal"],
    },
}


def new(w, h):
    return Svg(w, h, stroke=LINE)


def thin():
    return LINE * 0.6


# ------------------------------------------------------------------------------------- lots


def lot_ground(plot):
    w, h, top = 600, 150, 30
    s = new(w, h)
    s.rect(-10, top + 14, w + 20, h - top, 0, C["dirt"])
    for x, y, r in ((60, 100, 8), (170, 124, 6), (260, 90, 5), (350, 116, 9), (470, 96, 6), (560, 128, 7), (120, 138, 5), (420, 140, 4)):
        s.ellipse(x, y, r * 1.4, r, FLAT(dark(C["dirt"], 0.3)), line=False)
    # Grass lip with round tufts along the top; the edges continue into the next lot.
    d = "M-10 %d" % (top + 4)
    for x in range(-10, w + 20, 30):
        d += " Q%d %d %d %d" % (x + 15, top - 6, x + 30, top + 4)
    d += " L%d %d Q%d %d %d %d L-10 %d Z" % (w + 20, top + 26, w / 2, top + 32, -10, top + 26, top + 26)
    s.path(d, C["grass"])
    s.path("M-10 %d Q%d %d %d %d" % (top + 18, w / 2, top + 24, w + 20, top + 18), None, line=light(C["grass"], 0.35), width=4)
    if plot:
        # The building plot: levelled dirt with corner stakes and a rope.
        s.path("M50 %d L550 %d L540 %d L60 %d Z" % (top - 2, top - 2, top + 26, top + 26), C["tan"])
        for x in (90, 200, 330, 470):
            s.ellipse(x, top + 12, 10, 3, FLAT(dark(C["tan"], 0.3)), line=False)
        for x in (56, 544):
            s.rect(x - 5, top - 34, 10, 40, 3, C["brown"])
            s.rect(x - 5, top - 34, 10, 8, 3, FLAT(C["red"]), line=False)
        s.stroke_path("M56 %d Q300 %d 544 %d" % (top - 24, top - 8, top - 24), C["orange"], 3)
    return s


def signpost(draw_icon, board=None, board_shape="rect"):
    """A wooden sign on a post; the icon is drawn on the board centred at (60, 56)."""
    w, h = 120, 150
    s = new(w, h)
    board = board or C["cream"]
    s.rect(53, 60, 14, 88, 4, C["brown"])
    s.ellipse(60, 147, 22, 4, FLAT(dark(C["grass"], 0.3)), line=False)
    if board_shape == "round":
        s.circle(60, 54, 48, C["brown"])
        s.circle(60, 54, 39, FLAT(board), width=thin())
    else:
        s.rect(6, 8, 108, 92, 14, C["brown"])
        s.rect(14, 16, 92, 76, 9, FLAT(board), width=thin())
        for x, y in ((20, 22), (100, 22), (20, 86), (100, 86)):
            s.circle(x, y, 2.5, FLAT(dark(C["brown"], 0.3)), line=False)
    draw_icon(s)
    return s


def icon_tag(s):
    s.path(rounded_poly([(36, 30), (68, 30), (90, 54), (68, 78), (36, 78)], 8), C["green"], transform="rotate(-12 60 54)")
    s.circle(44, 54, 5, FLAT(C["cream"]), width=thin(), transform="rotate(-12 60 54)")
    s.circle(64, 56, 10, C["gold"], width=thin())
    s.poly(star_points(64, 56, 5.5, 2.5), FLAT(C["lemon"]), line=False)


def icon_hammer(s):
    with s.g("rotate(-40 60 54)"):
        s.rect(55, 40, 10, 48, 4, C["tan"])
        s.rect(38, 24, 44, 20, 6, C["steel"])
        s.rect(30, 28, 10, 12, 3, C["slate"], width=thin())
    with s.g("rotate(40 60 54)"):
        s.rect(56, 46, 8, 42, 4, C["orange"])
        s.path("M50 24 Q50 38 60 40 Q70 38 70 24 L64 24 L64 32 L56 32 L56 24Z", C["silver"], width=thin())


def icon_bag(s):
    s.path("M46 40 Q40 30 50 26 L70 26 Q80 30 74 40Z", C["tan"])
    s.path("M46 40 Q22 58 30 80 Q36 90 60 90 Q84 90 90 80 Q98 58 74 40Z", C["tan"])
    s.rect(44, 36, 32, 8, 4, C["brown"], width=thin())
    s.circle(60, 66, 12, C["gold"], width=thin())
    s.poly(star_points(60, 66, 6.5, 3), FLAT(C["lemon"]), line=False)
    s.glint(42, 60, 4, 8, rotate=20)


def icon_clock(s):
    s.circle(60, 54, 30, FLAT(WHITE), width=thin())
    for a in range(0, 360, 30):
        big = a % 90 == 0
        s.line(60, 28, 60, 33 if big else 31, OUTLINE, 3 if big else 2, transform="rotate(%d 60 54)" % a)
    s.line(60, 54, 60, 36, OUTLINE, 4)
    s.line(60, 54, 74, 60, C["red"], 3.5)
    s.circle(60, 54, 3.5, FLAT(OUTLINE), line=False)


# -------------------------------------------------------------------------------- building


def ground_storey(age):
    L = AGE_LOOK[age]
    w, h = BUILDING_W, GROUND_H
    s = new(w, h)
    round_b = 10 if age == "B" else 0
    s.rect(0, 0, w, h, round_b, L["wall"])
    # Storage room, open to the viewer.
    room = (12, 12, 238, h - SLAB - 12)
    s.rect(*room, 0, FLAT(dark(L["inside"], 0.12)), width=thin())
    s.rect(12, h - SLAB - 40, 238, 40, 0, FLAT(dark(L["inside"], 0.25)), line=False)
    s.line(12, h - SLAB - 40, 250, h - SLAB - 40, dark(L["inside"], 0.4), thin())
    # Shelves with stock on the room's right half.
    for y in (92, 152):
        s.rect(150, y, 94, 8, 2, FLAT(L["trim"]), width=thin())
    for x, y, bw, bh in ((156, 66, 26, 26), (186, 72, 22, 20), (212, 62, 28, 30), (160, 122, 30, 30), (196, 128, 24, 24)):
        s.rect(x, y, bw, bh, 3, C["tan"], width=thin())
        s.line(x + bw / 2, y, x + bw / 2, y + 9, C["sand"], 3)
    # The hopper under the drop shaft.
    s.rect(SHAFT_X0, 0, SHAFT_X1 - SHAFT_X0, 12, 0, FLAT(L["shaft"]), line=False)
    s.path("M%d 12 L%d 12 L%d 40 L%d 40 Z" % (SHAFT_X0, SHAFT_X1 + 14, SHAFT_X1 - 4, SHAFT_X0 + 14), L["trim"])
    s.rect(SHAFT_X0 + 10, 38, SHAFT_X1 - SHAFT_X0 - 10, 8, 3, FLAT(L["accent"]), width=thin())
    # Hazard line where the crate stands.
    for i in range(6):
        x = 20 + i * 20
        s.poly([(x, h - SLAB - 4), (x + 10, h - SLAB - 4), (x + 6, h - SLAB), (x - 4, h - SLAB)], FLAT(C["yellow"] if age == "A" else C["cyan"]), line=False)
    # Divider and front of the building on the right.
    s.rect(250, 0, 12, h - SLAB, 0, FLAT(dark(L["wall"], 0.12)), width=thin())
    if age == "A":
        # Roll-up loading door with hazard frame, a window and a lamp.
        s.rect(280, 118, 124, h - SLAB - 118, 4, FLAT(C["charcoal"]), width=thin())
        s.rect(286, 124, 112, h - SLAB - 124, 2, C["silver"], width=thin())
        for y in range(136, h - SLAB, 14):
            s.line(286, y, 398, y, dark(C["silver"], 0.35), 2.5)
        for i in range(8):
            s.poly([(280 + i * 16, 112), (290 + i * 16, 112), (284 + i * 16, 120), (274 + i * 16, 120)], FLAT(C["yellow"] if i % 2 else C["charcoal"]), line=False)
        s.rect(276, 110, 132, 10, 2, None, width=thin())
        s.rect(288, 26, 104, 62, 6, L["trim"])
        s.rect(296, 34, 40, 46, 3, FLAT(L["glass"]), width=thin())
        s.rect(344, 34, 40, 46, 3, FLAT(L["glass"]), width=thin())
        s.glint_path("M300 38 L314 38 L300 56Z", 0.6)
        s.glint_path("M348 38 L362 38 L348 56Z", 0.6)
        # Brick accents.
        for x, y in ((272, 20), (400, 40), (410, 96), (268, 96), (420, 150), (266, 170)):
            s.rect(x, y, 18, 8, 2, FLAT(dark(L["wall"], 0.18)), line=False)
    else:
        # Sliding glass doors with a glowing frame and a window band.
        s.rect(284, 104, 120, h - SLAB - 104, 14, L["trim"])
        s.rect(292, 112, 50, h - SLAB - 112, 8, FLAT(L["glass"]), width=thin(), opacity=0.85)
        s.rect(346, 112, 50, h - SLAB - 112, 8, FLAT(L["glass"]), width=thin(), opacity=0.85)
        s.rect(280, 98, 128, 6, 3, FLAT(C["cyan"]), line=False)
        s.rect(276, 24, 140, 54, 16, FLAT(C["navy"]), width=LINE)
        for i in range(4):
            s.rect(284 + i * 33, 32, 26, 38, 8, FLAT(L["glass"]), line=False, opacity=0.9)
        s.glint_path("M296 116 L310 116 L296 140Z", 0.6)
        for y in (88, 200):
            s.line(262, y, 440, y, dark(L["wall"], 0.12), 2)
    # Outer walls and the foundation slab.
    s.rect(-10, h - SLAB, w + 20, SLAB + 10, 0, L["slab"])
    s.rect(0, 0, w, h, round_b, None)
    return s


def floor_storey(age):
    L = AGE_LOOK[age]
    w, h = BUILDING_W, FLOOR_H
    s = new(w, h)
    s.rect(0, 0, w, h, 0, L["wall"])
    inner = (SHAFT_X1, 0, 428 - SHAFT_X1, h - SLAB)
    s.rect(*inner, 0, FLAT(L["inside"]), width=thin())
    s.rect(SHAFT_X1, h - SLAB - 34, 428 - SHAFT_X1, 34, 0, FLAT(L["wainscot"]), width=thin())
    # A pipe along the top and a window on the back wall.
    s.rect(SHAFT_X1, 10, 428 - SHAFT_X1, 8, 0, FLAT(dark(L["inside"], 0.3)), line=False)
    for x in (130, 300):
        s.rect(x, 6, 10, 16, 2, FLAT(dark(L["inside"], 0.45)), line=False)
    if age == "A":
        s.rect(96, 34, 124, 66, 6, L["trim"])
        s.rect(103, 41, 53, 52, 3, FLAT(L["glass"]), width=thin())
        s.rect(160, 41, 53, 52, 3, FLAT(L["glass"]), width=thin())
        s.glint_path("M108 46 L124 46 L108 66Z", 0.6)
        s.rect(372, 40, 34, 44, 4, FLAT(C["cream"]), width=thin())
        s.poly([(389, 48), (400, 72), (378, 72)], FLAT(C["yellow"]), width=thin())
    else:
        s.rect(96, 32, 150, 60, 22, FLAT(C["navy"]), width=LINE)
        s.rect(104, 40, 134, 44, 16, FLAT(L["glass"]), line=False, opacity=0.75)
        s.glint_path("M116 44 L136 44 L114 70Z", 0.55)
        s.rect(372, 40, 34, 44, 8, FLAT(C["navy"]), width=thin())
        s.rect(378, 48, 22, 6, 3, FLAT(C["cyan"]), line=False)
        s.rect(378, 60, 16, 6, 3, FLAT(C["lime"]), line=False)
    # Drop shaft: open through every slab.
    s.rect(SHAFT_X0, -10, SHAFT_X1 - SHAFT_X0, h + 20, 0, FLAT(L["shaft"]), line=False)
    for x in (SHAFT_X0 + 8, SHAFT_X1 - 8):
        s.line(x, -10, x, h + 10, light(L["shaft"], 0.2), 3)
    # Floor slab (none across the shaft) and the side walls.
    s.rect(SHAFT_X1, h - SLAB, w - SHAFT_X1 + 10, SLAB + 10, 0, L["slab"])
    s.rect(-10, h - SLAB, SHAFT_X0 + 10, SLAB + 10, 0, L["slab"])
    s.line(SHAFT_X0, -10, SHAFT_X0, h + 10, width=LINE)
    s.line(SHAFT_X1, -10, SHAFT_X1, h + 10, width=LINE)
    s.line(0, -10, 0, h + 10, width=LINE * 2)
    s.line(w, -10, w, h + 10, width=LINE * 2)
    return s


def wall_tile(age):
    """One storey of back wall that repeats sideways (and upwards)."""
    L = AGE_LOOK[age]
    w, h = 100, FLOOR_H
    s = new(w, h)
    s.rect(-10, -10, w + 20, h + 20, 0, FLAT(L["inside"]), line=False)
    s.rect(-10, h - SLAB - 34, w + 20, 34, 0, FLAT(L["wainscot"]), width=thin())
    s.rect(-10, 10, w + 20, 8, 0, FLAT(dark(L["inside"], 0.3)), line=False)
    s.rect(-10, h - SLAB, w + 20, SLAB + 10, 0, L["slab"])
    return s


def floor_slab(age):
    L = AGE_LOOK[age]
    s = new(100, SLAB + 2)
    s.rect(-10, 1, 120, SLAB, 0, L["slab"])
    return s


def top_storey(age):
    L = AGE_LOOK[age]
    w, h = BUILDING_W, TOP_H
    s = new(w, h)
    if age == "A":
        s.rect(0, 12, w, h - 12, 0, L["wall"])
        s.rect(-6, 0, w + 12, 16, 4, L["trim"])
        for x in range(20, w, 60):
            s.rect(x, 24, 18, 8, 2, FLAT(dark(L["wall"], 0.18)), line=False)
    else:
        s.rect(0, 10, w, h - 10, 12, L["wall"])
        s.rect(-6, 0, w + 12, 16, 8, L["trim"])
        s.rect(20, 26, w - 40, 4, 2, FLAT(C["cyan"]), line=False)
    # Shaft top: a vent hood.
    s.rect(SHAFT_X0 - 2, 40, SHAFT_X1 - SHAFT_X0 + 4, h - 40, 4, FLAT(L["shaft"]), width=thin())
    for y in (52, 64, 76):
        s.line(SHAFT_X0 + 6, y, SHAFT_X1 - 6, y, light(L["shaft"], 0.3), 3)
    # The sign board where the factory's logo goes.
    s.rect(130, 22, 180, 68, 14, L["trim"])
    s.rect(138, 30, 164, 52, 9, FLAT(L["board"]), width=thin())
    for x in (150, 290):
        s.circle(x, 56, 4, FLAT(L["accent"]), width=thin())
    return s


def roof(age):
    L = AGE_LOOK[age]
    w, h = BUILDING_W + 20, ROOF_H
    s = new(w, h)
    if age == "A":
        # Chimney stack with bands, behind the sawtooth roof.
        s.path("M354 12 L396 12 L402 %d L348 %d Z" % (h - 14, h - 14), L["stack"])
        for y in (30, 70):
            s.path("M%s %d L%s %d L%s %d L%s %d Z" % (num(354 - y * 0.04), y, num(396 + y * 0.04), y, num(396 + (y + 14) * 0.04), y + 14, num(354 - (y + 14) * 0.04), y + 14), FLAT(C["white"]), line=False)
        s.path("M354 12 L396 12 L402 %d L348 %d Z" % (h - 14, h - 14), None)
        s.rect(346, 2, 58, 14, 5, C["charcoal"])
        for i in range(3):
            x = 20 + i * 100
            s.path("M%d %d L%d %d L%d %d Z" % (x, h - 14, x + 92, h - 14 - 70, x + 92, h - 14), L["roof"])
            s.path("M%d %d L%d %d L%d %d Z" % (x + 76, h - 14 - 56, x + 92, h - 14 - 70, x + 92, h - 14), FLAT(L["glass"]), width=thin())
            s.glint_path("M%d %d L%d %d L%d %d Z" % (x + 80, h - 14 - 50, x + 88, h - 14 - 58, x + 88, h - 40), 0.6)
        s.rect(0, h - 18, w, 18, 6, L["trim"])
    else:
        # A sleek exhaust tower with glowing rings beside a rounded roof with a dish.
        s.rect(352, 10, 44, h - 24, 18, L["stack"])
        for y in (30, 60, 90):
            s.rect(348, y, 52, 10, 5, FLAT(C["cyan"]), width=thin())
        s.ellipse(374, 10, 22, 8, FLAT(C["navy"]), width=thin())
        s.path("M20 %d Q20 %d 170 %d Q320 %d 320 %d Z" % (h - 14, h - 110, h - 112, h - 110, h - 14), L["roof"])
        s.path("M60 %d Q70 %d 170 %d Q270 %d 280 %d Z" % (h - 20, h - 90, h - 92, h - 90, h - 20), FLAT(light(L["glass"], 0.3)), width=thin())
        for x in (110, 170, 230):
            s.line(x, h - 88, x, h - 22, light(C["navy"], 0.4), 2.5)
        s.glint_path("M78 %d Q96 %d 130 %d L128 %d Q100 %d 88 %d Z" % (h - 40, h - 80, h - 84, h - 78, h - 74, h - 40), 0.55)
        s.line(170, h - 112, 170, h - 150, width=4)
        s.circle(170, h - 152, 6, FLAT(C["red"]), width=thin())
        s.rect(0, h - 18, w, 18, 9, L["trim"])
    return s


def zoning_barrier():
    w, h = 360, 96
    s = new(w, h)
    for x in (40, 320):
        s.path("M%d 40 L%d 92 M%d 40 L%d 92" % (x - 2, x - 22, x + 2, x + 22), None, line=OUTLINE, width=10)
        s.path("M%d 40 L%d 92 M%d 40 L%d 92" % (x - 2, x - 22, x + 2, x + 22), None, line=C["silver"], width=6)
        s.circle(x, 14, 10, C["amber"])
        s.glint(x - 3, 11, 3, 2)
        s.rect(x - 6, 22, 12, 14, 3, C["charcoal"], width=thin())
    s.rect(8, 34, 344, 30, 8, C["white"])
    for i in range(12):
        x = 12 + i * 30
        s.poly([(x, 36), (x + 16, 36), (x + 6, 62), (x - 10, 62)], FLAT(C["red"]), line=False)
    s.rect(2, 34, 8, 30, 0, FLAT(C["white"]), line=False)
    s.rect(350, 34, 8, 30, 0, FLAT(C["white"]), line=False)
    s.rect(8, 34, 344, 30, 8, None)
    return s


# ------------------------------------------------------------------------- conveyor and press


def conveyor():
    """A belt segment that repeats sideways; its bottom edge stands on the floor."""
    w, h = 100, 26
    s = new(w, h)
    s.rect(-10, 8, w + 20, 18, 0, C["steel"])
    for x in (25, 75):
        s.circle(x, 17, 6, C["silver"], width=thin())
        s.circle(x, 17, 2, FLAT(OUTLINE), line=False)
    s.rect(-10, 1.5, w + 20, 9, 0, C["charcoal"])
    for x in (12, 37, 62, 87):
        s.line(x, 4, x + 6, 4, light(C["charcoal"], 0.35), 2.5)
    return s


def conveyor_end(side):
    w, h = 26, 26
    s = new(w, h)
    flip = "" if side == "left" else "translate(26 0) scale(-1 1)"
    with s.g(flip or None):
        s.path("M13 1.5 L40 1.5 L40 24.5 L13 24.5 Q1.5 24.5 1.5 13 Q1.5 1.5 13 1.5Z", C["charcoal"])
        s.circle(13, 13, 7, C["silver"], width=thin())
        s.circle(13, 13, 2, FLAT(OUTLINE), line=False)
    return s


def press_base():
    w, h = 100, 158
    s = new(w, h)
    # Pillars either side of the belt, the housing on top, the control box with its button.
    for x in (6, 80):
        s.rect(x, 34, 14, h - 36, 3, C["amber"])
        for y in range(50, h - 10, 26):
            s.poly([(x, y), (x + 14, y - 8), (x + 14, y), (x, y + 8)], FLAT(C["charcoal"]), line=False)
        s.rect(x, 34, 14, h - 36, 3, None)
        s.rect(x - 4, h - 10, 22, 8, 3, C["charcoal"], width=thin())
    s.rect(2, 4, 96, 40, 10, C["slate"])
    s.rect(32, 0, 36, 10, 4, C["steel"], width=thin())
    s.rect(10, 12, 80, 8, 4, FLAT(light(C["slate"], 0.3)), line=False)
    s.circle(16, 32, 3, FLAT(C["lime"]), line=False)
    s.circle(26, 32, 3, FLAT(C["red"]), line=False)
    s.rect(72, 78, 26, 30, 5, C["silver"])
    s.rect(80, 70, 10, 10, 3, C["charcoal"], width=thin())
    s.ellipse(85, 68, 10, 6, C["red"])
    s.glint(82, 66, 3, 1.5)
    return s


def press_head():
    w, h = 56, 70
    s = new(w, h)
    s.rect(21, -4, 14, 54, 3, C["silver"])
    s.rect(2, 46, 52, 22, 6, C["slate"])
    for i in range(5):
        x = 6 + i * 11
        s.poly([(x, 60), (x + 6, 60), (x + 10, 66), (x + 4, 66)], FLAT(C["yellow"]), line=False)
    s.rect(2, 46, 52, 22, 6, None)
    s.line(8, 52, 48, 52, light(C["slate"], 0.35), 2.5)
    return s


# -------------------------------------------------------------------------------- storage


def storage_crate():
    w, h = 110, 70
    s = new(w, h)
    s.rect(4, 4, 102, 14, 5, FLAT(dark(C["brown"], 0.45)))
    s.rect(4, 14, 102, 54, 5, C["tan"])
    for y in (30, 48):
        s.line(4, y, 106, y, dark(C["tan"], 0.35), thin())
    s.path("M10 18 L100 64 M100 18 L10 64", None, line=dark(C["tan"], 0.2), width=5)
    for x in (4, 92):
        s.rect(x, 14, 14, 54, 4, C["brown"], width=thin())
    s.rect(4, 14, 102, 54, 5, None)
    s.rect(2, 2, 106, 16, 6, C["brown"])
    return s


def conveyor_box():
    w, h = 44, 40
    s = new(w, h)
    s.rect(3, 8, 38, 30, 4, C["tan"])
    s.path("M3 8 L10 2 L34 2 L41 8Z", FLAT(light(C["tan"], 0.3)), width=thin())
    s.rect(18, 2, 8, 36, 0, FLAT(light(C["tan"], 0.45)), line=False)
    s.rect(3, 8, 38, 30, 4, None)
    s.circle(22, 24, 7, C["gold"], width=thin())
    s.poly(star_points(22, 24, 4, 1.8), FLAT(C["lemon"]), line=False)
    return s


def coin_bit():
    s = Svg(48, 48)
    s.circle(24, 24, 20, C["gold"])
    s.circle(24, 24, 12, FLAT(dark(C["gold"], 0.15)), width=s.sw * 0.5)
    s.poly(star_points(24, 24, 7, 3), FLAT(C["lemon"]), line=False)
    s.glint(16, 15, 4, 2.5, rotate=-40)
    return s


def gem_bit():
    s = Svg(48, 48)
    gem_shape(s, 24, 25, 20, C["cyan"])
    return s


def gem_shape(s, cx, cy, r, col, line_w=None):
    """A cut gem: a crown on a pointed pavilion, facets in lighter and darker tones."""
    top = cy - r * 0.62
    mid = cy - r * 0.12
    pts = [(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, cy + r * 0.9), (cx - r, mid)]
    s.poly(pts, col, width=line_w)
    s.poly([(cx - r * 0.55, top), (cx - r * 0.2, mid), (cx - r, mid)], FLAT(light(col, 0.35)), line=False)
    s.poly([(cx - r * 0.2, mid), (cx + r * 0.2, mid), (cx, cy + r * 0.9)], FLAT(light(col, 0.3)), line=False)
    s.poly([(cx + r * 0.55, top), (cx + r, mid), (cx + r * 0.2, mid)], FLAT(dark(col, 0.15)), line=False)
    s.polyline([(cx - r, mid), (cx + r, mid)], OUTLINE, (line_w or s.sw) * 0.5)
    s.polyline([(cx - r * 0.55, top), (cx - r * 0.2, mid), (cx, cy + r * 0.9), (cx + r * 0.2, mid), (cx + r * 0.55, top)], OUTLINE, (line_w or s.sw) * 0.5)
    s.poly(pts, None, width=line_w)
    s.glint(cx - r * 0.45, top + r * 0.2, r * 0.14, r * 0.09, rotate=-20, opacity=0.8)


# ------------------------------------------------------------------------- time machine


def time_machine():
    w, h = 440, 440
    s = new(w, h)
    cx, cy, R = 220, 200, 140
    # Cables from the coils into the ring.
    for side in (-1, 1):
        s.stroke_path("M%d 300 Q%d 380 %d 330" % (220 + side * 170, 220 + side * 120, 220 + side * 100), OUTLINE, 14)
        s.stroke_path("M%d 300 Q%d 380 %d 330" % (220 + side * 170, 220 + side * 120, 220 + side * 100), C["charcoal"], 8)
    # Platform and steps.
    s.rect(30, 370, 380, 40, 14, C["slate"])
    s.rect(80, 404, 280, 30, 10, C["steel"])
    for x in range(60, 400, 50):
        s.circle(x, 390, 4, FLAT(C["cyan"]), line=False)
    # The ring with the swirl inside.
    s.circle(cx, cy, R, s.radial([(0, WHITE), (0.25, C["cyan"]), (0.7, C["purple"]), (1, C["navy"])]), line=False)
    for k in range(3):
        a0 = k * 120
        d = "M%s %s" % (num(cx), num(cy))
        for i in range(1, 16):
            t = i / 15
            a = math.radians(a0 + t * 300)
            r = t * (R - 14)
            d += " L%s %s" % (num(cx + r * math.cos(a)), num(cy + r * math.sin(a)))
        s.stroke_path(d, WHITE, 7, opacity=0.45)
    s.circle(cx, cy, R, None, line=OUTLINE, width=44)
    s.circle(cx, cy, R, None, line=C["steel"], width=36)
    s.circle(cx, cy, R - 12, None, line=light(C["steel"], 0.35), width=6)
    for a in range(0, 360, 30):
        x, y = cx + R * math.cos(math.radians(a)), cy + R * math.sin(math.radians(a))
        col = (C["lime"], C["amber"], C["pink"])[(a // 30) % 3]
        s.circle(x, y, 8, FLAT(col), width=thin())
    s.stroke_path("M%d %d Q%d %d %d %d" % (cx - 118, cy - 56, cx - 90, cy - 118, cx - 30, cy - 134), WHITE, 6, opacity=0.6)
    # Stand holding the ring.
    s.path("M160 330 L280 330 L300 372 L140 372 Z", C["slate"])
    s.rect(190, 322, 60, 14, 6, C["steel"], width=thin())
    # Tesla coils.
    for x in (50, 390):
        s.rect(x - 22, 300, 44, 74, 8, C["charcoal"])
        s.rect(x - 12, 150, 24, 156, 6, C["gold"])
        for y in range(160, 300, 16):
            s.line(x - 12, y, x + 12, y + 6, dark(C["gold"], 0.35), 3)
        s.rect(x - 12, 150, 24, 156, 6, None)
        s.ellipse(x, 140, 30, 30, s.radial([(0, WHITE, 0.9), (0.5, C["cyan"], 0.6), (1, C["cyan"], 0)]), line=False)
        s.circle(x, 140, 18, s.radial([(0, WHITE), (0.5, light(C["cyan"], 0.3)), (1, C["blue"])]))
        s.polyline([(x - 8, 118), (x - 2, 104), (x - 10, 96), (x - 2, 80)], C["lemon"], 4)
    # Console with dials and a lever.
    s.rect(300, 318, 96, 56, 10, C["indigo"])
    s.rect(308, 326, 40, 24, 5, FLAT(C["navy"]), width=thin())
    s.polyline([(312, 342), (320, 334), (328, 340), (340, 330)], C["lime"], 3)
    for x in (360, 380):
        s.circle(x, 336, 8, FLAT(C["white"]), width=thin())
        s.line(x, 336, x + 4, 331, OUTLINE, 2.5)
    s.line(330, 356, 344, 300, OUTLINE, 10)
    s.line(330, 356, 344, 300, C["silver"], 5)
    s.circle(345, 298, 9, C["red"])
    return s


# ----------------------------------------------------------------------------------- sky


def puffs_shape(s, puffs, base, light_c, shade_c, split=0.62):
    """Round puffs on a flat bottom, outlined as one shape and shaded as one."""
    top = min(y - r for _, y, r in puffs)
    bottom = max(y + r for _, y, r in puffs)
    left = min(x - r for x, _, r in puffs) + 12
    right = max(x + r for x, _, r in puffs) - 12
    for x, y, r in puffs:
        s.circle(x, y, r, None, width=LINE * 2)
    if base:
        s.rect(left, base - 24, right - left, 28, 14, None, width=LINE * 2)
    fill = s.linear_abs([(0, light_c), (split, light_c), (split + 0.04, shade_c), (1, shade_c)], 0, top, 0, bottom)
    for x, y, r in puffs:
        s.circle(x, y, r, fill, line=False)
    if base:
        s.rect(left, base - 24, right - left, 28, 14, fill, line=False)


def cloud(kind):
    shapes = {
        1: (220, 110, [(60, 70, 32), (108, 52, 40), (158, 70, 32)], 96),
        2: (180, 90, [(52, 56, 26), (92, 42, 32), (132, 58, 24)], 76),
        3: (260, 110, [(48, 72, 28), (96, 54, 36), (150, 46, 40), (204, 70, 28)], 96),
    }
    w, h, puffs, base = shapes[kind]
    s = new(w, h)
    puffs_shape(s, puffs, base, WHITE, "#DCE4F6")
    s.glint(puffs[1][0] - 14, puffs[1][1] - 16, 10, 5, rotate=-25, opacity=0.9)
    return s


def smoke_puff():
    s = new(80, 64)
    puffs_shape(s, [(28, 38, 18), (50, 30, 20), (40, 44, 14)], None, "#F2F0F7", "#D3CFE2", 0.6)
    return s


def skyline(age):
    w, h = 1200, 360
    s = new(w, h)
    if age == "A":
        far, near, win = "#B9DDF3", "#9CC9E8", "#D3ECFA"
        for x, bw, bh in ((0, 90, 170), (100, 70, 230), (180, 120, 150), (320, 80, 260), (410, 110, 190), (540, 70, 140),
                          (620, 130, 220), (770, 90, 170), (870, 80, 250), (960, 120, 160), (1090, 110, 210)):
            s.rect(x, h - bh, bw, bh + 10, 6, FLAT(far), line=False)
        s.rect(330, h - 290, 6, 32, 0, FLAT(far), line=False)
        s.rect(895, h - 280, 6, 32, 0, FLAT(far), line=False)
        for x, bw, bh in ((30, 110, 120), (160, 80, 180), (260, 130, 100), (420, 90, 150), (540, 120, 110), (690, 80, 170),
                          (800, 140, 120), (960, 90, 140), (1070, 120, 100)):
            s.rect(x, h - bh, bw, bh + 10, 8, FLAT(near), line=False)
            for wy in range(h - bh + 18, h - 20, 30):
                for wx in range(x + 14, x + bw - 20, 26):
                    s.rect(wx, wy, 12, 14, 3, FLAT(win), line=False)
        # A water tower and a chimney on the near roofs.
        s.rect(184, h - 212, 34, 26, 6, FLAT(near), line=False)
        s.rect(190, h - 186, 4, 10, 0, FLAT(near), line=False)
        s.rect(208, h - 186, 4, 10, 0, FLAT(near), line=False)
        s.rect(840, h - 156, 16, 40, 0, FLAT(near), line=False)
        s.rect(-10, h - 24, w + 20, 40, 0, FLAT("#8DBFE0"), line=False)
    else:
        far, near, win = "#6A5DB0", "#584BA0", C["cyan"]
        for x, bw, bh in ((20, 70, 220), (120, 90, 160), (240, 60, 280), (330, 110, 190), (480, 70, 250), (590, 100, 150),
                          (720, 60, 300), (810, 120, 200), (960, 80, 240), (1070, 100, 170)):
            s.rect(x, h - bh, bw, bh + 10, bw / 2, FLAT(far), line=False)
        for x, bh in ((270, 320), (750, 340)):
            s.rect(x - 3, h - bh, 6, 50, 3, FLAT(far), line=False)
            s.circle(x, h - bh, 6, FLAT(C["pink"]), line=False)
        for x, bw, bh in ((60, 100, 140), (200, 80, 200), (330, 140, 110), (520, 90, 170), (650, 130, 120), (830, 90, 160),
                          (970, 140, 130), (1130, 70, 150)):
            s.rect(x, h - bh, bw, bh + 10, 18, FLAT(near), line=False)
            for wy in range(h - bh + 22, h - 20, 28):
                s.rect(x + 12, wy, bw - 24, 6, 3, FLAT(win), line=False, opacity=0.7)
        s.ellipse(400, h - 110, 70, 18, None, line=C["pink"], width=4, opacity=0.8)
        s.ellipse(1010, h - 130, 40, 40, FLAT(near), line=False)
        s.rect(-10, h - 24, w + 20, 40, 0, FLAT("#463A8A"), line=False)
    return s


def finger(pressed=False):
    """A white-gloved hand pointing up; its fingertip (about 0.3, 0.06 of the sprite) touches."""
    w, h = 100, 130
    s = new(w, h)
    t = "rotate(-15 50 70)" + (" translate(0 6) scale(1 0.95)" if pressed else "")
    glove = C["white"]
    with s.g(t):
        s.rect(30, 98, 56, 26, 8, C["blue"])
        s.rect(36, 6, 20, 70, 10, glove)
        s.path("M30 66 Q30 54 42 54 L80 54 Q90 54 90 66 L90 86 Q90 104 72 104 L44 104 Q30 104 30 90Z", glove)
        s.stroke_path("M56 56 Q58 62 56 68 M67 56 Q69 62 67 68 M78 56 Q80 62 78 68", dark(glove, 0.6), thin())
        s.path("M32 70 Q14 68 14 80 Q14 92 32 92 L50 92 Q58 90 56 81 Q54 72 44 72Z", glove)
        s.glint_path("M40 16 Q41 11 46 10 L44 40 L40 40Z", 0.8)
    return s


# ------------------------------------------------------------------------------------ list


def sprites():
    out = [
        ("lot_ground.svg", lot_ground(False)),
        ("lot_plot.svg", lot_ground(True)),
        ("sign_for_sale.svg", signpost(icon_tag)),
        ("sign_build.svg", signpost(icon_hammer, board=C["lemon"])),
        ("sign_sell.svg", signpost(icon_bag, board="#D8F5E0")),
        ("sign_waiting.svg", signpost(icon_clock, board_shape="round")),
        ("conveyor.svg", conveyor()),
        ("conveyor_end_left.svg", conveyor_end("left")),
        ("conveyor_end_right.svg", conveyor_end("right")),
        ("press_base.svg", press_base()),
        ("press_head.svg", press_head()),
        ("storage_crate.svg", storage_crate()),
        ("conveyor_box.svg", conveyor_box()),
        ("zoning_barrier.svg", zoning_barrier()),
        ("coin_bit.svg", coin_bit()),
        ("gem_bit.svg", gem_bit()),
        ("time_machine.svg", time_machine()),
        ("cloud_1.svg", cloud(1)),
        ("cloud_2.svg", cloud(2)),
        ("cloud_3.svg", cloud(3)),
        ("smoke_puff.svg", smoke_puff()),
        ("finger.svg", finger()),
        ("finger_pressed.svg", finger(True)),
    ]
    for age in ("A", "B"):
        out += [
            ("%s/ground_storey.svg" % age, ground_storey(age)),
            ("%s/floor_storey.svg" % age, floor_storey(age)),
            ("%s/wall_tile.svg" % age, wall_tile(age)),
            ("%s/floor_slab.svg" % age, floor_slab(age)),
            ("%s/top_storey.svg" % age, top_storey(age)),
            ("%s/roof.svg" % age, roof(age)),
            ("%s/skyline.svg" % age, skyline(age)),
        ]
    return out


def layout():
    """Where the world pieces meet, in world units (y up, x from the building's left edge)."""
    u = lambda px: round(px / U, 3)
    return {
        "pixelsPerUnit": U,
        "buildingWidth": u(BUILDING_W),
        "groundStoreyHeight": u(GROUND_H),
        "floorHeight": u(FLOOR_H),
        "topStoreyHeight": u(TOP_H),
        "roofHeight": u(ROOF_H),
        "roofOverhang": u(10),
        "slabThickness": u(SLAB),
        "dropShaft": {"left": u(SHAFT_X0), "right": u(SHAFT_X1)},
        "storageRoom": {"left": u(12), "right": u(250), "bottom": u(SLAB), "top": u(GROUND_H - 12)},
        "storageCrate": {"centerX": 0.73, "bottom": u(SLAB), "size": [1.1, 0.7]},
        "floor": {
            "conveyorLeft": u(SHAFT_X1), "conveyorRight": 3.3, "conveyorBottom": u(SLAB), "beltTop": u(SLAB + 26),
            "productSize": 0.4, "spawnX": 2.95, "collectX": 0.8,
            "pressX": 2.95, "pressBottom": u(SLAB), "pressHeadTopUp": 1.7, "pressHeadTopDown": 1.5,
            "workerX": 3.7, "workerFeet": u(SLAB),
        },
        "lotWidth": 6.0,
        "lotGroundTopFromSpriteTop": 0.3,
        "notes": [
            "Sprites are 100 px per unit: a sprite's natural size / 100 is its world size.",
            "Draw order in a storey: floor_storey, press_head, press_base, conveyor, products, worker.",
            "conveyor.svg, wall_tile.svg, floor_slab.svg, lot_ground.svg and skyline.svg repeat sideways.",
            "The top storey's board (x 1.38..3.02, y 0.18..0.7 from its bottom) is where the factory logo goes.",
            "The press head slides behind the housing: its top stays hidden between pressHeadTopUp and pressHeadTopDown.",
        ],
    }
