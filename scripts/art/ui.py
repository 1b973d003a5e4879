"""Screen art: HUD icons, buttons, panels, switches and bars. Icons are 128x128."""

import math

from svgkit import Svg, Shade, OUTLINE, WHITE, dark, light, star_points, rounded_poly, regular_points, gear_path, rrect_d, num
from palette import C
import world

FLAT = lambda c: Shade(c, flat=True)
ICON = 128


def icon():
    return Svg(ICON, ICON)


def detail(s):
    return s.sw * 0.6


def double_stroke(s, d, col, width):
    """A thick line with the outline around it."""
    s.stroke_path(d, OUTLINE, width + 2 * s.sw)
    s.stroke_path(d, col, width)


# ------------------------------------------------------------------------------ currencies


def coin():
    s = icon()
    s.circle(64, 64, 52, C["gold"])
    s.circle(64, 64, 36, FLAT(dark(C["gold"], 0.12)), width=detail(s))
    s.poly(star_points(64, 65, 22, 10), C["lemon"], width=detail(s) * 0.8)
    s.glint(40, 36, 11, 6, rotate=-40)
    return s


def diamond():
    s = icon()
    world.gem_shape(s, 64, 68, 54, C["cyan"])
    return s


def video():
    s = icon()
    s.rect(10, 22, 108, 84, 22, C["magenta"])
    s.rect(20, 30, 88, 10, 5, FLAT(light(C["magenta"], 0.3)), line=False)
    s.path(rounded_poly([(50, 40), (88, 64), (50, 88)], 8), FLAT(WHITE), width=detail(s))
    return s


def gear():
    s = icon()
    s.path(gear_path(64, 64, 56, 44, 8, hole=16), C["grey"], fill_rule="evenodd")
    s.circle(64, 64, 30, None, line=dark(C["grey"], 0.3), width=5)
    s.glint(38, 36, 8, 5, rotate=-40)
    return s


def close():
    s = icon()
    s.circle(64, 64, 52, C["red"])
    d = "M44 44 L84 84 M84 44 L44 84"
    s.stroke_path(d, WHITE, 16)
    s.glint(42, 36, 10, 6, rotate=-40)
    return s


def arrow(direction):
    s = icon()
    d = rounded_poly([(14, 64), (62, 16), (62, 42), (114, 42), (114, 86), (62, 86), (62, 112)], [6, 10, 6, 10, 10, 6, 10])
    rot = {"left": 0, "right": 180, "up": 90, "down": -90}[direction]
    col = C["amber"] if direction in ("left", "right") else C["green"]
    with s.g("rotate(%d 64 64)" % rot if rot else None):
        s.path(d, col)
    s.glint(40 if direction != "right" else 88, 50 if direction != "up" else 40, 7, 4, rotate=-40)
    return s


def lock():
    s = icon()
    double_stroke(s, "M40 62 L40 40 Q40 16 64 16 Q88 16 88 40 L88 62", C["silver"], 12)
    s.rect(22, 56, 84, 64, 16, C["amber"])
    s.circle(64, 82, 9, FLAT(OUTLINE), line=False)
    s.rect(60, 84, 8, 20, 4, FLAT(OUTLINE), line=False)
    s.glint(36, 68, 6, 4, rotate=-30)
    return s


def check():
    s = icon()
    double_stroke(s, "M22 66 L50 94 L106 34", C["green"], 20)
    s.stroke_path("M26 64 L50 88", light(C["green"], 0.4), 5)
    return s


def star(filled):
    s = icon()
    p = rounded_poly(star_points(64, 68, 58, 27), 6)
    if filled:
        s.path(p, C["gold"])
        s.glint(46, 48, 8, 5, rotate=-40)
    else:
        s.path(p, FLAT(C["silver"]))
        s.path(rounded_poly(star_points(64, 68, 40, 18), 4), FLAT(light(C["grey"], 0.3)), line=False)
    return s


def plus():
    s = icon()
    s.circle(64, 64, 52, C["green"])
    s.stroke_path("M64 38 L64 90 M38 64 L90 64", WHITE, 16)
    s.glint(42, 36, 10, 6, rotate=-40)
    return s


def info():
    s = icon()
    s.circle(64, 64, 52, C["blue"])
    s.circle(64, 38, 9, FLAT(WHITE), line=False)
    s.rect(56, 54, 16, 44, 7, FLAT(WHITE), line=False)
    s.rect(48, 54, 18, 10, 5, FLAT(WHITE), line=False)
    s.rect(48, 90, 32, 10, 5, FLAT(WHITE), line=False)
    s.glint(40, 36, 9, 5, rotate=-40)
    return s


def clock_face(s, cx, cy, r):
    """A stopwatch: the crown on top, the face, the hands at ten past."""
    s.rect(cx - 10, 4, 20, 14, 4, C["steel"])
    s.circle(cx, cy, r, C["sky"])
    s.circle(cx, cy, r - 12, FLAT(WHITE), width=detail(s))
    s.line(cx, cy, cx, cy - r * 0.52, OUTLINE, 7)
    s.line(cx, cy, cx + 18, cy + 10, C["red"], 6)
    s.circle(cx, cy, 5, FLAT(OUTLINE), line=False)


def clock():
    s = icon()
    clock_face(s, 64, 70, 50)
    return s


def rocket():
    s = icon()
    with s.g("rotate(45 64 64)"):
        s.path("M52 100 Q64 128 76 100Z", s.linear([(0, C["lemon"]), (1, C["orange"])]), line=False)
        s.path("M44 78 L30 100 L50 96Z", C["red"], width=detail(s))
        s.path("M84 78 L98 100 L78 96Z", C["red"], width=detail(s))
        s.path("M64 6 Q92 28 88 78 L86 98 L42 98 L40 78 Q36 28 64 6Z", C["white"])
        s.circle(64, 52, 12, FLAT(C["sky"]), width=detail(s))
        s.rect(44, 90, 40, 10, 5, C["red"], width=detail(s))
    return s


def clipboard():
    s = icon()
    s.rect(20, 16, 88, 106, 14, C["tan"])
    s.rect(30, 28, 68, 86, 6, FLAT(WHITE), width=detail(s))
    s.rect(44, 8, 40, 20, 8, C["steel"])
    for y in (50, 72, 94):
        s.stroke_path("M38 %d L44 %d L52 %d" % (y, y + 6, y - 6), C["green"], 5)
        s.line(60, y, 88, y, C["grey"], 6)
    return s


def floors():
    """A three-storey building with an arrow up: more floors."""
    s = icon()
    s.rect(22, 40, 62, 82, 6, C["brick"])
    for y in (50, 74, 98):
        s.rect(32, y, 16, 14, 3, FLAT(C["glass"]), width=detail(s))
        s.rect(58, y, 16, 14, 3, FLAT(C["glass"]), width=detail(s))
    s.rect(16, 32, 74, 12, 4, C["slate"])
    double_stroke(s, "M106 104 L106 34", C["green"], 12)
    s.path(rounded_poly([(106, 10), (124, 38), (88, 38)], 4), C["green"])
    return s


def land():
    """A plot of ground with a sold flag: a lot."""
    s = icon()
    s.ellipse(64, 100, 58, 20, C["grass"])
    s.ellipse(64, 102, 44, 12, FLAT(C["dirt"]), line=False)
    s.rect(58, 24, 8, 78, 3, C["darkbrown"])
    s.path("M66 26 L110 38 L66 52Z", C["red"])
    s.glint(76, 34, 5, 3, rotate=15)
    return s


def gift():
    s = icon()
    s.rect(18, 56, 92, 62, 8, C["purple"])
    s.rect(56, 56, 16, 62, 0, FLAT(C["yellow"]), line=False)
    s.rect(18, 56, 92, 62, 8, None)
    s.path("M64 40 Q40 10 32 30 Q28 44 64 40Z", C["yellow"], width=detail(s))
    s.path("M64 40 Q88 10 96 30 Q100 44 64 40Z", C["yellow"], width=detail(s))
    s.rect(10, 36, 108, 24, 8, C["purple"])
    s.rect(56, 36, 16, 24, 0, FLAT(C["yellow"]), line=False)
    s.rect(10, 36, 108, 24, 8, None)
    return s


def cart():
    s = icon()
    double_stroke(s, "M8 24 L26 24 L40 84 L100 84", C["steel"], 8)
    s.path("M30 36 L116 36 L106 72 L40 72Z", C["green"])
    for x in (58, 78, 96):
        s.line(x, 40, x - 3, 68, dark(C["green"], 0.3), 4)
    s.circle(48, 104, 10, C["charcoal"])
    s.circle(94, 104, 10, C["charcoal"])
    return s


def wheel():
    s = icon()
    cols = [C["red"], C["yellow"], C["blue"], C["green"], C["orange"], C["purple"], C["cyan"], C["pink"]]
    for i, col in enumerate(cols):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        p = [(64, 66), (64 + 52 * math.cos(a0), 66 + 52 * math.sin(a0)), (64 + 52 * math.cos((a0 + a1) / 2) * 1.04, 66 + 52 * math.sin((a0 + a1) / 2) * 1.04), (64 + 52 * math.cos(a1), 66 + 52 * math.sin(a1))]
        s.poly(p, FLAT(col), line=False)
    s.circle(64, 66, 52, None)
    s.circle(64, 66, 10, C["white"], width=detail(s))
    s.path("M54 6 L74 6 L64 24Z", C["red"], width=detail(s))
    return s


def wheel_face(segments=8):
    """The spin wheel's face: segments of alternating colours, the first centred at the top, a
    gold rim with bulbs and a hub. Drawn with straight pieces (no arcs)."""
    size = 512
    s = Svg(size, size)
    c, r = size / 2, size / 2 - 34
    cols = [C["red"], C["cream"], C["blue"], C["lemon"], C["green"], C["cream"], C["purple"], C["lemon"]]
    step = 360 / segments
    for i in range(segments):
        a0 = math.radians(-90 - step / 2 + i * step)
        a1 = math.radians(-90 + step / 2 + i * step)
        p = [(c, c)] + [(c + r * math.cos(a0 + (a1 - a0) * k / 12), c + r * math.sin(a0 + (a1 - a0) * k / 12)) for k in range(13)]
        s.poly(p, FLAT(cols[i % len(cols)]), line=False)
    for i in range(segments):
        a = math.radians(-90 - step / 2 + i * step)
        s.line(c, c, c + r * math.cos(a), c + r * math.sin(a), OUTLINE, 7)
    s.circle(c, c, r + 14, None, line=OUTLINE, width=36)
    s.circle(c, c, r + 14, None, line=C["gold"], width=26)
    for i in range(segments * 2):
        a = math.radians(-90 + i * step / 2)
        s.circle(c + (r + 14) * math.cos(a), c + (r + 14) * math.sin(a), 7, FLAT(C["lemon"]), line=False)
    s.circle(c, c, r, None, width=8)
    s.circle(c, c, 40, C["gold"], width=8)
    s.circle(c, c, 16, FLAT(dark(C["gold"], 0.2)), width=5)
    return s


def wheel_pointer():
    """The wheel's pointer: a red drop pointing down onto the wheel."""
    s = Svg(96, 128)
    s.path("M48 122 L14 44 Q10 10 48 8 Q86 10 82 44Z", C["red"])
    s.circle(48, 40, 14, FLAT(C["cream"]), width=detail(s))
    s.glint(34, 26, 7, 4, rotate=-40)
    return s


def manager():
    s = icon()
    s.path("M18 122 Q18 78 64 76 Q110 78 110 122Z", C["navy"])
    s.path("M52 78 L64 112 L76 78Z", FLAT(WHITE), width=detail(s))
    s.path("M60 80 L68 80 L70 104 L64 112 L58 104Z", FLAT(C["red"]), width=detail(s) * 0.7)
    s.circle(64, 46, 28, C["skin"])
    s.path("M36 44 Q36 16 64 16 Q92 16 92 44 Q82 30 64 32 Q46 30 36 44Z", C["darkbrown"], width=detail(s))
    s.circle(54, 48, 3.5, FLAT(OUTLINE), line=False)
    s.circle(74, 48, 3.5, FLAT(OUTLINE), line=False)
    s.stroke_path("M56 60 Q64 66 72 60", OUTLINE, 3)
    return s


def lightning():
    s = icon()
    s.path(rounded_poly([(76, 6), (28, 72), (58, 72), (48, 122), (100, 52), (70, 52), (84, 6)], 4), C["yellow"])
    s.glint(64, 30, 5, 3, rotate=-50)
    return s


def album():
    s = icon()
    s.rect(22, 12, 86, 106, 10, C["red"])
    s.rect(22, 12, 16, 106, 0, FLAT(dark(C["red"], 0.2)), line=False)
    s.rect(22, 12, 86, 106, 10, None)
    s.rect(50, 34, 44, 40, 6, FLAT(C["cream"]), width=detail(s))
    s.poly(star_points(72, 54, 12, 5), FLAT(C["gold"]), line=False)
    return s


def skills():
    """The skill tree: a ladder of three rungs climbing to a star."""
    s = icon()
    s.rect(30, 20, 12, 96, 5, C["tan"])
    s.rect(86, 20, 12, 96, 5, C["tan"])
    for y in (40, 66, 92):
        s.rect(36, y, 56, 10, 4, C["brown"])
    s.poly(star_points(64, 22, 20, 5), C["gold"])
    return s


def sound(on):
    s = icon()
    s.path("M14 48 L38 48 L66 20 L66 108 L38 80 L14 80Z", C["white"])
    if on:
        s.stroke_path("M80 46 Q92 64 80 82", OUTLINE, 7)
        s.stroke_path("M92 32 Q114 64 92 96", OUTLINE, 7)
    else:
        s.stroke_path("M82 46 L114 82 M114 46 L82 82", C["red"], 9)
    return s


def music():
    s = icon()
    s.path("M44 24 L108 10 L108 30 L44 44Z", C["purple"])
    s.rect(40, 30, 8, 66, 3, FLAT(OUTLINE), line=False)
    s.rect(100, 20, 8, 62, 3, FLAT(OUTLINE), line=False)
    s.ellipse(32, 98, 18, 14, C["purple"], transform="rotate(-20 32 98)")
    s.ellipse(92, 84, 18, 14, C["purple"], transform="rotate(-20 92 84)")
    return s


def vibrate():
    s = icon()
    s.rect(40, 14, 48, 100, 12, C["charcoal"])
    s.rect(47, 24, 34, 72, 4, FLAT(C["sky"]), width=detail(s))
    for side in (-1, 1):
        x = 64 + side * 36
        s.polyline([(x, 40), (x + side * 8, 52), (x, 64), (x + side * 8, 76), (x, 88)], OUTLINE, 6)
    return s


def chart():
    """Analytics: three rising bars on a base line."""
    s = icon()
    for i, (h, col) in enumerate([(36, C["teal"]), (60, C["blue"]), (86, C["purple"])]):
        s.rect(18 + i * 34, 104 - h, 26, h, 6, col)
    s.line(12, 108, 116, 108, OUTLINE, 8)
    return s


def no_connection():
    """No network: the signal arcs, greyed, crossed out."""
    s = icon()
    for r in (52, 36, 20):
        s.stroke_path("M%s %s A%s %s 0 0 1 %s %s" % (num(64 - r * 0.8), num(84 - r * 0.6), r, r,
                                                      num(64 + r * 0.8), num(84 - r * 0.6)),
                      C["grey"], 10)
    s.circle(64, 92, 9, C["grey"])
    double_stroke(s, "M24 24 L104 104", C["red"], 12)
    return s


# -------------------------------------------------------------------------------- rewards


def crate_planks(s, side):
    """A crate's box: planks across and `side` posts at both ends."""
    s.rect(14, 30, 100, 84, 10, C["tan"])
    for y in (58, 86):
        s.line(14, y, 114, y, dark(C["tan"], 0.35), detail(s))
    s.rect(14, 30, 22, 84, 6, side, width=detail(s))
    s.rect(92, 30, 22, 84, 6, side, width=detail(s))
    s.rect(14, 30, 100, 84, 10, None)


def crate_handle(s):
    s.stroke_path("M40 30 Q40 10 54 14 Q64 18 64 30 Q64 18 74 14 Q88 10 88 30", OUTLINE, 6)


def reward_crate():
    """The supply crate that drifts across the screen with a reward inside."""
    s = icon()
    crate_planks(s, C["brown"])
    s.circle(64, 72, 18, C["gold"], width=detail(s))
    s.poly(star_points(64, 73, 10, 4.5), FLAT(C["lemon"]), line=False)
    crate_handle(s)
    return s


def crate_gems():
    """The rarer crate: purple posts, a diamond on the front."""
    s = icon()
    crate_planks(s, C["purple"])
    s.circle(64, 72, 22, FLAT(light(C["purple"], 0.55)), width=detail(s))
    world.gem_shape(s, 64, 74, 17, C["cyan"], line_w=detail(s))
    crate_handle(s)
    return s


def time_warp():
    """A clock whose time runs ahead: the face with a fast-forward badge."""
    s = icon()
    clock_face(s, 58, 64, 48)
    s.circle(96, 96, 28, C["magenta"])
    s.path(rounded_poly([(80, 82), (96, 96), (80, 110)], 3), FLAT(WHITE), width=detail(s) * 0.8)
    s.path(rounded_poly([(96, 82), (112, 96), (96, 110)], 3), FLAT(WHITE), width=detail(s) * 0.8)
    return s


def gift_box():
    s = icon()
    s.rect(18, 44, 92, 74, 8, C["purple"])
    s.rect(56, 44, 16, 74, 0, FLAT(C["yellow"]), line=False)
    s.rect(18, 44, 92, 74, 8, None)
    s.rect(18, 44, 92, 12, 0, FLAT(dark(C["purple"], 0.4)), line=False, opacity=0.5)
    return s


def gift_lid():
    s = Svg(128, 80)
    s.path("M64 44 Q38 8 30 28 Q26 44 64 44Z", C["yellow"], width=s.sw * 0.6)
    s.path("M64 44 Q90 8 98 28 Q102 44 64 44Z", C["yellow"], width=s.sw * 0.6)
    s.rect(8, 40, 112, 30, 8, C["purple"])
    s.rect(56, 40, 16, 30, 0, FLAT(C["yellow"]), line=False)
    s.rect(8, 40, 112, 30, 8, None)
    s.circle(64, 42, 8, C["gold"], width=s.sw * 0.6)
    return s


def glow():
    """Soft rays behind a prize; spins slowly behind the gift's gem."""
    s = Svg(256, 256, stroke=0)
    for a in range(0, 360, 30):
        s.path("M128 128 L116 6 L140 6Z", s.linear([(0, C["lemon"], 0.9), (1, C["lemon"], 0)], 0, 1, 0, 0), line=False, transform="rotate(%d 128 128)" % a)
    s.circle(128, 128, 80, s.radial([(0, WHITE, 0.9), (0.5, C["lemon"], 0.5), (1, C["lemon"], 0)]), line=False)
    return s


def shine():
    """A slanted streak of light that sweeps across a button that can be pressed."""
    s = Svg(64, 128, stroke=0)
    # Bright along the streak's middle line, fading to nothing at both edges (the gradient runs
    # across the slant).
    along = (-24, 128)
    length = math.hypot(*along)
    across = (along[1] / length, -along[0] / length)
    half = 14 * along[1] / length
    x1, y1 = 32 - half * across[0], 64 - half * across[1]
    x2, y2 = 32 + half * across[0], 64 + half * across[1]
    streak = s.linear_abs([(0, WHITE, 0), (0.5, WHITE, 0.65), (1, WHITE, 0)], x1, y1, x2, y2)
    s.poly([(30, 0), (58, 0), (34, 128), (6, 128)], streak, line=False)
    return s


def chest(open_):
    s = icon()
    if open_:
        s.path("M16 50 L24 14 Q64 2 104 14 L112 50Z", C["red"])
        s.path("M26 44 L32 22 Q64 12 96 22 L102 44Z", FLAT(dark(C["red"], 0.5)), line=False)
        s.ellipse(64, 58, 44, 10, s.radial([(0, WHITE), (0.5, C["lemon"]), (1, C["gold"])]), line=False)
        for x, y in ((44, 54), (64, 50), (84, 54), (54, 58), (74, 58)):
            s.circle(x, y, 8, C["gold"], width=detail(s) * 0.8)
    else:
        s.path("M16 60 L16 40 Q16 16 64 16 Q112 16 112 40 L112 60Z", C["red"])
        s.rect(56, 16, 16, 44, 0, FLAT(C["gold"]), line=False)
        s.path("M16 60 L16 40 Q16 16 64 16 Q112 16 112 40 L112 60Z", None)
    s.rect(16, 58, 96, 58, 8, C["red"])
    s.rect(56, 58, 16, 58, 0, FLAT(C["gold"]), line=False)
    s.rect(16, 58, 96, 58, 8, None)
    s.rect(52, 56, 24, 24, 6, C["gold"], width=detail(s))
    s.circle(64, 66, 4, FLAT(OUTLINE), line=False)
    s.rect(62, 66, 4, 8, 2, FLAT(OUTLINE), line=False)
    return s


FLAG_COLOURS = [
    ("red", "white"), ("blue", "yellow"), ("green", "white"), ("orange", "navy"), ("purple", "lemon"),
    ("teal", "white"), ("pink", "navy"), ("yellow", "red"), ("navy", "cyan"), ("lime", "purple"),
]


def flag(i):
    """Small pennants for players' tags: made-up patterns, one per number 0-9."""
    s = Svg(96, 64)
    a, b = C[FLAG_COLOURS[i][0]], C[FLAG_COLOURS[i][1]]
    s.rect(6, 6, 84, 52, 8, FLAT(a))
    pattern = i % 5
    if pattern == 0:
        s.poly([(90, 6), (90, 58), (6, 58)], FLAT(b), line=False)
    elif pattern == 1:
        s.rect(36, 6, 24, 52, 0, FLAT(b), line=False)
    elif pattern == 2:
        s.poly(star_points(48, 32, 16, 7), FLAT(b), line=False)
    elif pattern == 3:
        s.circle(48, 32, 14, FLAT(b), line=False)
    else:
        s.poly([(6, 6), (50, 32), (6, 58)], FLAT(b), line=False)
    if i >= 5:
        s.rect(6, 6, 84, 8, 0, FLAT(WHITE), line=False, opacity=0.6)
    s.rect(6, 6, 84, 52, 8, None)
    return s


# ------------------------------------------------------------------------------- surfaces


def button(col, w=240, h=96):
    s = Svg(w, h)
    r = 26
    s.rect(3, 10, w - 6, h - 13, r, FLAT(dark(col, 0.45)))
    s.rect(3, 3, w - 6, h - 17, r, FLAT(col))
    s.rect(14, 10, w - 28, 14, 7, FLAT(light(col, 0.35)), line=False)
    s.rect(3, 3, w - 6, h - 17, r, None)
    return s


def panel():
    w = h = 480
    s = Svg(w, h, stroke=6)
    s.rect(4, 10, w - 8, h - 14, 36, FLAT(dark(C["cream"], 0.3)))
    s.rect(4, 4, w - 8, h - 18, 36, FLAT(C["cream"]))
    s.rect(22, 22, w - 44, h - 54, 24, FLAT(WHITE), line=False, opacity=0.6)
    s.rect(4, 4, w - 8, h - 18, 36, None)
    return s


def board():
    """A sign board in the world (the time machine's): a dark face in a frame, with rivets."""
    w = h = 480
    s = Svg(w, h, stroke=6)
    s.rect(4, 12, w - 8, h - 16, 30, FLAT(dark(C["slate"], 0.45)))
    s.rect(4, 4, w - 8, h - 20, 30, FLAT(C["slate"]))
    s.rect(26, 26, w - 52, h - 70, 18, FLAT(C["charcoal"]))
    for x, y in ((48, 44), (w - 48, 44), (48, h - 62), (w - 48, h - 62)):
        s.circle(x, y, 8, FLAT(C["silver"]))
    s.rect(4, 4, w - 8, h - 20, 30, None)
    return s


def collection_slot():
    """The frame behind one product of the collection album."""
    w = h = 128
    s = Svg(w, h, stroke=5)
    s.rect(4, 8, w - 8, h - 10, 22, FLAT(dark(C["sand"], 0.25)))
    s.rect(4, 4, w - 8, h - 12, 22, FLAT(C["sand"]))
    s.rect(14, 14, w - 28, h - 32, 14, FLAT(light(C["sand"], 0.5)), line=False)
    s.rect(4, 4, w - 8, h - 12, 22, None)
    return s


def popup_header():
    w, h = 480, 100
    s = Svg(w, h, stroke=6)
    col = C["indigo"]
    s.rect(4, 12, w - 8, h - 16, 28, FLAT(dark(col, 0.45)))
    s.rect(4, 4, w - 8, h - 20, 28, FLAT(col))
    s.rect(20, 12, w - 40, 16, 8, FLAT(light(col, 0.3)), line=False)
    s.rect(4, 4, w - 8, h - 20, 28, None)
    return s


def counter():
    """The dark pill behind the money and diamond counters."""
    w, h = 320, 80
    s = Svg(w, h, stroke=5)
    s.rect(3, 3, w - 6, h - 6, 37, FLAT(C["navy"]))
    s.rect(14, 10, w - 28, 10, 5, FLAT(WHITE), line=False, opacity=0.2)
    return s


def card():
    """A mission card: white, so a tint colours it; a darker lip under it."""
    w, h = 480, 200
    s = Svg(w, h, stroke=6)
    s.rect(4, 10, w - 8, h - 14, 30, FLAT(C["silver"]))
    s.rect(4, 4, w - 8, h - 18, 30, FLAT(WHITE))
    s.rect(4, 4, w - 8, h - 18, 30, None)
    return s


def progress_fill():
    w, h = 304, 28
    s = Svg(w, h, stroke=0)
    s.rect(0, 0, w, h, 14, s.linear([(0, C["lime"]), (1, C["green"])], 0, 0, 1, 0), line=False)
    s.rect(8, 4, w - 16, 7, 3.5, FLAT(WHITE), line=False, opacity=0.45)
    return s


def badge():
    """The red marker on a HUD button: something waits to be claimed."""
    s = Svg(64, 64, stroke=5)
    s.circle(32, 32, 27, FLAT(C["red"]))
    s.glint(23, 21, 6, 3.5, rotate=-40)
    return s


def hud_button():
    """The round-cornered dark face behind a HUD button's icon."""
    s = Svg(128, 128, stroke=5)
    s.rect(4, 8, 120, 116, 30, FLAT(dark(C["navy"], 0.35)))
    s.rect(4, 4, 120, 112, 30, FLAT(C["navy"]))
    s.rect(18, 12, 92, 12, 6, FLAT(WHITE), line=False, opacity=0.2)
    s.rect(4, 4, 120, 112, 30, None)
    return s


def switch_track(on):
    s = Svg(120, 64)
    col = C["green"] if on else C["grey"]
    s.rect(4, 4, 112, 56, 28, FLAT(dark(col, 0.2)))
    s.rect(12, 10, 96, 12, 6, FLAT(dark(col, 0.4)), line=False, opacity=0.5)
    return s


def switch_knob():
    s = Svg(64, 64)
    s.circle(32, 33, 27, C["white"])
    s.glint(24, 23, 7, 4, rotate=-40)
    return s


def tap_circle():
    s = Svg(128, 128, stroke=4)
    s.circle(64, 64, 54, FLAT(WHITE), line=False, opacity=0.25)
    s.circle(64, 64, 54, None, line=OUTLINE, width=14, opacity=0.35)
    s.circle(64, 64, 54, None, line=WHITE, width=8)
    return s


def speed_bar_frame():
    w, h = 320, 44
    s = Svg(w, h, stroke=5)
    s.rect(3, 3, w - 6, h - 6, 19, FLAT(C["charcoal"]), opacity=0.85)
    s.rect(3, 3, w - 6, h - 6, 19, None)
    return s


def speed_bar_fill():
    w, h = 304, 28
    s = Svg(w, h, stroke=0)
    s.rect(0, 0, w, h, 14, s.linear([(0, C["yellow"]), (0.6, C["orange"]), (1, C["red"])], 0, 0, 1, 0), line=False)
    s.rect(8, 4, w - 16, 7, 3.5, FLAT(WHITE), line=False, opacity=0.45)
    return s


def sprites():
    return [
        ("coin.svg", coin()),
        ("diamond.svg", diamond()),
        ("video.svg", video()),
        ("settings.svg", gear()),
        ("close.svg", close()),
        ("arrow_left.svg", arrow("left")),
        ("arrow_right.svg", arrow("right")),
        ("arrow_up.svg", arrow("up")),
        ("lock.svg", lock()),
        ("check.svg", check()),
        ("star_filled.svg", star(True)),
        ("star_empty.svg", star(False)),
        ("plus.svg", plus()),
        ("info.svg", info()),
        ("clock.svg", clock()),
        ("boost_rocket.svg", rocket()),
        ("boost_lightning.svg", lightning()),
        ("missions.svg", clipboard()),
        ("floors.svg", floors()),
        ("land.svg", land()),
        ("gift.svg", gift()),
        ("shop.svg", cart()),
        ("wheel.svg", wheel()),
        ("wheel_face.svg", wheel_face()),
        ("wheel_pointer.svg", wheel_pointer()),
        ("managers.svg", manager()),
        ("collection.svg", album()),
        ("skills.svg", skills()),
        ("sound_on.svg", sound(True)),
        ("sound_off.svg", sound(False)),
        ("music.svg", music()),
        ("vibration.svg", vibrate()),
        ("analytics.svg", chart()),
        ("no_connection.svg", no_connection()),
        ("reward_crate.svg", reward_crate()),
        ("crate_gems.svg", crate_gems()),
        ("time_warp.svg", time_warp()),
        ("gift_box.svg", gift_box()),
        ("gift_lid.svg", gift_lid()),
        ("glow.svg", glow()),
        ("shine.svg", shine()),
        ("chest_closed.svg", chest(False)),
        ("chest_open.svg", chest(True)),
        ("button_green.svg", button(C["green"])),
        ("button_blue.svg", button(C["blue"])),
        ("button_grey.svg", button(C["grey"])),
        ("button_purple.svg", button(C["purple"])),
        ("button_orange.svg", button(C["orange"])),
        ("panel.svg", panel()),
        ("counter.svg", counter()),
        ("card.svg", card()),
        ("progress_fill.svg", progress_fill()),
        ("badge.svg", badge()),
        ("hud_button.svg", hud_button()),
        ("popup_header.svg", popup_header()),
        ("board.svg", board()),
        ("collection_slot.svg", collection_slot()),
        ("switch_track_on.svg", switch_track(True)),
        ("switch_track_off.svg", switch_track(False)),
        ("switch_knob.svg", switch_knob()),
        ("tap_circle.svg", tap_circle()),
        ("speed_bar_frame.svg", speed_bar_frame()),
        ("speed_bar_fill.svg", speed_bar_fill()),
    ] + [("flags/flag_%d.svg" % i, flag(i)) for i in range(10)]
