"""Products of the second age's factory kinds: goods of a future city. 128x128 icons."""

import math

from svgkit import Shade, OUTLINE, WHITE, dark, light, star_points, regular_points, gear_path, rrect_d, circle_d, num, pts
from palette import C

FLAT = lambda c: Shade(c, flat=True)


def detail(s):
    return s.sw * 0.6


def glow(s, cx, cy, rx, ry, col=None, opacity=0.9):
    """A soft light with no outline (engines, screens, energy)."""
    col = col or C["cyan"]
    s.ellipse(cx, cy, rx, ry, s.radial([(0, WHITE, 1), (0.35, col, 0.9), (1, col, 0)]), line=False, opacity=opacity)


def hover_glow(s, cx, cy, rx):
    glow(s, cx, cy, rx, rx * 0.22)


def rotor(s, cx, cy, r):
    """A spinning rotor seen from above: a pale disc with two blades."""
    s.circle(cx, cy, r, FLAT(light(C["sky"], 0.5)), opacity=0.6, width=detail(s) * 0.7)
    s.ellipse(cx, cy, r * 0.95, r * 0.22, FLAT(C["slate"]), line=False, transform="rotate(-25 %s %s)" % (num(cx), num(cy)))
    s.circle(cx, cy, r * 0.22, C["charcoal"], width=detail(s) * 0.7)


def side_rotor(s, cx, cy, w):
    """A rotor seen from the side: a flat blur bar on a mast."""
    s.rect(cx - 3, cy, 6, 10, 2, FLAT(C["charcoal"]), line=False)
    s.rect(cx - w / 2, cy - 4, w, 8, 4, FLAT(light(C["sky"], 0.4)), width=detail(s) * 0.7)


# -------------------------------------------------------------------------------------- robots


def bolt(s):
    s.rect(48, 50, 32, 66, 6, C["silver"])
    for y in range(58, 112, 10):
        s.line(48, y + 6, 80, y, dark(C["silver"], 0.4), 3.5)
    s.rect(48, 50, 32, 66, 6, None)
    s.path("M26 30 L40 14 L88 14 L102 30 L102 46 Q102 52 96 52 L32 52 Q26 52 26 46Z", C["steel"])
    s.line(52, 16, 52, 50, dark(C["steel"], 0.3), detail(s))
    s.line(76, 16, 76, 50, dark(C["steel"], 0.3), detail(s))
    s.glint_path("M32 30 L42 20 L46 20 L36 34Z", 0.6)


def gear(s):
    s.path(gear_path(64, 64, 54, 42, 10, hole=14), C["teal"], fill_rule="evenodd")
    s.circle(64, 64, 28, None, line=dark(C["teal"], 0.3), width=4)
    for a in range(45, 360, 90):
        x, y = 64 + 22 * math.cos(math.radians(a)), 64 + 22 * math.sin(math.radians(a))
        s.circle(x, y, 3.5, FLAT(dark(C["teal"], 0.4)), line=False)
    s.glint(40, 36, 8, 4, rotate=-40)


def robot_head(s):
    s.line(64, 26, 64, 10, width=5)
    s.circle(64, 10, 7, C["red"])
    s.rect(8, 52, 14, 30, 5, C["steel"])
    s.rect(106, 52, 14, 30, 5, C["steel"])
    s.rect(18, 24, 92, 88, 18, C["silver"])
    s.rect(28, 40, 72, 34, 14, FLAT(C["charcoal"]), width=detail(s))
    glow(s, 47, 57, 14, 14)
    glow(s, 81, 57, 14, 14)
    s.circle(47, 57, 7, FLAT(C["cyan"]), line=False)
    s.circle(81, 57, 7, FLAT(C["cyan"]), line=False)
    for x in (44, 56, 68, 80):
        s.rect(x, 86, 6, 14, 3, FLAT(C["slate"]), line=False)
    s.glint_path("M26 40 Q28 30 38 30 L38 34 Q30 36 30 44Z", 0.6)


def robot_arm(s):
    s.rect(14, 100, 56, 20, 8, C["slate"])
    s.stroke_path("M42 100 L42 70 L92 36", OUTLINE, 20 + 2 * s.sw)
    s.stroke_path("M42 100 L42 70 L92 36", C["amber"], 20)
    s.circle(42, 70, 12, C["steel"])
    s.circle(42, 70, 4, FLAT(C["charcoal"]), line=False)
    s.path("M92 36 L112 18 L120 26 L104 40Z", C["steel"], width=detail(s))
    s.path("M92 36 L108 52 L100 60 L86 46Z", C["steel"], width=detail(s))
    s.circle(92, 36, 11, C["steel"])
    s.circle(92, 36, 4, FLAT(C["charcoal"]), line=False)
    s.glint_path("M18 104 L40 104 L40 108 L18 108Z", 0.5)


def vacuum_bot(s):
    s.ellipse(64, 80, 54, 26, C["charcoal"])
    s.path("M10 70 Q10 44 64 44 Q118 44 118 70 L118 80 Q118 96 64 96 Q10 96 10 80Z", C["white"])
    s.ellipse(64, 64, 54, 20, C["white"])
    s.ellipse(64, 64, 30, 10, FLAT(C["teal"]), width=detail(s))
    glow(s, 64, 64, 18, 6)
    s.path("M12 80 Q64 104 116 80", None, line=C["teal"], width=5)
    s.glint(34, 58, 10, 4, rotate=-10)


def wheel_droid(s):
    s.circle(64, 104, 18, C["charcoal"])
    s.circle(64, 104, 7, FLAT(C["silver"]), line=False)
    s.stroke_path("M28 66 L14 80", OUTLINE, 8 + 2 * detail(s))
    s.stroke_path("M28 66 L14 80", C["steel"], 8)
    s.stroke_path("M100 66 L114 80", OUTLINE, 8 + 2 * detail(s))
    s.stroke_path("M100 66 L114 80", C["steel"], 8)
    s.rect(26, 22, 76, 72, 20, C["teal"])
    s.rect(36, 34, 56, 32, 10, FLAT(C["navy"]), width=detail(s))
    s.path("M48 44 Q52 40 56 44 M72 44 Q76 40 80 44", None, line=C["cyan"], width=4)
    s.stroke_path("M52 56 Q64 62 76 56", C["cyan"], 4)
    s.rect(46, 74, 36, 8, 4, FLAT(dark(C["teal"], 0.3)), line=False)
    s.line(64, 22, 64, 10, width=4)
    s.circle(64, 8, 5, C["lemon"], width=detail(s))
    s.glint_path("M34 36 Q36 28 44 28 L44 32 Q38 34 38 40Z", 0.6)


def robot_dog(s):
    s.line(100, 58, 116, 40, width=5)
    s.circle(116, 40, 5, C["red"], width=detail(s))
    for x in (34, 50, 80, 96):
        s.rect(x - 6, 74, 12, 40, 5, C["steel"])
        s.rect(x - 9, 108, 18, 10, 4, C["charcoal"], width=detail(s))
    s.rect(24, 48, 82, 34, 14, C["amber"])
    s.rect(46, 54, 36, 10, 5, FLAT(dark(C["amber"], 0.3)), line=False)
    s.path("M14 22 L24 8 L30 24Z", C["slate"], width=detail(s))
    s.rect(6, 20, 44, 34, 12, C["amber"])
    s.rect(2, 36, 18, 14, 6, C["charcoal"], width=detail(s))
    glow(s, 32, 32, 9, 9)
    s.circle(32, 32, 4, FLAT(C["cyan"]), line=False)
    s.glint_path("M30 54 Q32 50 40 50 L40 54 Q34 54 32 58Z", 0.6)


def spider_bot(s):
    for side in (-1, 1):
        for i, (kx, ky, fx, fy) in enumerate(((38, 40, 48, 86), (44, 30, 56, 100), (44, 20, 54, 114))):
            pass
    legs = [((46, 64), (22, 40), (8, 76)), ((46, 72), (18, 66), (10, 104)), ((50, 80), (28, 92), (24, 118))]
    for (a, b, c) in legs:
        for m in (1, -1):
            p = [(64 + (x - 64) * m, y) for x, y in (a, b, c)]
            s.polyline(p, OUTLINE, 8 + 2 * detail(s))
            s.polyline(p, C["slate"], 8)
    s.ellipse(64, 70, 30, 24, C["charcoal"])
    s.ellipse(64, 44, 22, 18, C["slate"])
    glow(s, 56, 44, 9, 9, C["red"])
    glow(s, 72, 44, 9, 9, C["red"])
    s.circle(56, 44, 4, FLAT(C["red"]), line=False)
    s.circle(72, 44, 4, FLAT(C["red"]), line=False)
    s.path("M48 74 Q64 86 80 74", None, line=C["teal"], width=4)
    s.glint(52, 36, 6, 3, rotate=-20)


def android(s):
    for x in (50, 78):
        s.rect(x - 7, 84, 14, 32, 6, C["steel"])
        s.rect(x - 10, 110, 20, 10, 4, C["charcoal"], width=detail(s))
    for x, r in ((28, 10), (100, -10)):
        s.rect(x - 6, 46, 12, 40, 6, C["steel"], transform="rotate(%d %d 48)" % (r, x))
    s.rect(36, 42, 56, 48, 14, C["white"])
    s.circle(64, 62, 8, FLAT(C["teal"]), width=detail(s))
    glow(s, 64, 62, 10, 10)
    s.rect(58, 36, 12, 8, 3, FLAT(C["steel"]), line=False)
    s.rect(40, 6, 48, 34, 14, C["white"])
    s.rect(46, 14, 36, 14, 7, FLAT(C["charcoal"]), width=detail(s))
    s.rect(52, 18, 24, 6, 3, FLAT(C["cyan"]), line=False)
    s.glint_path("M44 50 Q46 46 52 46 L52 50 Q48 50 48 56Z", 0.6)


def mech_suit(s):
    for x in (38, 90):
        s.path("M%d 80 L%d 80 L%d 112 L%d 112Z" % (x - 12, x + 12, x + 16, x - 16), C["slate"])
        s.rect(x - 20, 106, 40, 14, 6, C["charcoal"], width=detail(s))
    s.rect(10, 44, 22, 48, 9, C["red"])
    s.rect(96, 44, 22, 48, 9, C["red"])
    s.rect(6, 86, 28, 14, 6, C["charcoal"], width=detail(s))
    s.rect(94, 86, 28, 14, 6, C["charcoal"], width=detail(s))
    s.rect(24, 30, 80, 58, 18, C["red"])
    s.path("M40 40 Q64 30 88 40 L86 64 Q64 74 42 64Z", FLAT(C["glass"]), width=detail(s))
    s.circle(64, 56, 9, FLAT(C["skin"]), line=False)
    s.rect(55, 46, 18, 7, 3.5, FLAT(C["yellow"]), line=False)
    s.glint_path("M44 44 Q54 38 62 38 L52 50Z", 0.7)
    s.rect(4, 30, 28, 20, 8, C["steel"])
    s.rect(96, 30, 28, 20, 8, C["steel"])


# --------------------------------------------------------------------------------------- solar


def solar_grid(s, corners, cols, rows, frame=True):
    """A blue cell grid in a four-cornered panel (top-left, top-right, bottom-right, bottom-left)."""
    tl, tr, br, bl = corners
    if frame:
        s.poly(corners, None, width=2 * s.sw + 8)
        s.poly(corners, C["navy"], line=False)
    else:
        s.poly(corners, C["navy"])
    lerp = lambda a, b, t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    for i in range(1, cols):
        p, q = lerp(tl, tr, i / cols), lerp(bl, br, i / cols)
        s.line(p[0], p[1], q[0], q[1], light(C["blue"], 0.3), 2.5)
    for j in range(1, rows):
        p, q = lerp(tl, bl, j / rows), lerp(tr, br, j / rows)
        s.line(p[0], p[1], q[0], q[1], light(C["blue"], 0.3), 2.5)
    if frame:
        s.poly(corners, None, line=C["silver"], width=8)
    else:
        s.poly(corners, None)


def solar_cell(s):
    solar_grid(s, [(30, 24), (110, 36), (98, 112), (18, 100)], 3, 3)
    s.glint_path("M36 32 L60 36 L30 66 L26 60Z", 0.35)


def sun_lamp(s):
    for a in range(0, 360, 45):
        s.rect(61, 4, 6, 16, 3, FLAT(C["amber"]), line=False, transform="rotate(%d 64 46)" % a)
    glow(s, 64, 46, 40, 40, C["yellow"])
    s.circle(64, 46, 24, C["yellow"])
    s.rect(58, 70, 12, 34, 4, C["steel"])
    s.path("M30 118 Q30 100 64 100 Q98 100 98 118Z", C["slate"])
    s.glint(54, 36, 7, 4, rotate=-40)


def power_bank(s):
    s.rect(22, 10, 84, 108, 16, C["white"])
    solar_grid(s, [(32, 20), (96, 20), (96, 72), (32, 72)], 3, 3, frame=False)
    for i in range(4):
        s.rect(38 + i * 14, 86, 10, 8, 3, FLAT(C["green"] if i < 3 else C["grey"]), line=False)
    s.rect(52, 104, 24, 8, 4, FLAT(C["charcoal"]), line=False)
    s.glint_path("M38 26 L56 26 L38 44Z", 0.4)


def solar_panel(s):
    s.rect(58, 78, 12, 34, 3, C["steel"])
    s.rect(34, 108, 60, 12, 6, C["slate"])
    solar_grid(s, [(26, 14), (118, 30), (102, 86), (8, 70)], 4, 3)
    s.glint_path("M30 22 L56 26 L24 56 L18 52Z", 0.35)


def energy_capsule(s):
    glow(s, 64, 64, 40, 54, C["lime"])
    s.rect(40, 24, 48, 80, 22, FLAT(light(C["glass"], 0.3)), opacity=0.9)
    s.rect(46, 36, 36, 58, 16, s.radial([(0, WHITE), (0.4, C["lime"]), (1, C["green"])]), line=False)
    s.polyline([(58, 44), (70, 58), (56, 66), (70, 84)], C["white"], 4)
    s.rect(40, 24, 48, 80, 22, None)
    s.rect(38, 10, 52, 18, 6, C["steel"])
    s.rect(38, 100, 52, 18, 6, C["steel"])
    s.glint_path("M46 40 L52 36 L52 70 L46 70Z", 0.6)


def wind_turbine(s):
    s.path("M58 46 L70 46 L78 118 L50 118Z", C["white"])
    s.path("M55 92 L73 92 L74 100 L54 100Z", FLAT(C["amber"]), line=False)
    for a in (0, 120, 240):
        s.path("M64 40 Q50 24 57 3 Q67 -2 72 4 Q78 26 64 40Z", C["white"], transform="rotate(%d 64 40)" % a)
    s.circle(64, 40, 10, C["amber"])
    s.rect(40, 112, 48, 12, 6, C["slate"], width=detail(s))


def solar_lantern(s):
    s.stroke_path("M40 34 Q40 6 64 6 Q88 6 88 34", OUTLINE, 6 + 2 * detail(s))
    s.stroke_path("M40 34 Q40 6 64 6 Q88 6 88 34", C["steel"], 6)
    s.rect(30, 28, 68, 16, 6, C["navy"])
    s.line(52, 30, 52, 42, light(C["blue"], 0.3), 2.5)
    s.line(76, 30, 76, 42, light(C["blue"], 0.3), 2.5)
    glow(s, 64, 76, 36, 36, C["yellow"])
    s.rect(38, 44, 52, 60, 12, FLAT(light(C["glass"], 0.3)), opacity=0.85)
    s.circle(64, 74, 14, s.radial([(0, WHITE), (0.6, C["yellow"]), (1, C["amber"])]), line=False)
    s.rect(38, 44, 52, 60, 12, None)
    s.rect(32, 102, 64, 16, 6, C["navy"])


def solar_tree(s):
    d = "M64 118 L64 46 M64 86 L34 64 M64 72 L94 50 M64 100 L96 86"
    s.stroke_path(d, OUTLINE, 8 + 2 * detail(s))
    s.stroke_path(d, C["steel"], 8)
    for cx, cy, r, rot in ((64, 28, 22, 0), (30, 56, 18, -15), (98, 40, 18, 15), (100, 82, 14, 20)):
        corners = [(cx - r, cy - r * 0.8), (cx + r, cy - r * 0.8), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)]
        with s.g("rotate(%d %d %d)" % (rot, cx, cy)):
            solar_grid(s, corners, 3, 2, frame=False)
    s.rect(44, 112, 40, 10, 5, C["slate"], width=detail(s))


def solar_satellite(s):
    s.line(10, 64, 118, 64, width=6)
    solar_grid(s, [(4, 40), (40, 40), (40, 88), (4, 88)], 2, 3, frame=False)
    solar_grid(s, [(88, 40), (124, 40), (124, 88), (88, 88)], 2, 3, frame=False)
    s.rect(44, 40, 40, 48, 10, C["gold"])
    s.line(64, 40, 64, 20, width=4)
    s.path("M48 26 Q64 4 80 26Z", C["white"], width=detail(s))
    glow(s, 64, 64, 10, 10, C["red"])
    s.circle(64, 64, 5, FLAT(C["red"]), line=False)
    s.glint_path("M50 46 L60 46 L50 60Z", 0.5)


def fusion_core(s):
    glow(s, 64, 64, 56, 56, C["amber"])
    for a in (0, 60, 120):
        s.ellipse(64, 64, 52, 16, None, line=OUTLINE, width=8, transform="rotate(%d 64 64)" % a)
        s.ellipse(64, 64, 52, 16, None, line=C["amber"], width=4, transform="rotate(%d 64 64)" % a)
    s.circle(64, 64, 22, s.radial([(0, WHITE), (0.45, C["lemon"]), (1, C["orange"])]))
    s.glint(58, 56, 6, 4, rotate=-30)


# -------------------------------------------------------------------------------------- drones


def bee_drone(s):
    side_rotor(s, 40, 18, 40)
    side_rotor(s, 88, 18, 40)
    s.line(40, 28, 48, 40, width=4)
    s.line(88, 28, 80, 40, width=4)
    s.ellipse(64, 72, 44, 38, C["yellow"])
    s.path("M34 46 Q64 38 94 46 L100 60 Q64 52 28 60Z", FLAT(C["charcoal"]), line=False)
    s.path("M22 80 Q64 70 106 80 L102 94 Q64 86 26 94Z", FLAT(C["charcoal"]), line=False)
    s.ellipse(64, 72, 44, 38, None)
    s.circle(50, 66, 9, FLAT(C["white"]), width=detail(s))
    s.circle(78, 66, 9, FLAT(C["white"]), width=detail(s))
    s.circle(52, 67, 4, FLAT(OUTLINE), line=False)
    s.circle(80, 67, 4, FLAT(OUTLINE), line=False)
    s.path("M58 110 L64 122 L70 110Z", C["charcoal"], width=detail(s))


def quadcopter(s):
    s.line(30, 30, 98, 98, width=16 + 2 * s.sw)
    s.line(98, 30, 30, 98, width=16 + 2 * s.sw)
    s.line(30, 30, 98, 98, C["steel"], 16)
    s.line(98, 30, 30, 98, C["steel"], 16)
    for x, y in ((28, 28), (100, 28), (28, 100), (100, 100)):
        rotor(s, x, y, 22)
    s.rect(46, 46, 36, 36, 10, C["cyan"])
    s.circle(64, 64, 6, FLAT(C["white"]), line=False)
    s.glint_path("M52 52 L62 52 L52 62Z", 0.6)


def camera_drone(s):
    side_rotor(s, 22, 30, 38)
    side_rotor(s, 106, 30, 38)
    s.stroke_path("M22 42 L22 54 L106 54 L106 42", OUTLINE, 8 + 2 * detail(s))
    s.stroke_path("M22 42 L22 54 L106 54 L106 42", C["slate"], 8)
    s.rect(36, 40, 56, 34, 14, C["white"])
    s.rect(44, 48, 40, 8, 4, FLAT(C["cyan"]), line=False)
    s.line(64, 74, 64, 84, width=6)
    s.rect(48, 82, 32, 26, 10, C["charcoal"])
    s.circle(64, 95, 10, FLAT(C["navy"]), width=detail(s))
    s.circle(61, 92, 3.5, FLAT(light(C["navy"], 0.6)), line=False)
    s.line(30, 74, 22, 100, width=5)
    s.line(98, 74, 106, 100, width=5)
    s.line(14, 100, 30, 100, width=5)
    s.line(98, 100, 114, 100, width=5)


def racing_drone(s):
    with s.g("rotate(-12 64 64)"):
        for x in (20, 108):
            s.rect(x - 3, 34, 6, 14, 2, FLAT(C["charcoal"]), line=False)
            s.rect(x - 20, 30, 40, 8, 4, FLAT(light(C["sky"], 0.4)), width=detail(s) * 0.7)
        s.path("M12 56 L44 46 L84 46 L116 56 L104 74 L24 74Z", C["red"])
        s.path("M44 46 L64 34 L84 46Z", C["charcoal"], width=detail(s))
        s.path("M30 60 L98 60", None, line=C["white"], width=5)
        s.rect(52, 68, 24, 14, 5, C["charcoal"], width=detail(s))
        s.circle(64, 75, 4, FLAT(C["cyan"]), line=False)
    for y, x0 in ((92, 6), (102, 18), (112, 4)):
        s.line(x0, y, x0 + 26, y - 6, C["white"], 4)


def delivery_drone(s):
    side_rotor(s, 22, 14, 36)
    side_rotor(s, 106, 14, 36)
    s.stroke_path("M22 26 L22 38 L106 38 L106 26", OUTLINE, 8 + 2 * detail(s))
    s.stroke_path("M22 26 L22 38 L106 38 L106 26", C["steel"], 8)
    s.rect(38, 26, 52, 28, 12, C["cyan"])
    s.circle(64, 40, 5, FLAT(C["white"]), line=False)
    s.line(50, 54, 42, 70, width=3)
    s.line(78, 54, 86, 70, width=3)
    s.rect(30, 68, 68, 52, 6, C["tan"])
    s.rect(58, 68, 12, 52, 0, FLAT(light(C["tan"], 0.4)), line=False)
    s.rect(30, 68, 68, 52, 6, None)
    s.line(30, 80, 98, 80, dark(C["tan"], 0.3), 3)


def hexacopter(s):
    pts6 = regular_points(64, 64, 42, 6, rot=-90)
    for x, y in pts6:
        s.line(64, 64, x, y, width=10 + 2 * s.sw)
    for x, y in pts6:
        s.line(64, 64, x, y, C["steel"], 10)
    for x, y in pts6:
        rotor(s, x, y, 16)
    s.poly(regular_points(64, 64, 22, 6, rot=0), C["purple"])
    s.circle(64, 64, 7, FLAT(C["cyan"]), line=False)
    s.glint_path("M52 56 L60 48 L62 52Z", 0.6)


def drone_remote(s):
    s.line(96, 30, 110, 4, width=5)
    s.circle(110, 4, 4, C["red"], width=detail(s))
    s.path("M14 48 Q14 32 32 32 L96 32 Q114 32 114 48 L118 98 Q120 114 104 114 Q94 114 88 100 L40 100 Q34 114 24 114 Q8 114 10 98Z", C["charcoal"])
    s.rect(42, 40, 44, 28, 6, C["sky"], width=detail(s))
    s.path("M48 60 L58 50 L66 56 L80 46", None, line=C["white"], width=3)
    for x in (30, 98):
        s.circle(x, 76, 13, C["slate"], width=detail(s))
        s.circle(x, 76, 6, C["red"] if x < 64 else C["cyan"], width=detail(s) * 0.7)
    s.rect(54, 78, 20, 8, 4, FLAT(C["green"]), line=False)


def wing_drone(s):
    s.path("M56 10 L74 10 L80 118 L50 118Z", C["white"])
    s.path("M8 66 L60 50 L70 50 L120 66 L120 76 L70 72 L60 72 L8 76Z", C["orange"])
    s.path("M46 108 L64 98 L82 108 L82 116 L46 116Z", C["orange"], width=detail(s))
    s.path("M58 22 Q65 12 72 22 L72 34 L58 34Z", FLAT(C["glass"]), width=detail(s))
    s.rect(60, 118, 10, 6, 2, FLAT(C["charcoal"]), line=False)
    s.rect(44, 120, 42, 6, 3, FLAT(light(C["sky"], 0.4)), width=detail(s) * 0.7)
    s.glint_path("M16 68 L56 56 L56 60 L16 70Z", 0.5)


def rescue_drone(s):
    side_rotor(s, 22, 14, 36)
    side_rotor(s, 106, 14, 36)
    s.stroke_path("M22 26 L22 38 L106 38 L106 26", OUTLINE, 8 + 2 * detail(s))
    s.stroke_path("M22 26 L22 38 L106 38 L106 26", C["steel"], 8)
    s.rect(38, 24, 52, 32, 12, C["red"])
    s.rect(44, 32, 40, 8, 4, FLAT(C["white"]), line=False)
    glow(s, 64, 24, 10, 6, C["amber"])
    s.line(64, 56, 64, 70, width=3)
    ring = "M26 96A38 24 0 1 0 102 96A38 24 0 1 0 26 96ZM46 96A18 10 0 1 0 82 96A18 10 0 1 0 46 96Z"
    s.path(ring, C["white"], fill_rule="evenodd")
    for a0 in (20, 110, 200, 290):
        a1 = a0 + 40
        p = lambda a, rx, ry: (64 + rx * math.cos(math.radians(a)), 96 + ry * math.sin(math.radians(a)))
        q = [p(a0, 37, 23), p(a1, 37, 23), p(a1, 19, 11), p(a0, 19, 11)]
        s.poly(q, FLAT(C["orange"]), line=False)
    s.path(ring, None, fill_rule="evenodd")


def cargo_drone(s):
    for x in (12, 44, 84, 116):
        side_rotor(s, x, 12, 24)
    s.rect(8, 22, 112, 14, 7, C["slate"])
    s.rect(30, 30, 68, 20, 8, C["cyan"])
    s.line(36, 50, 28, 62, width=4)
    s.line(92, 50, 100, 62, width=4)
    s.rect(12, 60, 104, 58, 6, C["green"])
    for x in (28, 44, 60, 76, 92):
        s.line(x, 66, x, 112, dark(C["green"], 0.3), 4)
    s.rect(12, 60, 104, 58, 6, None)
    s.glint_path("M18 66 L24 66 L24 110 L18 110Z", 0.4)


# ---------------------------------------------------------------------------------- hover cars


def hoverboard(s):
    hover_glow(s, 40, 96, 26)
    hover_glow(s, 90, 96, 26)
    s.rect(6, 58, 116, 24, 12, C["magenta"])
    s.rect(20, 62, 88, 8, 4, FLAT(light(C["magenta"], 0.4)), line=False)
    s.rect(26, 78, 28, 12, 5, C["charcoal"], width=detail(s))
    s.rect(76, 78, 28, 12, 5, C["charcoal"], width=detail(s))
    s.rect(30, 84, 20, 4, 2, FLAT(C["cyan"]), line=False)
    s.rect(80, 84, 20, 4, 2, FLAT(C["cyan"]), line=False)
    s.poly([(56, 64), (72, 64), (66, 76), (50, 76)], FLAT(C["yellow"]), line=False)


def jet_pack(s):
    for x in (40, 88):
        s.path("M%d 96 Q%d 124 %d 124 Q%d 124 %d 96Z" % (x - 10, x - 6, x, x + 6, x + 10), s.linear([(0, C["lemon"]), (1, C["orange"])]), line=False)
        s.path("M%d 96 Q%d 112 %d 112 Q%d 112 %d 96Z" % (x - 5, x - 3, x, x + 3, x + 5), FLAT(WHITE), line=False)
    for x in (40, 88):
        s.rect(x - 18, 18, 36, 76, 18, C["silver"])
        s.rect(x - 12, 88, 24, 12, 4, C["charcoal"], width=detail(s))
        s.glint_path("M%d 30 L%d 30 L%d 70 L%d 70Z" % (x - 12, x - 6, x - 6, x - 12), 0.5)
    s.rect(50, 30, 28, 50, 8, C["magenta"])
    s.circle(64, 48, 6, FLAT(C["cyan"]), width=detail(s))
    s.rect(56, 62, 16, 6, 3, FLAT(C["yellow"]), line=False)


def hover_scooter(s):
    hover_glow(s, 64, 112, 44)
    s.stroke_path("M84 90 L92 24 M80 22 L106 24", OUTLINE, 8 + 2 * s.sw * 0.8)
    s.stroke_path("M84 90 L92 24 M80 22 L106 24", C["steel"], 8)
    s.circle(106, 24, 6, C["charcoal"], width=detail(s))
    s.path("M12 88 L100 88 Q112 88 112 98 L112 102 L16 102 Q8 102 8 94Z", C["lime"])
    s.rect(20, 100, 80, 8, 4, C["charcoal"], width=detail(s))
    s.rect(28, 102, 64, 3, 1.5, FLAT(C["cyan"]), line=False)
    s.glint_path("M18 90 L60 90 L58 94 L18 94Z", 0.6)


def hover_bike(s):
    hover_glow(s, 64, 108, 50)
    s.path("M8 80 Q10 62 34 58 L70 52 Q96 48 114 64 Q122 76 110 90 L20 92 Q8 92 8 80Z", C["red"])
    s.path("M40 58 Q52 40 72 44 L74 52Z", C["charcoal"], width=detail(s))
    s.path("M84 50 L100 32 L108 36 L96 56Z", FLAT(C["glass"]), width=detail(s))
    s.path("M18 72 L104 70", None, line=C["white"], width=5)
    s.rect(18, 88, 36, 10, 5, C["charcoal"], width=detail(s))
    s.rect(70, 88, 36, 10, 5, C["charcoal"], width=detail(s))
    s.rect(100, 62, 12, 8, 3, FLAT(C["lemon"]), width=detail(s) * 0.7)


def bubble_car(s):
    hover_glow(s, 64, 112, 48)
    s.path("M10 92 Q10 74 30 72 L98 72 Q118 74 118 92 Q118 104 104 104 L24 104 Q10 104 10 92Z", C["orange"])
    s.circle(64, 62, 36, FLAT(light(C["glass"], 0.2)), opacity=0.9)
    s.circle(64, 70, 10, FLAT(C["skin"]), line=False)
    s.path("M52 66 Q64 54 76 66Z", FLAT(C["navy"]), line=False)
    s.circle(64, 62, 36, None)
    s.path("M10 92 Q10 74 30 72 L98 72 Q118 74 118 92 Q118 104 104 104 L24 104 Q10 104 10 92Z", C["orange"])
    s.rect(22, 84, 84, 6, 3, FLAT(C["white"]), line=False)
    s.glint_path("M38 48 Q46 34 60 32 Q48 40 44 52Z", 0.7)


def hover_taxi(s):
    hover_glow(s, 64, 110, 52)
    s.rect(48, 18, 32, 14, 5, C["white"])
    s.rect(54, 22, 20, 6, 3, FLAT(C["yellow"]), line=False)
    s.path("M8 90 L8 74 Q8 64 20 62 L32 60 L42 36 Q44 30 52 30 L84 30 Q92 30 94 36 L100 60 L110 62 Q122 64 122 76 L122 90 Q122 98 114 98 L16 98 Q8 98 8 90Z", C["yellow"])
    s.path("M40 60 L48 38 L62 38 L62 60Z", FLAT(C["glass"]), width=detail(s))
    s.path("M70 38 L82 38 Q86 38 88 42 L94 60 L70 60Z", FLAT(C["glass"]), width=detail(s))
    for i in range(6):
        s.rect(16 + i * 17, 74, 9, 9, 0, FLAT(C["charcoal"]), line=False)
        s.rect(24 + i * 17, 83, 8, 8, 0, FLAT(C["charcoal"]), line=False) if i < 5 else None
    s.rect(112, 70, 10, 8, 3, FLAT(C["white"]), width=detail(s) * 0.7)


def hover_racer(s):
    hover_glow(s, 64, 104, 56)
    s.path("M92 58 L110 30 L122 30 L114 62Z", C["charcoal"], width=detail(s))
    s.path("M4 88 Q4 76 16 72 L52 62 Q64 50 84 52 L112 58 Q124 62 124 76 L124 86 Q124 94 116 94 L12 94 Q4 94 4 88Z", C["blue"])
    s.path("M54 62 Q66 54 82 56 L80 66 L50 68Z", FLAT(C["glass"]), width=detail(s))
    s.path("M10 80 L120 76 L120 84 L10 88Z", FLAT(C["white"]), line=False)
    s.path("M10 84 L120 80", None, line=C["red"], width=3)
    s.rect(18, 92, 30, 8, 4, C["charcoal"], width=detail(s))
    s.rect(80, 92, 30, 8, 4, C["charcoal"], width=detail(s))
    s.glint_path("M14 74 L48 66 L46 70 L14 78Z", 0.5)


def hover_van(s):
    hover_glow(s, 64, 112, 54)
    s.path("M8 98 L8 30 Q8 20 18 20 L84 20 Q96 20 102 30 L118 56 Q122 62 122 70 L122 98 Q122 104 116 104 L14 104 Q8 104 8 98Z", C["white"])
    s.path("M88 30 L100 30 L114 58 L88 58Z", FLAT(C["glass"]), width=detail(s))
    s.rect(18, 30, 60, 28, 6, FLAT(C["glass"]), width=detail(s))
    s.rect(8, 70, 114, 14, 0, FLAT(C["magenta"]), line=False)
    s.path("M8 98 L8 30 Q8 20 18 20 L84 20 Q96 20 102 30 L118 56 Q122 62 122 70 L122 98 Q122 104 116 104 L14 104 Q8 104 8 98Z", None)
    s.rect(18, 100, 30, 10, 5, C["charcoal"], width=detail(s))
    s.rect(82, 100, 30, 10, 5, C["charcoal"], width=detail(s))
    s.glint_path("M22 34 L36 34 L22 48Z", 0.6)


def hover_bus(s):
    hover_glow(s, 64, 110, 58)
    s.rect(4, 30, 120, 70, 16, C["green"])
    for i in range(5):
        s.rect(12 + i * 22, 40, 16, 22, 5, FLAT(C["glass"]), width=detail(s))
    s.rect(4, 72, 120, 10, 0, FLAT(C["white"]), line=False)
    s.rect(4, 30, 120, 70, 16, None)
    s.rect(30, 22, 68, 10, 5, C["silver"], width=detail(s))
    for x in (16, 54, 92):
        s.rect(x, 96, 24, 10, 5, C["charcoal"], width=detail(s))
    s.rect(112, 80, 10, 8, 3, FLAT(C["lemon"]), width=detail(s) * 0.7)


def hover_yacht(s):
    hover_glow(s, 64, 112, 56)
    s.line(70, 36, 70, 8, width=4)
    s.poly([(70, 8), (88, 14), (70, 20)], FLAT(C["magenta"]), width=detail(s) * 0.6)
    s.path("M28 60 L40 36 L96 36 L106 60Z", C["white"])
    s.rect(46, 42, 14, 12, 4, FLAT(C["glass"]), width=detail(s) * 0.7)
    s.rect(66, 42, 24, 12, 4, FLAT(C["glass"]), width=detail(s) * 0.7)
    s.path("M4 60 L124 60 Q116 100 84 100 L30 100 Q10 96 4 60Z", C["navy"])
    s.path("M8 70 L122 70", None, line=C["gold"], width=5)
    for x in (34, 54, 74, 94):
        s.circle(x, 84, 5, FLAT(C["cyan"]), width=detail(s) * 0.7)
    s.glint_path("M14 64 L50 64 L46 68 L16 68Z", 0.5)


# -------------------------------------------------------------------------------------- space food


def food_tube(s):
    d = "M30 14 L98 14 L98 22 Q96 60 80 96 L48 96 Q32 60 30 22Z"
    s.path(d, C["silver"])
    s.rect(38, 36, 52, 32, 8, C["lime"], width=detail(s))
    s.circle(64, 52, 9, FLAT(C["white"]), line=False)
    s.circle(64, 52, 4, FLAT(C["green"]), line=False)
    s.path(d, None)
    for x in (40, 52, 64, 76, 88):
        s.line(x, 14, x, 22, dark(C["silver"], 0.3), 3)
    s.rect(26, 8, 76, 10, 4, C["steel"], width=detail(s))
    s.rect(50, 94, 28, 12, 3, C["steel"])
    s.rect(54, 104, 20, 16, 5, C["lime"])
    s.glint_path("M38 26 L46 26 L50 80 L46 80Z", 0.5)


def astro_pouch(s):
    d = "M22 24 L106 24 L102 110 Q100 118 92 118 L36 118 Q28 118 26 110Z"
    s.path(d, C["silver"])
    s.rect(22, 12, 84, 16, 4, C["steel"])
    s.line(26, 34, 102, 34, dark(C["silver"], 0.4), 3)
    s.rect(40, 50, 48, 44, 12, C["navy"], width=detail(s))
    s.circle(56, 66, 5, FLAT(C["red"]), line=False)
    s.circle(72, 76, 6, FLAT(C["orange"]), line=False)
    s.circle(58, 82, 4, FLAT(C["lime"]), line=False)
    s.poly(star_points(76, 60, 5, 2), FLAT(C["white"]), line=False)
    s.glint_path("M30 40 L36 40 L38 100 L32 100Z", 0.6)


def nutri_bar(s):
    with s.g("rotate(-20 64 64)"):
        s.path("M10 46 L22 52 L10 58 L22 64 L10 70 L22 76 L10 82 L26 82 L26 46Z", C["lime"], width=detail(s))
        s.path("M118 46 L106 52 L118 58 L106 64 L118 70 L106 76 L118 82 L102 82 L102 46Z", C["lime"], width=detail(s))
        s.rect(22, 40, 84, 48, 8, C["lime"])
        s.rect(44, 46, 40, 36, 8, FLAT(C["darkgreen"]), width=detail(s))
        s.poly(star_points(64, 64, 12, 5), FLAT(C["lemon"]), line=False)
        s.glint_path("M28 46 L40 46 L40 50 L28 50Z", 0.6)


def space_pills(s):
    s.rect(26, 34, 76, 84, 14, FLAT(light(C["glass"], 0.3)), opacity=0.9)
    for x, y, a, c1, c2 in ((46, 84, 30, "red", "white"), (72, 96, -20, "lime", "white"), (76, 66, 60, "cyan", "white"), (48, 104, -60, "amber", "white")):
        with s.g("rotate(%d %d %d)" % (a, x, y)):
            s.rect(x - 16, y - 7, 16, 14, 7, FLAT(C[c1]), width=detail(s) * 0.7)
            s.rect(x, y - 7, 16, 14, 7, FLAT(C[c2]), width=detail(s) * 0.7)
    s.rect(26, 34, 76, 84, 14, None)
    s.rect(20, 12, 88, 26, 8, C["lime"])
    s.glint_path("M32 46 L38 46 L38 104 L32 104Z", 0.55)


def moon_cheese(s):
    s.path("M8 100 L8 70 L108 34 L120 62 L120 100Z", C["lemon"])
    s.path("M8 70 L108 34 L120 62 Z", FLAT(light(C["lemon"], 0.4)))
    for x, y, r in ((30, 86, 8), (62, 92, 6), (92, 80, 9), (104, 98, 4), (46, 104, 4)):
        s.circle(x, y, r, FLAT(dark(C["lemon"], 0.3)), line=OUTLINE, width=detail(s) * 0.6)
    s.path("M8 100 L8 70 L108 34 L120 62 L120 100Z", None)
    s.poly(star_points(100, 16, 9, 4), FLAT(C["white"]), width=detail(s) * 0.6)


def star_candy(s):
    s.path("M18 64 L2 50 L4 78Z", C["pink"], width=detail(s))
    s.path("M110 64 L126 50 L124 78Z", C["pink"], width=detail(s))
    s.poly(star_points(64, 66, 48, 22), C["pink"])
    s.poly(star_points(64, 66, 26, 12), FLAT(light(C["pink"], 0.5)), line=False)
    s.glint_path("M52 34 L58 24 L60 38Z", 0.7)


def astro_ice_cream(s):
    s.path("M14 40 L70 18 L114 36 L58 58Z", C["brown"])
    s.path("M14 40 L58 58 L58 110 L14 92Z", C["brown"])
    s.path("M58 58 L114 36 L114 88 L58 110Z", FLAT(dark(C["brown"], 0.25)))
    s.path("M14 54 L58 72 L58 96 L14 78Z", FLAT(C["pink"]), line=False)
    s.path("M58 72 L114 50 L114 74 L58 96Z", FLAT(dark(C["pink"], 0.2)), line=False)
    s.path("M14 62 L58 80 L58 88 L14 70Z", FLAT(C["cream"]), line=False)
    s.path("M58 80 L114 58 L114 66 L58 88Z", FLAT(dark(C["cream"], 0.2)), line=False)
    s.path("M14 40 L58 58 L58 110 L14 92Z", None)
    s.path("M58 58 L114 36 L114 88 L58 110Z", None)
    s.poly(star_points(64, 38, 8, 3.5), FLAT(C["lemon"]), line=False)


def galaxy_drink(s):
    s.path("M72 30 L86 4", None, width=s.sw + 8)
    s.path("M72 30 L86 4", None, line=C["lime"], width=8)
    s.path("M24 30 L104 30 Q104 96 84 114 Q64 124 44 114 Q24 96 24 30Z",
           s.linear([(0, C["indigo"]), (0.5, C["purple"]), (1, C["magenta"])]))
    s.stroke_path("M32 56 Q64 40 96 60 Q64 80 36 72", light(C["purple"], 0.4), 5)
    for x, y, r in ((44, 90, 5), (78, 78, 4), (66, 100, 3), (50, 48, 3)):
        s.poly(star_points(x, y, r + 2, r * 0.45), FLAT(C["white"]), line=False)
    s.rect(18, 24, 92, 12, 6, C["silver"])
    s.glint_path("M32 40 L38 40 Q40 80 50 100 L46 102 Q34 84 32 40Z", 0.45)


def planet_donut(s):
    s.path("M16 74 Q4 90 30 92 Q64 96 98 88 Q126 80 110 66", None, line=OUTLINE, width=14)
    s.circle(64, 64, 40, C["purple"])
    s.path("M28 50 Q64 40 100 50 Q104 58 96 60 Q86 52 74 58 Q64 62 54 56 Q40 52 30 60 Q24 56 28 50Z", FLAT(C["pink"]), line=False)
    for x, y, c in ((44, 74, "lemon"), (66, 84, "cyan"), (84, 72, "lime"), (56, 70, "white")):
        s.rect(x - 4, y - 2, 8, 4, 2, FLAT(C[c]), line=False, transform="rotate(30 %d %d)" % (x, y))
    s.circle(64, 64, 40, None)
    s.path("M16 74 Q4 90 30 92 Q64 96 98 88 Q126 80 110 66", None, line=C["amber"], width=6)
    s.path("M26 58 Q16 48 28 44", None, line=OUTLINE, width=s.sw)
    s.glint(46, 42, 9, 5, rotate=-35)


def rocket_pop(s):
    s.rect(56, 96, 16, 28, 7, C["sand"])
    s.path("M36 92 L24 108 L40 104Z", C["blue"], width=detail(s))
    s.path("M92 92 L104 108 L88 104Z", C["blue"], width=detail(s))
    d = "M64 6 Q94 26 92 70 L92 98 L36 98 L36 70 Q34 26 64 6Z"
    s.path(d, C["red"])
    s.path("M38 50 L90 50 L91 72 L37 72Z", FLAT(C["white"]), line=False)
    s.path(d, None)
    s.circle(64, 61, 8, FLAT(C["glass"]), width=detail(s))
    s.rect(36, 92, 56, 10, 5, C["blue"], width=detail(s))
    s.glint_path("M46 34 Q52 20 62 14 Q54 26 52 40Z", 0.6)


PRODUCTS = {
    "robots": [bolt, gear, robot_head, robot_arm, vacuum_bot, wheel_droid, robot_dog, spider_bot, android, mech_suit],
    "solar": [solar_cell, sun_lamp, power_bank, solar_panel, energy_capsule, wind_turbine, solar_lantern, solar_tree, solar_satellite, fusion_core],
    "drones": [bee_drone, quadcopter, camera_drone, racing_drone, delivery_drone, hexacopter, drone_remote, wing_drone, rescue_drone, cargo_drone],
    "hovercars": [hoverboard, jet_pack, hover_scooter, hover_bike, bubble_car, hover_taxi, hover_racer, hover_van, hover_bus, hover_yacht],
    "spacefood": [food_tube, astro_pouch, nutri_bar, space_pills, moon_cheese, star_candy, astro_ice_cream, galaxy_drink, planet_donut, rocket_pop],
}
