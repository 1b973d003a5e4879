"""Products of the first age's factory kinds: everyday goods. Each draws into a 128x128 icon."""

from svgkit import Shade, OUTLINE, WHITE, dark, light, star_points, rounded_poly, rrect_d, circle_d, num
from palette import C

W = WHITE
FLAT = lambda c: Shade(c, flat=True)


def detail(s):
    """Width of inner detail lines: lighter than the outline."""
    return s.sw * 0.6


# ------------------------------------------------------------------------------------ lemonade


def lemon(s):
    with s.g("rotate(-24 64 68)"):
        s.ellipse(18, 68, 9, 7, C["yellow"])
        s.ellipse(110, 68, 9, 7, C["yellow"])
        s.ellipse(64, 68, 46, 34, C["yellow"])
        s.glint(44, 52, 12, 6)
    s.path("M58 34 Q60 14 80 10 Q84 30 58 34Z", C["green"])
    s.stroke_path("M60 32 Q68 22 78 14", dark(C["green"]), detail(s))


def lemonade_glass(s):
    s.path("M70 60 L84 8", line=True, fill=None, width=s.sw + 8)
    s.path("M70 60 L84 8", FLAT(C["red"]), line=C["red"], width=8)
    s.poly([(32, 34), (96, 34), (88, 116), (40, 116)], FLAT(C["glass"]))
    s.poly([(36, 52), (92, 52), (86.5, 110), (41.5, 110)], C["lemon"], line=False)
    s.line(36, 52, 92, 52, width=detail(s))
    s.circle(50, 70, 4, FLAT(W), line=False, opacity=0.8)
    s.circle(60, 88, 3, FLAT(W), line=False, opacity=0.8)
    s.circle(76, 76, 3.5, FLAT(W), line=False, opacity=0.8)
    s.poly([(32, 34), (96, 34), (88, 116), (40, 116)], None)
    s.circle(92, 34, 16, C["yellow"])
    s.circle(92, 34, 9, FLAT(C["lemon"]), line=C["amber"], width=detail(s))
    s.glint_path("M42 44 L48 44 L46 100 L44 100Z", 0.6)


def soda_can(s):
    s.rect(34, 18, 60, 96, 14, C["red"])
    s.path("M34 58 Q64 46 94 58 L94 76 Q64 64 34 76Z", FLAT(W), line=False)
    s.stroke_path("M34 58 Q64 46 94 58", width=detail(s))
    s.stroke_path("M34 76 Q64 64 94 76", width=detail(s))
    s.rect(34, 18, 60, 96, 14, None)
    s.ellipse(64, 22, 24, 7, C["silver"], width=detail(s))
    s.rect(56, 16, 16, 6, 3, FLAT(C["grey"]), width=detail(s) * 0.7)
    s.glint_path("M42 30 L48 30 L48 104 L42 104Z", 0.45)


def juice_box(s):
    s.path("M76 30 L76 8 L94 8", None, width=s.sw + 6)
    s.path("M76 30 L76 8 L94 8", None, line=C["white"], width=6)
    s.poly([(28, 38), (80, 38), (80, 118), (28, 118)], C["orange"])
    s.poly([(80, 38), (100, 26), (100, 106), (80, 118)], FLAT(dark(C["orange"], 0.3)))
    s.poly([(28, 38), (48, 26), (100, 26), (80, 38)], FLAT(light(C["orange"], 0.35)))
    s.circle(54, 80, 17, C["amber"], width=detail(s))
    s.path("M54 63 Q60 54 68 56 Q62 64 54 63Z", FLAT(C["green"]), width=detail(s) * 0.7)
    s.circle(50, 76, 4, FLAT(W), line=False, opacity=0.7)


def water_bottle(s):
    body = "M48 30 L80 30 L80 36 Q92 44 92 58 L92 106 Q92 116 82 116 L46 116 Q36 116 36 106 L36 58 Q36 44 48 36Z"
    s.path(body, Shade(C["glass"]))
    s.rect(36, 66, 56, 26, 0, C["blue"], width=detail(s))
    s.path("M52 72 Q64 64 76 72 Q64 86 52 72Z", FLAT(C["sky"]), line=False)
    s.path(body, None)
    s.rect(46, 12, 36, 20, 6, C["navy"])
    s.line(54, 16, 54, 28, light(C["navy"]), detail(s) * 0.7)
    s.line(64, 16, 64, 28, light(C["navy"]), detail(s) * 0.7)
    s.line(74, 16, 74, 28, light(C["navy"]), detail(s) * 0.7)
    s.glint_path("M44 52 L50 48 L50 62 L44 62Z", 0.6)
    s.glint_path("M44 98 L50 98 L50 106 L44 106Z", 0.6)


def ice_pop(s):
    s.rect(56, 86, 16, 36, 8, C["sand"])
    s.path("M34 40 Q34 12 64 12 Q94 12 94 40 L94 88 Q94 94 88 94 L40 94 Q34 94 34 88Z", C["pink"])
    s.path("M34 56 L94 44 L94 62 L34 74Z", FLAT(C["lemon"]), line=False)
    s.path("M34 56 L94 44", None, line=True, width=detail(s))
    s.path("M34 74 L94 62", None, line=True, width=detail(s))
    s.path("M34 40 Q34 12 64 12 Q94 12 94 40 L94 88 Q94 94 88 94 L40 94 Q34 94 34 88Z", None)
    s.path("M86 94 Q86 106 80 106 Q74 106 76 94Z", C["pink"], width=detail(s))
    s.glint_path("M42 40 Q44 22 58 20 Q48 28 48 42Z", 0.6)


def fizzy_bottle(s):
    body = "M54 12 L74 12 L74 36 Q94 48 94 70 L94 108 Q94 118 84 118 L44 118 Q34 118 34 108 L34 70 Q34 48 54 36Z"
    s.path(body, C["green"])
    s.rect(34, 72, 60, 28, 0, C["lemon"], width=detail(s))
    s.poly(star_points(64, 86, 11, 5), FLAT(C["red"]), line=False)
    s.path(body, None)
    s.rect(50, 6, 28, 12, 4, C["gold"])
    for x, y, r in ((46, 58, 4), (56, 48, 3), (80, 60, 3.5)):
        s.circle(x, y, r, FLAT(light(C["green"], 0.6)), line=False)
    s.glint_path("M42 66 L48 58 L48 70 L42 70Z", 0.55)


def milkshake(s):
    s.path("M72 40 L88 4", None, width=s.sw + 8)
    s.path("M72 40 L88 4", None, line=C["blue"], width=8)
    s.path("M22 44 Q26 26 44 30 Q50 14 66 20 Q80 10 92 24 Q108 26 104 44Z", C["cream"])
    s.circle(64, 16, 10, C["red"])
    s.stroke_path("M66 6 Q70 -2 78 0", width=detail(s))
    s.glint(60, 12, 3)
    s.poly([(26, 44), (102, 44), (90, 118), (38, 118)], C["pink"])
    s.poly([(30, 60), (98, 60), (96, 72), (32, 72)], FLAT(light(C["pink"], 0.5)), line=False)
    s.poly([(26, 44), (102, 44), (90, 118), (38, 118)], None)
    s.glint_path("M36 80 L42 80 L44 106 L40 106Z", 0.5)


def smoothie_cup(s):
    s.path("M68 30 L80 2", None, width=s.sw + 8)
    s.path("M68 30 L80 2", None, line=C["lime"], width=8)
    s.poly([(30, 40), (98, 40), (88, 120), (40, 120)], C["purple"])
    s.poly([(34, 66), (94, 66), (91, 92), (37, 92)], C["cream"], width=detail(s))
    s.circle(64, 79, 7, FLAT(C["pink"]), line=False)
    s.path("M26 42 Q26 18 64 18 Q102 18 102 42Z", FLAT(light(C["glass"], 0.3)))
    s.rect(22, 38, 84, 10, 5, C["white"])
    s.glint_path("M40 24 Q50 22 56 24 Q48 28 40 32Z", 0.7)


def lemonade_jug(s):
    s.path("M88 40 Q116 40 116 66 Q116 92 88 92", None, width=s.sw + 10)
    s.path("M88 40 Q116 40 116 66 Q116 92 88 92", None, line=C["glass"], width=10)
    jug = "M28 20 L92 20 L84 34 Q96 60 92 104 Q90 118 76 118 L40 118 Q26 118 26 104 Q22 60 34 34Z"
    s.path(jug, FLAT(C["glass"]))
    s.path("M29 50 L91 50 Q94 70 92 104 Q90 114 76 114 L40 114 Q28 114 28 104 Q26 70 29 50Z", C["lemon"], line=False)
    s.line(29, 50, 91, 50, width=detail(s))
    s.rect(38, 62, 14, 14, 3, FLAT(W), line=OUTLINE, width=detail(s) * 0.6, opacity=0.85)
    s.rect(62, 56, 14, 14, 3, FLAT(W), line=OUTLINE, width=detail(s) * 0.6, opacity=0.85)
    s.circle(60, 94, 14, C["yellow"], width=detail(s))
    s.circle(60, 94, 7, FLAT(C["lemon"]), line=False)
    s.path(jug, None)
    s.glint_path("M34 40 L40 40 L38 90 L34 90Z", 0.6)


# ---------------------------------------------------------------------------------------- toys


def bouncy_ball(s):
    s.circle(64, 64, 50, C["red"])
    s.path("M64 14 Q30 64 64 114 Q46 64 64 14Z", FLAT(W), line=False)
    s.path("M64 14 Q104 40 110 76 Q96 50 64 14Z", C["yellow"], line=False)
    s.path("M64 14 Q24 40 18 76 Q30 50 64 14Z", C["blue"], line=False)
    s.path("M64 114 Q98 64 64 14", None, line=True, width=detail(s))
    s.path("M64 114 Q30 64 64 14", None, line=True, width=detail(s))
    s.circle(64, 64, 50, None)
    s.circle(64, 20, 6, C["white"], width=detail(s))
    s.glint(42, 38, 10, 6, rotate=-40)


def yoyo(s):
    s.stroke_path("M64 66 Q62 36 70 18 Q76 6 86 10 Q94 16 86 22 Q78 26 74 16", OUTLINE, 3)
    s.circle(64, 74, 44, C["blue"])
    s.circle(64, 74, 30, C["sky"], width=detail(s))
    s.circle(64, 74, 10, C["yellow"], width=detail(s))
    s.circle(64, 74, 3, FLAT(OUTLINE), line=False)
    s.glint(44, 52, 10, 5, rotate=-40)


def rubber_duck(s):
    s.path("M16 70 Q14 110 60 114 Q104 116 112 86 Q118 62 96 64 Q84 66 72 70 Q40 62 16 70Z", C["yellow"])
    s.circle(72, 40, 26, C["yellow"])
    s.path("M94 42 Q112 38 116 46 Q110 56 92 54Z", C["orange"])
    s.circle(76, 34, 5, FLAT(OUTLINE), line=False)
    s.circle(77.5, 32.5, 1.8, FLAT(W), line=False)
    s.path("M30 80 Q50 76 62 90 Q44 98 30 80Z", FLAT(dark(C["yellow"], 0.15)), line=OUTLINE, width=detail(s))
    s.glint(60, 26, 8, 4, rotate=-30)


def toy_blocks(s):
    def block(x, y, col, mark):
        s.rect(x, y, 44, 44, 6, col)
        s.rect(x + 8, y + 8, 28, 28, 5, FLAT(light(col, 0.5)), line=False)
        cx, cy = x + 22, y + 22
        if mark == "star":
            s.poly(star_points(cx, cy, 11, 5), FLAT(dark(col, 0.35)), line=False)
        elif mark == "dot":
            s.circle(cx, cy, 8, FLAT(dark(col, 0.35)), line=False)
        else:
            s.poly([(cx, cy - 10), (cx + 10, cy + 8), (cx - 10, cy + 8)], FLAT(dark(col, 0.35)), line=False)

    block(16, 72, C["blue"], "dot")
    block(68, 72, C["green"], "tri")
    block(42, 24, C["red"], "star")


def spinning_top(s):
    s.rect(58, 8, 12, 26, 5, C["tan"])
    s.path("M64 30 Q104 30 112 58 Q100 90 64 120 Q28 90 16 58 Q24 30 64 30Z", C["purple"])
    s.path("M18 62 Q64 78 110 62 Q106 72 100 78 Q64 92 28 78 Q22 72 18 62Z", FLAT(C["yellow"]), line=False)
    s.stroke_path("M18 62 Q64 78 110 62", width=detail(s))
    s.stroke_path("M28 78 Q64 92 100 78", width=detail(s))
    s.path("M64 30 Q104 30 112 58 Q100 90 64 120 Q28 90 16 58 Q24 30 64 30Z", None)
    s.glint_path("M34 48 Q46 38 60 38 Q48 44 40 54Z", 0.6)


def toy_car(s):
    s.path("M12 88 L12 70 Q12 62 22 60 L38 58 L52 36 Q56 30 64 30 L88 30 Q96 30 100 38 L108 58 Q118 60 118 70 L118 88 Z", C["red"])
    s.path("M44 58 L56 40 L72 40 L72 58Z", FLAT(C["glass"]), width=detail(s))
    s.path("M80 40 L90 40 Q94 40 96 44 L102 58 L80 58Z", FLAT(C["glass"]), width=detail(s))
    s.rect(8, 82, 114, 12, 6, C["grey"])
    s.circle(38, 94, 16, C["charcoal"])
    s.circle(38, 94, 6, FLAT(C["silver"]), line=False)
    s.circle(94, 94, 16, C["charcoal"])
    s.circle(94, 94, 6, FLAT(C["silver"]), line=False)
    s.rect(108, 66, 10, 8, 3, FLAT(C["lemon"]), width=detail(s) * 0.7)
    s.glint_path("M20 66 L40 64 L38 70 L20 72Z", 0.5)


def teddy_bear(s):
    bear, muzzle = C["tan"], C["sand"]
    s.circle(36, 26, 14, bear)
    s.circle(92, 26, 14, bear)
    s.circle(36, 26, 6, FLAT(C["pink"]), line=False)
    s.circle(92, 26, 6, FLAT(C["pink"]), line=False)
    s.ellipse(26, 88, 14, 12, bear)
    s.ellipse(102, 88, 14, 12, bear)
    s.ellipse(42, 112, 16, 11, bear)
    s.ellipse(86, 112, 16, 11, bear)
    s.ellipse(64, 90, 30, 28, bear)
    s.ellipse(64, 94, 16, 14, FLAT(muzzle), line=False)
    s.circle(64, 46, 32, bear)
    s.ellipse(64, 56, 14, 11, FLAT(muzzle), line=OUTLINE, width=detail(s) * 0.7)
    s.ellipse(64, 51, 6, 4, FLAT(OUTLINE), line=False)
    s.stroke_path("M58 60 Q64 64 70 60", width=detail(s) * 0.7)
    s.circle(52, 40, 4, FLAT(OUTLINE), line=False)
    s.circle(76, 40, 4, FLAT(OUTLINE), line=False)
    s.path("M50 74 L64 80 L78 74 L78 86 L64 80 L50 86Z", FLAT(C["red"]), width=detail(s) * 0.7)
    s.glint(50, 26, 8, 4, rotate=-30)


def kite(s):
    s.stroke_path("M64 104 Q50 112 58 120 Q70 124 78 118", width=detail(s))
    s.poly([(52, 110), (60, 106), (58, 116)], FLAT(C["yellow"]), width=detail(s) * 0.6)
    s.poly([(70, 118), (80, 112), (80, 124)], FLAT(C["blue"]), width=detail(s) * 0.6)
    s.poly([(64, 6), (106, 46), (64, 104), (22, 46)], C["red"])
    s.poly([(64, 6), (106, 46), (64, 46)], FLAT(C["yellow"]), line=False)
    s.poly([(64, 46), (22, 46), (64, 104)], FLAT(C["yellow"]), line=False)
    s.line(64, 6, 64, 104, width=detail(s))
    s.line(22, 46, 106, 46, width=detail(s))
    s.poly([(64, 6), (106, 46), (64, 104), (22, 46)], None)


def toy_drum(s):
    s.line(78, 10, 104, 36, C["tan"], 8)
    s.line(50, 10, 24, 36, C["tan"], 8)
    s.circle(80, 10, 6, C["red"], width=detail(s))
    s.circle(48, 10, 6, C["red"], width=detail(s))
    s.path("M18 50 L18 100 Q64 124 110 100 L110 50Z", C["red"])
    s.polyline([(20, 58), (40, 100), (64, 64), (88, 104), (108, 58)], C["yellow"], 5)
    s.path("M18 100 Q64 124 110 100", None, line=C["white"], width=8)
    s.path("M18 50 L18 100 Q64 124 110 100 L110 50", None)
    s.ellipse(64, 50, 46, 14, C["cream"])
    s.glint(44, 46, 10, 3)


def toy_sailboat(s):
    s.line(60, 10, 60, 90, width=6)
    s.poly([(60, 14), (74, 20), (60, 26)], FLAT(C["red"]), width=detail(s) * 0.6)
    s.path("M64 24 Q100 56 106 82 L64 82Z", C["white"])
    s.path("M56 34 Q30 62 24 82 L56 82Z", C["yellow"])
    s.path("M10 86 L118 86 Q110 114 90 114 L38 114 Q18 114 10 86Z", C["blue"])
    s.path("M18 98 L110 98", None, line=C["white"], width=5)
    s.glint_path("M70 36 Q86 54 92 70 L86 70 Q80 54 70 36Z", 0.6)


# -------------------------------------------------------------------------------------- bakery


def cookie(s):
    s.path("M64 12 Q86 10 100 26 Q118 40 114 64 Q116 92 96 106 Q78 120 58 116 Q32 116 20 96 Q8 76 14 54 Q20 26 42 16 Q52 12 64 12Z", C["tan"])
    for x, y, r in ((44, 42, 7), (76, 36, 6), (90, 64, 7), (56, 70, 8), (38, 88, 6), (76, 94, 7)):
        s.circle(x, y, r, FLAT(C["darkbrown"]), line=False)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, FLAT(light(C["darkbrown"], 0.35)), line=False)
    s.glint_path("M30 40 Q36 26 50 22 Q40 32 36 44Z", 0.5)


def bread_loaf(s):
    s.path("M14 96 L14 64 Q14 36 40 34 Q52 20 64 22 Q76 20 88 34 Q114 36 114 64 L114 96 Q114 110 100 110 L28 110 Q14 110 14 96Z", C["tan"])
    s.path("M20 62 Q20 40 42 40 Q54 28 64 30 Q74 28 86 40 Q108 40 108 62 Q64 74 20 62Z", FLAT(dark(C["tan"], 0.25)), line=False)
    for x in (40, 64, 88):
        s.stroke_path("M%d 40 Q%d 50 %d 58" % (x - 8, x, x + 8), C["sand"], 5)
    s.glint_path("M22 74 Q22 66 30 66 L30 96 L22 96Z", 0.4)


def croissant(s):
    s.path("M12 84 Q8 64 26 60 Q30 88 44 92 Q30 100 12 84Z", C["amber"])
    s.path("M116 84 Q120 64 102 60 Q98 88 84 92 Q98 100 116 84Z", C["amber"])
    s.path("M26 60 Q30 42 44 40 Q52 70 58 90 Q46 94 44 92 Q30 88 26 60Z", C["amber"])
    s.path("M102 60 Q98 42 84 40 Q76 70 70 90 Q82 94 84 92 Q98 88 102 60Z", C["amber"])
    s.path("M44 40 Q64 22 84 40 Q78 70 70 92 Q64 94 58 92 Q50 70 44 40Z", C["amber"])
    s.glint_path("M52 40 Q64 32 76 40 Q64 38 56 48Z", 0.6)


def donut(s):
    ring = "M14 66A50 46 0 1 0 114 66A50 46 0 1 0 14 66ZM48 64A16 12 0 1 0 80 64A16 12 0 1 0 48 64Z"
    s.path(ring, C["tan"], fill_rule="evenodd")
    icing = ("M20 62Q18 34 64 26Q110 34 108 62Q106 76 98 72Q92 82 84 76Q80 66 72 76Q66 84 60 78"
             "Q52 70 44 80Q36 86 32 74Q22 80 20 62ZM46 60A18 13 0 1 0 82 60A18 13 0 1 0 46 60Z")
    s.path(icing, C["pink"], fill_rule="evenodd", width=detail(s))
    for x, y, col, rot in ((36, 46, "yellow", 20), (56, 36, "blue", -30), (84, 40, "white", 40),
                           (96, 56, "green", -10), (30, 62, "blue", 60), (70, 80, "yellow", 10), (90, 68, "white", -50)):
        s.rect(x - 5, y - 2, 10, 4, 2, FLAT(C[col]), line=False, transform="rotate(%d %d %d)" % (rot, x, y))
    s.glint_path("M30 50 Q36 36 50 32 Q40 40 36 52Z", 0.6)


def cupcake(s):
    s.poly([(24, 70), (104, 70), (92, 120), (36, 120)], C["sky"])
    for x in (44, 56, 72, 84):
        s.line(x, 74, x + (x - 64) * 0.1, 116, dark(C["sky"], 0.3), detail(s) * 0.8)
    s.poly([(24, 70), (104, 70), (92, 120), (36, 120)], None)
    s.path("M18 72 Q12 56 30 52 Q30 36 48 38 Q52 22 68 26 Q84 24 86 40 Q104 38 102 54 Q118 58 110 72 Q64 82 18 72Z", C["pink"])
    s.stroke_path("M34 58 Q60 66 92 56", light(C["pink"], 0.5), 4)
    s.circle(66, 22, 10, C["red"])
    s.stroke_path("M68 12 Q72 4 80 4", width=detail(s))
    s.glint(62, 18, 3)


def pretzel(s):
    d = "M64 100 Q30 60 30 44 Q30 22 50 22 Q72 22 64 56 Q56 22 78 22 Q98 22 98 44 Q98 60 64 100 M38 96 Q64 70 90 96"
    s.stroke_path(d, OUTLINE, 18 + 2 * s.sw)
    s.stroke_path(d, C["brown"], 18)
    s.stroke_path("M34 40 Q38 28 48 28 M84 28 Q94 30 94 40", light(C["brown"], 0.3), 5)
    for x, y in ((40, 50), (52, 34), (86, 36), (92, 52), (52, 94), (78, 92), (66, 84), (44, 62), (86, 64)):
        s.rect(x - 2.5, y - 2.5, 5, 5, 1.5, FLAT(W), line=False)


def baguette(s):
    with s.g("rotate(-35 64 64)"):
        s.rect(4, 46, 120, 36, 18, C["tan"])
        for x in (26, 48, 70, 92):
            s.path("M%d 56 Q%d 62 %d 70" % (x, x + 8, x + 16), FLAT(C["sand"]), line=OUTLINE, width=detail(s) * 0.6)
        s.glint_path("M14 54 Q20 50 30 50 L30 54 Q22 54 16 58Z", 0.5)


def muffin(s):
    s.poly([(26, 64), (102, 64), (92, 120), (36, 120)], C["red"])
    for x in (44, 58, 70, 84):
        s.line(x, 68, x + (x - 64) * 0.1, 116, dark(C["red"], 0.3), detail(s) * 0.8)
    s.poly([(26, 64), (102, 64), (92, 120), (36, 120)], None)
    s.path("M16 66 Q12 28 64 20 Q116 28 112 66 Q64 78 16 66Z", C["tan"])
    for x, y in ((40, 46), (62, 36), (84, 44), (52, 58), (78, 60), (96, 58), (30, 60)):
        s.circle(x, y, 6, FLAT(C["indigo"]), line=False)
        s.circle(x - 2, y - 2, 2, FLAT(light(C["indigo"], 0.5)), line=False)
    s.glint_path("M28 44 Q34 30 48 28 Q38 36 34 48Z", 0.55)


def cherry_pie(s):
    crust, filling = C["tan"], C["red"]
    s.poly([(10, 88), (116, 60), (116, 86), (10, 112)], FLAT(crust))
    s.poly([(10, 94), (116, 66), (116, 80), (10, 106)], FLAT(filling), line=False)
    for x, y in ((40, 96), (70, 86), (98, 78)):
        s.circle(x, y, 3.5, FLAT(light(filling, 0.35)), line=False)
    s.poly([(10, 88), (116, 60), (116, 86), (10, 112)], None)
    s.poly([(10, 88), (96, 28), (116, 60)], crust)
    s.stroke_path("M96 28 Q112 40 116 60", dark(crust, 0.2), 12)
    s.stroke_path("M52 66 L64 62 M70 52 L82 50 M80 66 L92 62", dark(crust, 0.35), 4)
    s.circle(88, 28, 10, C["red"])
    s.stroke_path("M90 18 Q92 8 100 6", width=detail(s))
    s.glint(85, 25, 3)


def layer_cake(s):
    s.rect(59, 16, 10, 24, 3, C["sky"], width=detail(s))
    s.path("M64 16 Q56 10 64 2 Q72 10 64 16Z", C["amber"], width=detail(s) * 0.8)
    s.path("M14 52 L14 104 Q64 124 114 104 L114 52Z", C["pink"])
    s.path("M14 72 Q64 90 114 72 L114 80 Q64 98 14 80Z", FLAT(C["cream"]), line=False)
    s.path("M14 94 Q64 112 114 94 L114 100 Q64 118 14 100Z", FLAT(C["cream"]), line=False)
    s.path("M14 52 L14 104 Q64 124 114 104 L114 52", None)
    s.path("M14 52 Q14 36 64 36 Q114 36 114 52 L114 58 Q106 66 100 58 Q92 68 84 60 Q74 70 64 62 Q54 70 44 60 Q36 68 28 58 Q20 66 14 58Z", C["white"])
    for x in (34, 54, 74, 94):
        s.circle(x, 44, 4.5, FLAT(C["red"]), line=False)
    s.glint_path("M20 64 L26 66 L26 98 L20 96Z", 0.4)


# ------------------------------------------------------------------------------------ textiles


def yarn_ball(s):
    s.stroke_path("M100 96 Q116 108 104 118 Q92 124 80 116", C["purple"], 6)
    s.circle(60, 62, 46, C["purple"])
    for d in ("M24 40 Q60 52 96 34", "M16 62 Q60 72 104 58", "M22 86 Q60 92 100 80",
              "M42 22 Q30 62 48 104", "M70 18 Q54 64 72 106"):
        s.stroke_path(d, light(C["purple"], 0.35), 4)
    s.circle(60, 62, 46, None)
    s.line(90, 12, 48, 92, C["silver"], 6)
    s.line(90, 12, 48, 92, OUTLINE, 1.5, opacity=0.3)
    s.circle(90, 12, 4, C["silver"], width=detail(s) * 0.6)
    s.glint(38, 40, 9, 5, rotate=-40)


def sock(s):
    d = "M34 10 L80 10 L80 66 L104 84 Q118 96 108 110 Q98 122 80 114 L42 90 Q30 82 32 68Z"
    s.path(d, C["red"])
    s.path("M33 22 L80 22 L80 34 L33 34Z", FLAT(C["white"]), line=False)
    s.path("M33 44 L80 44 L80 52 L33 52Z", FLAT(C["white"]), line=False)
    s.path("M86 100 Q96 92 106 98 Q112 108 104 114 Q94 118 86 112Z", FLAT(C["white"]), line=False)
    s.path("M32 72 Q42 74 44 90 L42 90 Q30 82 32 72Z", FLAT(C["white"]), line=False)
    s.path(d, None)
    s.rect(28, 6, 58, 14, 6, C["white"])
    s.glint_path("M40 58 L46 58 L46 74 L40 72Z", 0.5)


def mitten(s):
    d = "M38 96 L34 52 Q32 18 62 14 Q92 12 94 46 L96 60 Q112 52 116 66 Q118 80 98 92 L92 96Z"
    s.path(d, C["teal"])
    s.path("M40 40 Q64 48 90 40 L91 50 Q64 58 40 50Z", FLAT(C["white"]), line=False)
    for x in (48, 62, 76):
        s.circle(x, 70, 4, FLAT(C["white"]), line=False)
    s.path(d, None)
    s.rect(30, 94, 68, 24, 8, C["white"])
    for x in (42, 54, 66, 78, 88):
        s.line(x, 99, x, 113, C["grey"], 3)
    s.glint_path("M42 30 Q46 20 58 18 Q48 26 46 34Z", 0.55)


def tshirt(s):
    d = "M42 14 Q64 28 86 14 L118 32 L106 58 L92 52 L92 116 L36 116 L36 52 L22 58 L10 32Z"
    s.path(d, C["green"])
    s.path("M36 70 L92 70 L92 82 L36 82Z", FLAT(C["white"]), line=False)
    s.path(d, None)
    s.path("M42 14 Q64 34 86 14", None, width=detail(s))
    s.poly(star_points(64, 96, 9, 4), FLAT(C["yellow"]), line=False)
    s.glint_path("M18 34 L40 22 L42 28 L22 38Z", 0.45)


def baseball_cap(s):
    s.path("M70 82 Q100 76 122 92 Q118 102 100 100 Q82 96 66 96Z", C["blue"])
    s.path("M12 86 Q10 36 56 30 Q96 28 100 84 Q56 96 12 86Z", C["red"])
    s.stroke_path("M56 30 Q48 56 50 90", dark(C["red"], 0.3), detail(s) * 0.8)
    s.stroke_path("M56 30 Q76 56 78 88", dark(C["red"], 0.3), detail(s) * 0.8)
    s.rect(48, 24, 14, 8, 4, C["blue"], width=detail(s))
    s.circle(36, 62, 10, FLAT(C["white"]), line=False)
    s.poly(star_points(36, 62, 7, 3), FLAT(C["red"]), line=False)
    s.glint_path("M20 60 Q24 44 38 38 Q30 48 28 62Z", 0.5)


def scarf(s):
    col = C["orange"]
    s.poly([(54, 48), (74, 52), (62, 110), (42, 106)], FLAT(dark(col, 0.1)))
    s.ellipse(64, 38, 38, 18, None, width=22 + 2 * s.sw)
    s.ellipse(64, 38, 38, 18, None, line=col, width=22)
    s.stroke_path("M34 30 Q50 18 74 20", light(col, 0.4), 5)
    front = [(62, 48), (84, 44), (98, 102), (76, 108)]
    s.poly(front, col)
    s.poly([(66, 64), (87, 59), (90, 70), (69, 75)], FLAT(C["white"]), line=False)
    s.poly([(71, 84), (92, 79), (95, 90), (74, 95)], FLAT(C["white"]), line=False)
    s.poly(front, None)
    for i in range(4):
        x = 78 + i * 6
        y = 108 - i * 1.5
        s.line(x, y, x + 1, y + 12, width=4)


def bow_tie(s):
    s.path("M58 58 L16 30 Q6 64 16 98 L58 70Z", C["purple"])
    s.path("M70 58 L112 30 Q122 64 112 98 L70 70Z", C["purple"])
    for x, y in ((26, 50), (30, 76), (42, 62), (102, 50), (98, 76), (86, 62)):
        s.circle(x, y, 4.5, FLAT(C["white"]), line=False)
    s.rect(52, 48, 24, 32, 9, C["pink"])
    s.glint_path("M20 40 L40 50 L38 54 L20 46Z", 0.5)


def jeans(s):
    d = "M30 10 L98 10 L110 118 L76 118 L64 54 L52 118 L18 118Z"
    s.path(d, C["blue"])
    s.rect(30, 10, 68, 12, 0, FLAT(dark(C["blue"], 0.2)), line=False)
    s.path(d, None)
    s.line(30, 22, 98, 22, width=detail(s))
    s.stroke_path("M38 24 Q40 36 52 38", C["amber"], 2.5)
    s.stroke_path("M90 24 Q88 36 76 38", C["amber"], 2.5)
    s.line(64, 22, 64, 50, C["amber"], 2.5)
    s.circle(64, 16, 3, FLAT(C["gold"]), line=False)
    s.glint_path("M24 104 L30 48 L34 48 L30 104Z", 0.35)


def dress(s):
    d = "M48 12 L56 12 Q64 22 72 12 L80 12 L84 48 Q112 92 116 114 Q64 126 12 114 Q16 92 44 48Z"
    s.path(d, C["pink"])
    s.rect(42, 46, 44, 10, 4, C["red"], width=detail(s))
    s.circle(64, 51, 6, C["yellow"], width=detail(s) * 0.8)
    for x, y in ((40, 86), (64, 96), (88, 86), (30, 106), (98, 106), (64, 74)):
        s.circle(x, y, 4, FLAT(C["white"]), line=False)
    s.glint_path("M40 62 Q30 80 22 104 L28 104 Q34 82 44 62Z", 0.45)


def sneaker(s):
    s.path("M10 96 L10 78 Q10 64 22 62 L46 58 L56 40 Q60 34 68 36 L88 42 Q94 56 106 64 Q122 72 120 96Z", C["orange"])
    s.path("M58 44 L86 50 L88 60 L58 58Z", FLAT(C["white"]), line=OUTLINE, width=detail(s) * 0.7)
    for i in range(3):
        s.line(60 + i * 9, 46 + i * 1.5, 64 + i * 9, 58, width=3)
    s.poly(star_points(34, 76, 9, 4), FLAT(C["white"]), line=False)
    s.rect(6, 92, 118, 16, 8, C["white"])
    s.line(14, 100, 116, 100, C["grey"], 3)
    s.glint_path("M16 70 Q20 64 30 64 L30 68 Q22 68 18 74Z", 0.5)


# --------------------------------------------------------------------------------- electronics


def battery(s):
    s.rect(54, 8, 20, 12, 4, C["grey"])
    s.rect(30, 16, 68, 104, 14, C["charcoal"])
    s.rect(38, 56, 52, 56, 8, C["green"], line=False)
    s.rect(30, 16, 68, 104, 14, None)
    s.poly([(70, 28), (48, 70), (62, 70), (56, 104), (82, 58), (66, 58), (74, 28)], FLAT(C["lemon"]), width=detail(s))
    s.glint_path("M38 28 L44 28 L44 50 L38 50Z", 0.4)


def light_bulb(s):
    for a in (-60, -30, 0, 30, 60):
        s.line(64, 8, 64, 0, C["amber"], 5, transform="rotate(%d 64 52)" % a)
    s.rect(46, 90, 36, 30, 8, C["grey"])
    for y in (98, 106):
        s.line(46, y, 82, y, width=detail(s))
    s.path("M44 92 Q44 80 36 72 Q22 58 26 40 Q32 12 64 12 Q96 12 102 40 Q106 58 92 72 Q84 80 84 92Z", C["lemon"])
    s.stroke_path("M54 92 L54 70 Q48 60 56 58 Q62 62 64 70 Q66 62 72 58 Q80 60 74 70 L74 92", C["amber"], 4)
    s.glint_path("M38 40 Q44 24 60 22 Q46 32 44 46Z", 0.7)


def power_plug(s):
    s.stroke_path("M64 104 Q64 120 92 118 Q118 116 118 96", OUTLINE, 10 + 2 * s.sw * 0.6)
    s.stroke_path("M64 104 Q64 120 92 118 Q118 116 118 96", C["charcoal"], 10)
    s.rect(44, 8, 10, 30, 4, C["silver"])
    s.rect(74, 8, 10, 30, 4, C["silver"])
    s.path("M26 36 L102 36 L102 62 Q102 92 76 96 L52 96 Q26 92 26 62Z", C["white"])
    s.rect(54, 92, 20, 16, 4, C["grey"])
    s.circle(64, 60, 10, FLAT(C["blue"]), line=False)
    s.poly([(66, 52), (58, 62), (64, 62), (62, 70), (70, 58), (64, 58)], FLAT(C["white"]), line=False)
    s.glint_path("M32 42 L40 42 L40 64 L32 60Z", 0.5)


def headphones(s):
    s.stroke_path("M24 78 Q20 16 64 16 Q108 16 104 78", OUTLINE, 12 + 2 * s.sw)
    s.stroke_path("M24 78 Q20 16 64 16 Q108 16 104 78", C["charcoal"], 12)
    s.rect(10, 64, 34, 50, 14, C["blue"])
    s.rect(84, 64, 34, 50, 14, C["blue"])
    s.rect(30, 70, 12, 38, 5, FLAT(C["charcoal"]), line=False)
    s.rect(86, 70, 12, 38, 5, FLAT(C["charcoal"]), line=False)
    s.glint(18, 74, 3, 6)
    s.glint(92, 74, 3, 6)


def smartphone(s):
    s.rect(32, 8, 64, 112, 14, C["charcoal"])
    s.rect(39, 20, 50, 84, 6, C["sky"], width=detail(s) * 0.7)
    for i, col in enumerate(("red", "yellow", "green", "pink", "orange", "purple")):
        x, y = 45 + (i % 3) * 14, 28 + (i // 3) * 14
        s.rect(x, y, 10, 10, 3, FLAT(C[col]), line=False)
    s.rect(56, 12, 16, 4, 2, FLAT(C["slate"]), line=False)
    s.circle(64, 112, 4, FLAT(C["slate"]), line=False)
    s.glint_path("M44 60 L70 34 L80 34 L44 70Z", 0.4)


def wrist_watch(s):
    s.rect(44, 6, 40, 116, 12, C["brown"])
    for y in (16, 108):
        s.line(50, y, 78, y, dark(C["brown"], 0.3), 3)
    s.circle(64, 64, 36, C["gold"])
    s.circle(64, 64, 27, FLAT(C["white"]), width=detail(s))
    s.rect(98, 58, 8, 12, 3, C["gold"], width=detail(s))
    for a in range(0, 360, 90):
        s.line(64, 41, 64, 45, width=3, transform="rotate(%d 64 64)" % a)
    s.line(64, 64, 64, 48, width=4)
    s.line(64, 64, 76, 70, C["red"], 3)
    s.circle(64, 64, 3, FLAT(OUTLINE), line=False)
    s.glint(50, 44, 7, 4, rotate=-40)


def radio(s):
    s.line(82, 36, 108, 6, C["grey"], 5)
    s.circle(108, 6, 4, C["red"], width=detail(s))
    s.rect(10, 34, 108, 78, 16, C["teal"])
    s.rect(18, 44, 92, 14, 5, FLAT(dark(C["teal"], 0.25)), line=False)
    s.circle(46, 84, 20, C["cream"], width=detail(s))
    for r in (13, 6):
        s.circle(46, 84, r, None, line=dark(C["cream"], 0.4), width=3)
    s.rect(76, 70, 28, 12, 4, C["cream"], width=detail(s))
    s.line(84, 72, 84, 80, C["red"], 3)
    s.circle(82, 98, 5, C["yellow"], width=detail(s))
    s.circle(98, 98, 5, C["yellow"], width=detail(s))
    s.rect(14, 108, 18, 10, 3, C["charcoal"], width=detail(s))
    s.rect(96, 108, 18, 10, 3, C["charcoal"], width=detail(s))
    s.glint_path("M20 48 Q22 40 32 40 L32 44 Q24 44 24 50Z", 0.5)


def camera(s):
    s.path("M38 36 L48 22 L80 22 L90 36Z", C["charcoal"])
    s.rect(10, 34, 108, 76, 14, C["slate"])
    s.rect(10, 56, 108, 34, 0, FLAT(C["charcoal"]), line=False)
    s.rect(10, 34, 108, 76, 14, None)
    s.circle(64, 72, 28, C["silver"])
    s.circle(64, 72, 18, FLAT(C["navy"]), width=detail(s))
    s.circle(58, 66, 6, FLAT(light(C["navy"], 0.6)), line=False)
    s.rect(92, 42, 16, 10, 3, FLAT(C["lemon"]), width=detail(s) * 0.7)
    s.rect(18, 26, 16, 10, 3, C["red"], width=detail(s))


def game_pad(s):
    d = "M30 38 L98 38 Q120 40 122 76 Q124 108 106 110 Q96 112 86 94 L42 94 Q32 112 22 110 Q4 108 6 76 Q8 40 30 38Z"
    s.path(d, C["indigo"])
    s.rect(24, 58, 30, 10, 3, C["charcoal"], width=detail(s))
    s.rect(34, 48, 10, 30, 3, C["charcoal"], width=detail(s))
    s.rect(34.5, 58.5, 9, 9, 0, FLAT(C["charcoal"]), line=False)
    for x, y, col in ((92, 52, "green"), (104, 64, "red"), (80, 64, "yellow"), (92, 76, "sky")):
        s.circle(x, y, 6.5, C[col], width=detail(s))
    s.rect(56, 50, 16, 6, 3, FLAT(C["slate"]), line=False)
    s.glint_path("M16 56 Q20 44 32 44 Q24 50 22 60Z", 0.5)


def laptop(s):
    s.rect(22, 14, 84, 66, 8, C["slate"])
    s.rect(30, 22, 68, 50, 4, C["sky"], width=detail(s) * 0.7)
    s.rect(36, 30, 30, 6, 3, FLAT(C["white"]), line=False)
    s.rect(36, 42, 50, 6, 3, FLAT(C["white"]), line=False, opacity=0.7)
    s.rect(36, 54, 40, 6, 3, FLAT(C["white"]), line=False, opacity=0.7)
    s.path("M22 80 L106 80 L122 104 Q122 112 114 112 L14 112 Q6 112 6 104Z", C["silver"])
    s.rect(48, 100, 32, 6, 3, FLAT(C["grey"]), line=False)
    for i in range(5):
        s.line(30 + i * 15, 88, 34 + i * 15, 88, C["grey"], 4)
        s.line(26 + i * 16, 94, 30 + i * 16, 94, C["grey"], 4)


PRODUCTS = {
    "lemonade": [lemon, lemonade_glass, soda_can, juice_box, water_bottle, ice_pop, fizzy_bottle, milkshake, smoothie_cup, lemonade_jug],
    "toys": [bouncy_ball, yoyo, rubber_duck, toy_blocks, spinning_top, toy_car, teddy_bear, kite, toy_drum, toy_sailboat],
    "bakery": [cookie, bread_loaf, croissant, donut, cupcake, pretzel, baguette, muffin, cherry_pie, layer_cake],
    "textiles": [yarn_ball, sock, mitten, tshirt, baseball_cap, scarf, bow_tie, jeans, dress, sneaker],
    "electronics": [battery, light_bulb, power_plug, headphones, smartphone, wrist_watch, radio, camera, game_pad, laptop],
}
