"""The worker figure as parts for a small 2D rig, in five looks per age (one per threshold band).

Parts are drawn facing left (towards the press) at 100 pixels per world unit. layout() gives
the joints in each part's own pixels (x right, y down), so the rig can pin them together:
body neck to head neck, body shoulder to arm pivot, head crown to hat seat.
"""

from svgkit import Svg, Shade, OUTLINE, WHITE, dark, light, star_points
from palette import C
import world

LINE = world.LINE
FLAT = lambda c: Shade(c, flat=True)

BODY = (48, 70)
HEAD = (40, 40)
HAT = (48, 28)
ARM = (18, 40)

JOINTS = {
    "bodyNeck": (25, 6),
    "bodyShoulder": (22, 15),
    "bodyBackShoulder": (30, 14),
    "headNeck": (21, 36),
    "headCrown": (20, 10),
    "hatSeat": (25, 22),
    "armPivot": (9, 7),
    "armHand": (9, 32),
}

# Per band: main colour (overalls or suit panel), shirt (or suit), hat, glove.
LOOKS = {
    "A": [
        (C["blue"], C["white"], C["yellow"], C["tan"]),
        (C["green"], C["cream"], C["orange"], C["brown"]),
        (C["orange"], C["sky"], C["white"], C["charcoal"]),
        (C["red"], C["white"], C["silver"], C["charcoal"]),
        (C["purple"], C["lemon"], C["gold"], C["navy"]),
    ],
    "B": [
        (C["teal"], C["white"], C["white"], C["slate"]),
        (C["cyan"], C["white"], C["silver"], C["navy"]),
        (C["lime"], C["silver"], C["white"], C["charcoal"]),
        (C["magenta"], C["white"], C["lilac"], C["charcoal"]),
        (C["gold"], C["white"], C["gold"], C["navy"]),
    ],
}

SKINS = [C["skin"], C["skin2"], C["skin3"]]
HAIR = [C["darkbrown"], C["charcoal"], C["orange"]]


def new(size):
    return Svg(size[0], size[1], stroke=LINE)


def thin():
    return LINE * 0.6


def draw_body(s, age, look, ox=0, oy=0):
    main, shirt, _, _ = look
    boots = C["charcoal"] if age == "A" else C["slate"]
    with s.g("translate(%s %s)" % (ox, oy) if (ox or oy) else None):
        # Legs and boots (toes to the left).
        s.rect(12, 44, 11, 20, 4, dark(main, 0.15))
        s.rect(26, 44, 11, 20, 4, main)
        s.path("M6 68 Q4 60 12 60 L24 60 L24 68Z", boots)
        s.path("M20 68 Q18 60 26 60 L38 60 L38 68Z", boots)
        # Torso.
        s.rect(8, 8, 34, 40, 12, shirt)
        if age == "A":
            s.path("M10 26 L40 26 L40 44 Q40 50 34 50 L16 50 Q10 50 10 44Z", main)
            s.rect(16, 20, 18, 14, 3, main, width=thin())
            s.rect(20, 24, 10, 6, 2, FLAT(dark(main, 0.2)), line=False)
            s.line(14, 10, 18, 22, dark(main, 0.1), 3.5)
            s.line(34, 10, 32, 22, dark(main, 0.1), 3.5)
            s.circle(18, 22, 2, FLAT(C["gold"]), line=False)
            s.circle(32, 22, 2, FLAT(C["gold"]), line=False)
        else:
            s.rect(14, 16, 22, 18, 6, main, width=thin())
            s.circle(25, 25, 4, FLAT(WHITE), line=False)
            s.rect(8, 38, 34, 7, 3, FLAT(C["navy"]), width=thin())
            s.rect(12, 40, 26, 3, 1.5, FLAT(C["cyan"]), line=False)
            s.rect(10, 45, 30, 5, 2, FLAT(dark(shirt, 0.2)), line=False)
        s.rect(8, 8, 34, 40, 12, None)


def draw_arm(s, age, look, ox=0, oy=0, rotate=0):
    main, shirt, _, glove = look
    t = []
    if ox or oy:
        t.append("translate(%s %s)" % (ox, oy))
    if rotate:
        t.append("rotate(%s 9 7)" % rotate)
    with s.g(" ".join(t) or None):
        s.rect(3, 2, 12, 28, 6, shirt if age == "A" else main)
        if age == "B":
            s.rect(3, 18, 12, 5, 2, FLAT(C["navy"]), width=thin())
        s.circle(9, 32, 6.5, glove)


def draw_head(s, skin, hair, ox=0, oy=0):
    with s.g("translate(%s %s)" % (ox, oy) if (ox or oy) else None):
        s.rect(16, 28, 10, 10, 3, FLAT(dark(skin, 0.15)), width=thin())
        s.circle(21, 21, 15, skin)
        s.path("M19 6.5 Q36 5 36.5 20 Q36.5 28 33 31 Q33 22 28 18 Q23 14 17 12Z", FLAT(hair), width=thin())
        s.circle(29.5, 23, 3.6, skin, width=thin())
        s.circle(12.5, 19.5, 2.1, FLAT(OUTLINE), line=False)
        s.stroke_path("M9.5 15 Q12.5 13 15.5 15", OUTLINE, 1.6)
        s.stroke_path("M10 28 Q13.5 30 17 27.5", OUTLINE, 1.6)
        s.ellipse(6.8, 22.5, 2.6, 3.2, skin, width=thin())
        s.circle(18, 25, 2.4, FLAT(C["pink"]), line=False, opacity=0.6)


def draw_hat(s, age, look, ox=0, oy=0):
    main, _, hat, _ = look
    with s.g("translate(%s %s)" % (ox, oy) if (ox or oy) else None):
        if age == "A":
            s.path("M8 20 Q8 4 25 4 Q42 4 42 20Z", hat)
            s.rect(22, 2, 6, 18, 3, FLAT(light(hat, 0.35)), width=thin())
            s.path("M2 20 L44 20 Q46 24 42 25 L4 25 Q0 24 2 20Z", hat, width=thin())
            s.path("M8 20 Q8 4 25 4 Q42 4 42 20Z", None)
            if main == C["purple"]:
                s.poly(star_points(16, 13, 4.5, 2), FLAT(C["white"]), line=False)
            if main == C["red"]:
                s.rect(9, 13, 32, 4, 2, FLAT(C["red"]), line=False)
        else:
            s.path("M8 22 Q8 4 26 4 Q44 4 44 22Z", hat)
            s.path("M2 16 Q12 12 24 14 L24 24 L6 24 Q2 22 2 16Z", FLAT(main), width=thin(), opacity=0.95)
            s.rect(6, 16, 14, 3, 1.5, FLAT(WHITE), line=False, opacity=0.7)
            s.line(36, 6, 40, -2 + 4, OUTLINE, 2)
            s.circle(40, 3, 2.5, FLAT(main), width=thin())


def part(fn, size, *args):
    s = new(size)
    fn(s, *args)
    return s


def figure(age, look, skin=0):
    """The whole worker at rest, as the rig would pose it (also a handy preview)."""
    w, h = 64, 112
    s = new((w, h))
    bx, by = 8, h - BODY[1]
    neck = (bx + JOINTS["bodyNeck"][0], by + JOINTS["bodyNeck"][1])
    hx, hy = neck[0] - JOINTS["headNeck"][0], neck[1] - JOINTS["headNeck"][1]
    crown = (hx + JOINTS["headCrown"][0], hy + JOINTS["headCrown"][1])
    sx, sy = bx + JOINTS["bodyBackShoulder"][0], by + JOINTS["bodyBackShoulder"][1]
    draw_arm(s, age, tuple(dark(c, 0.2) for c in look), sx - JOINTS["armPivot"][0], sy - JOINTS["armPivot"][1], -20)
    draw_body(s, age, look, bx, by)
    draw_head(s, SKINS[skin], HAIR[skin], hx, hy)
    draw_hat(s, age, look, crown[0] - JOINTS["hatSeat"][0], crown[1] - JOINTS["hatSeat"][1])
    sx, sy = bx + JOINTS["bodyShoulder"][0], by + JOINTS["bodyShoulder"][1]
    draw_arm(s, age, look, sx - JOINTS["armPivot"][0], sy - JOINTS["armPivot"][1], 35)
    return s


def silhouette():
    """Where a worker will stand once hired: a flat shadow of the figure."""
    w, h = 64, 112
    s = new((w, h))
    col = FLAT(C["slate"])
    with s.g(opacity=0.55):
        s.rect(20, 52, 11, 58, 4, col, line=False)
        s.rect(34, 52, 11, 58, 4, col, line=False)
        s.rect(16, 48, 34, 42, 12, col, line=False)
        s.circle(33, 32, 16, col, line=False)
        s.path("M14 24 Q14 6 34 6 Q52 6 52 24Z", col, line=False)
        s.rect(8, 22, 46, 6, 3, col, line=False)
        s.rect(10, 56, 12, 30, 6, col, line=False, transform="rotate(30 16 58)")
    s.circle(32, 64, 11, None, line=WHITE, width=3, opacity=0.8)
    s.stroke_path("M32 58 L32 70 M26 64 L38 64", WHITE, 3)
    return s


def sprites():
    out = []
    for i, skin in enumerate(SKINS):
        out.append(("head_%d.svg" % (i + 1), part(draw_head, HEAD, skin, HAIR[i])))
    for age, looks in LOOKS.items():
        for band, look in enumerate(looks, 1):
            d = "%s%d/" % (age, band)
            out.append((d + "body.svg", part(draw_body, BODY, age, look)))
            out.append((d + "arm.svg", part(draw_arm, ARM, age, look)))
            out.append((d + "hat.svg", part(draw_hat, HAT, age, look)))
            out.append((d + "preview.svg", figure(age, look, (band - 1) % 3)))
    out.append(("silhouette.svg", silhouette()))
    return out


def layout():
    return {
        "pixelsPerUnit": world.U,
        "parts": {
            "body": {"file": "art/workers/{age}{band}/body.svg", "size": list(BODY)},
            "arm": {"file": "art/workers/{age}{band}/arm.svg", "size": list(ARM)},
            "hat": {"file": "art/workers/{age}{band}/hat.svg", "size": list(HAT)},
            "head": {"file": "art/workers/head_{n}.svg", "size": list(HEAD), "variants": len(SKINS)},
            "preview": {"file": "art/workers/{age}{band}/preview.svg", "size": [64, 112]},
            "silhouette": {"file": "art/workers/silhouette.svg", "size": [64, 112]},
        },
        "joints": {k: list(v) for k, v in JOINTS.items()},
        "bands": 5,
        "ages": list(LOOKS.keys()),
        "notes": [
            "Joints are in each part's pixels, x right and y down; the figure faces left.",
            "Draw order: back arm (the same arm sprite, darkened), body, head, hat, front arm.",
            "The arm hangs down at rotation 0 and turns about armPivot; a press stroke swings the front arm forward and down.",
        ],
    }
