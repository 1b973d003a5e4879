"""The managers (CEOs): a portrait for the lists and popups and a standing figure for the factory
each one runs, drawn front-on in the workers' style (outlined, two-tone, the game's palette).

Every CEO has a look: suit, shirt and tie colours, skin and hair, a hair style and an accessory
that says what the CEO is good at (Otto's clipboard of permits, Tess's megaphone...).
"""

from svgkit import Svg, Shade, OUTLINE, WHITE, dark, light
from palette import C

FLAT = lambda c: Shade(c, flat=True)

PORTRAIT = (160, 160)
BODY = (80, 140)

# id: (card, suit, shirt, tie, skin, hair, hair style, accessory)
LOOKS = {
    "rex": (C["lilac"], C["navy"], C["white"], C["gold"], C["skin"], C["charcoal"], "spiky", "sleepmask"),
    "ada": (C["cyan"], C["teal"], C["white"], C["orange"], C["skin2"], C["darkbrown"], "bun", "goggles"),
    "mona": (C["lemon"], C["magenta"], C["cream"], C["gold"], C["skin"], C["orange"], "long", "earrings"),
    "penny": (C["mint"], C["darkgreen"], C["white"], C["red"], C["skin3"], C["charcoal"], "bob", "glasses"),
    "otto": (C["sand"], C["brown"], C["white"], C["navy"], C["skin"], C["grey"], "bald", "moustache"),
    "bea": (C["amber"], C["orange"], C["white"], C["blue"], C["skin2"], C["darkbrown"], "short", "hardhat"),
    "stu": (C["tan"], C["slate"], C["sky"], C["yellow"], C["skin3"], C["darkbrown"], "short", "bowtie"),
    "cole": (C["silver"], C["charcoal"], C["white"], C["lime"], C["skin"], C["brown"], "short", "wrench"),
    "tess": (C["pink"], C["purple"], C["white"], C["pink"], C["skin"], C["gold"], "ponytail", "headset"),
    "ollie": (C["sky"], C["indigo"], C["lemon"], C["coral"], C["skin2"], C["charcoal"], "curly", "nightcap"),
}


def thin(s):
    return s.sw * 0.6


# -- the head, at any size: centre (cx, cy), radius r -----------------------------------------


def draw_hair_back(s, style, hair, cx, cy, r):
    if style == "long":
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx - r * 1.05, cy, cx - r * 1.15, cy + r * 1.3, cx - r * 0.6, cy + r * 1.35,
            cx + r * 0.6, cy + r * 1.35, cx + r * 1.15, cy + r * 1.3, cx + r * 1.05, cy), hair)
    if style == "ponytail":
        s.ellipse(cx + r * 1.05, cy - r * 0.1, r * 0.35, r * 0.75, hair, transform="rotate(-20 %s %s)" % (cx + r, cy))
    if style == "bun":
        s.circle(cx, cy - r * 1.05, r * 0.42, hair)


def draw_face(s, skin, cx, cy, r):
    s.circle(cx - r * 0.98, cy + r * 0.12, r * 0.2, skin, width=thin(s))
    s.circle(cx + r * 0.98, cy + r * 0.12, r * 0.2, skin, width=thin(s))
    s.circle(cx, cy, r, skin)
    s.circle(cx - r * 0.55, cy + r * 0.38, r * 0.16, FLAT(C["pink"]), line=False, opacity=0.6)
    s.circle(cx + r * 0.55, cy + r * 0.38, r * 0.16, FLAT(C["pink"]), line=False, opacity=0.6)
    s.circle(cx - r * 0.34, cy + r * 0.08, r * 0.1, FLAT(OUTLINE), line=False)
    s.circle(cx + r * 0.34, cy + r * 0.08, r * 0.1, FLAT(OUTLINE), line=False)
    s.stroke_path("M%s %s Q%s %s %s %s" % (cx - r * 0.28, cy + r * 0.45, cx, cy + r * 0.68, cx + r * 0.28, cy + r * 0.45),
                  OUTLINE, max(1.2, r * 0.09))


def draw_hair_front(s, style, hair, cx, cy, r):
    w = thin(s)
    if style == "bald":
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx - r * 1.0, cy + r * 0.1, cx - r * 1.02, cy - r * 0.5, cx - r * 0.72, cy - r * 0.45,
            cx - r * 0.72, cy + r * 0.1, cx - r * 0.86, cy + r * 0.2, cx - r * 1.0, cy + r * 0.1), hair, width=w)
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx + r * 1.0, cy + r * 0.1, cx + r * 1.02, cy - r * 0.5, cx + r * 0.72, cy - r * 0.45,
            cx + r * 0.72, cy + r * 0.1, cx + r * 0.86, cy + r * 0.2, cx + r * 1.0, cy + r * 0.1), hair, width=w)
        s.glint(cx - r * 0.3, cy - r * 0.6, r * 0.22, r * 0.1, rotate=-25)
        return
    if style == "spiky":
        pts = []
        for i in range(7):
            t = i / 6.0
            x = cx - r * 1.0 + t * r * 2.0
            pts.append((x, cy - r * (0.2 + 0.35 * (1 - abs(t - 0.5) * 2))))
            if i < 6:
                pts.append((x + r / 6.0, cy - r * (1.25 + 0.1 * (i % 2))))
        d = "M%s %s " % (cx - r * 1.02, cy - r * 0.05) + " ".join("L%s %s" % (round(x, 2), round(y, 2)) for x, y in pts)
        d += " L%s %s Q%s %s %s %s Z" % (cx + r * 1.02, cy - r * 0.05, cx, cy - r * 0.55, cx - r * 1.02, cy - r * 0.05)
        s.path(d, hair, width=w)
        return
    if style == "curly":
        for i in range(6):
            a = cx - r * 0.85 + i * r * 0.34
            s.circle(a, cy - r * (0.72 if 0 < i < 5 else 0.35), r * 0.32, hair, width=w)
        return
    # A cap of hair with a fringe; the styles differ at the sides.
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx - r * 1.02, cy + r * 0.05, cx - r * 1.05, cy - r * 1.12, cx, cy - r * 1.08,
        cx + r * 1.05, cy - r * 1.12, cx + r * 1.02, cy + r * 0.05,
        cx + r * 0.85, cy - r * 0.45, cx + r * 0.05, cy - r * 0.5,
        cx - r * 0.6, cy - r * 0.52, cx - r * 1.02, cy + r * 0.05), hair, width=w)
    if style in ("long", "bob"):
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx - r * 1.02, cy, cx - r * 1.12, cy + r * (0.7 if style == "bob" else 1.2), cx - r * 0.8, cy + r * (0.75 if style == "bob" else 1.25),
            cx - r * 0.72, cy + r * 0.1, cx - r * 0.8, cy - r * 0.4, cx - r * 1.02, cy), hair, width=w)
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx + r * 1.02, cy, cx + r * 1.12, cy + r * (0.7 if style == "bob" else 1.2), cx + r * 0.8, cy + r * (0.75 if style == "bob" else 1.25),
            cx + r * 0.72, cy + r * 0.1, cx + r * 0.8, cy - r * 0.4, cx + r * 1.02, cy), hair, width=w)


def draw_head_accessory(s, kind, look, cx, cy, r):
    card, suit, shirt, tie, skin, hair, style, _ = look
    w = thin(s)
    if kind == "glasses":
        for dx in (-0.36, 0.36):
            s.circle(cx + r * dx, cy + r * 0.08, r * 0.26, None, line=OUTLINE, width=max(1.2, r * 0.08))
        s.line(cx - r * 0.1, cy + r * 0.05, cx + r * 0.1, cy + r * 0.05, OUTLINE, max(1.2, r * 0.07))
    elif kind == "goggles":
        s.rect(cx - r * 1.0, cy - r * 0.62, r * 2.0, r * 0.22, r * 0.1, FLAT(C["charcoal"]), width=w)
        for dx in (-0.38, 0.38):
            s.circle(cx + r * dx, cy - r * 0.5, r * 0.24, FLAT(C["glass"]), width=w)
    elif kind == "moustache":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx, cy + r * 0.3, cx - r * 0.3, cy + r * 0.2, cx - r * 0.55, cy + r * 0.45,
            cx - r * 0.25, cy + r * 0.52, cx, cy + r * 0.4,
            cx + r * 0.25, cy + r * 0.52, cx + r * 0.55, cy + r * 0.45,
            cx + r * 0.3, cy + r * 0.2, cx, cy + r * 0.3), FLAT(hair), width=w)
    elif kind == "hardhat":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx - r * 0.95, cy - r * 0.35, cx - r * 0.9, cy - r * 1.3, cx, cy - r * 1.3,
            cx + r * 0.9, cy - r * 1.3, cx + r * 0.95, cy - r * 0.35), C["yellow"])
        s.rect(cx - r * 1.2, cy - r * 0.45, r * 2.4, r * 0.22, r * 0.1, C["yellow"], width=w)
        s.rect(cx - r * 0.14, cy - r * 1.28, r * 0.28, r * 0.85, r * 0.1, FLAT(light(C["yellow"], 0.35)), width=w)
    elif kind == "headset":
        s.stroke_path("M%s %s Q%s %s %s %s" % (cx - r * 1.0, cy, cx, cy - r * 1.65, cx + r * 1.0, cy), C["charcoal"], max(1.5, r * 0.12))
        s.rect(cx - r * 1.18, cy - r * 0.2, r * 0.34, r * 0.55, r * 0.12, FLAT(C["charcoal"]), width=w)
        s.rect(cx + r * 0.84, cy - r * 0.2, r * 0.34, r * 0.55, r * 0.12, FLAT(C["charcoal"]), width=w)
        s.stroke_path("M%s %s Q%s %s %s %s" % (cx - r * 1.0, cy + r * 0.3, cx - r * 0.8, cy + r * 0.75, cx - r * 0.35, cy + r * 0.7), C["charcoal"], max(1.2, r * 0.07))
        s.circle(cx - r * 0.32, cy + r * 0.7, r * 0.09, FLAT(C["red"]), line=False)
    elif kind == "nightcap":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx - r * 1.0, cy - r * 0.45, cx - r * 0.2, cy - r * 1.9, cx + r * 1.35, cy - r * 0.9,
            cx + r * 0.6, cy - r * 0.9, cx + r * 1.0, cy - r * 0.45), C["blue"])
        s.rect(cx - r * 1.1, cy - r * 0.6, r * 2.2, r * 0.32, r * 0.15, FLAT(WHITE), width=w)
        s.circle(cx + r * 1.35, cy - r * 0.9, r * 0.2, FLAT(WHITE), width=w)
    elif kind == "sleepmask":
        s.rect(cx - r * 1.0, cy - r * 0.78, r * 2.0, r * 0.18, r * 0.08, FLAT(C["purple"]), width=w)
        s.rect(cx - r * 0.7, cy - r * 0.92, r * 0.6, r * 0.34, r * 0.15, FLAT(C["purple"]), width=w)
        s.rect(cx + r * 0.1, cy - r * 0.92, r * 0.6, r * 0.34, r * 0.15, FLAT(C["purple"]), width=w)
    elif kind == "earrings":
        for dx in (-1.0, 1.0):
            s.circle(cx + r * dx, cy + r * 0.42, r * 0.1, FLAT(C["gold"]), width=w)


def draw_head(s, look, cx, cy, r):
    _, _, _, _, skin, hair, style, kind = look
    draw_hair_back(s, style, hair, cx, cy, r)
    draw_face(s, skin, cx, cy, r)
    draw_hair_front(s, style, hair, cx, cy, r)
    draw_head_accessory(s, kind, look, cx, cy, r)


# -- suit pieces ------------------------------------------------------------------------------


def draw_tie(s, kind, tie, cx, top, h):
    w = thin(s)
    if kind == "bowtie":
        s.path("M%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s Z" % (
            cx, top + h * 0.1, cx - h * 0.45, top - h * 0.05, cx - h * 0.45, top + h * 0.3,
            cx, top + h * 0.1, cx + h * 0.45, top - h * 0.05, cx + h * 0.45, top + h * 0.3), FLAT(tie), width=w)
        s.circle(cx, top + h * 0.12, h * 0.09, FLAT(dark(tie, 0.2)), width=w)
        return
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        cx - h * 0.1, top, cx + h * 0.1, top, cx + h * 0.16, top + h * 0.72,
        cx, top + h, cx - h * 0.16, top + h * 0.72), FLAT(tie), width=w)


def draw_hand_accessory(s, kind, x, y, size):
    w = thin(s)
    if kind == "glasses":  # Penny's coin
        s.circle(x, y, size * 0.5, C["gold"], width=w)
        s.circle(x, y, size * 0.3, None, line=dark(C["gold"], 0.25), width=w)
    elif kind == "moustache":  # Otto's clipboard of permits
        s.rect(x - size * 0.45, y - size * 0.6, size * 0.9, size * 1.2, size * 0.08, C["tan"], width=w)
        s.rect(x - size * 0.32, y - size * 0.42, size * 0.64, size * 0.9, size * 0.05, FLAT(WHITE), width=w)
        s.rect(x - size * 0.18, y - size * 0.7, size * 0.36, size * 0.2, size * 0.06, FLAT(C["steel"]), width=w)
        for i in range(3):
            s.line(x - size * 0.2, y - size * 0.2 + i * size * 0.22, x + size * 0.2, y - size * 0.2 + i * size * 0.22, C["steel"], w)
    elif kind == "wrench":
        s.line(x - size * 0.5, y + size * 0.5, x + size * 0.3, y - size * 0.3, OUTLINE, size * 0.3)
        s.line(x - size * 0.5, y + size * 0.5, x + size * 0.3, y - size * 0.3, C["silver"], size * 0.16)
        s.circle(x + size * 0.38, y - size * 0.38, size * 0.26, C["silver"], width=w)
        s.circle(x + size * 0.46, y - size * 0.46, size * 0.1, FLAT(C["sky"]), line=False)
    elif kind == "headset":  # Tess's megaphone
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (x - size * 0.3, y - size * 0.15, x + size * 0.5, y - size * 0.5,
                                                 x + size * 0.5, y + size * 0.5, x - size * 0.3, y + size * 0.15), C["red"], width=w)
        s.rect(x - size * 0.5, y - size * 0.18, size * 0.22, size * 0.36, size * 0.06, FLAT(WHITE), width=w)


# -- the sprites ------------------------------------------------------------------------------


def portrait(cid):
    look = LOOKS[cid]
    card, suit, shirt, tie, skin, hair, style, kind = look
    s = Svg(*PORTRAIT)
    w, h = PORTRAIT
    s.rect(4, 4, w - 8, h - 8, 30, light(card, 0.25))
    s.circle(w / 2, h * 0.42, 58, FLAT(light(card, 0.5)), line=False, opacity=0.7)
    # Shoulders, collar and tie.
    s.path("M18 %s Q18 112 80 108 Q142 112 142 %s Z" % (h - 6, h - 6), suit)
    s.path("M58 109 L80 146 L102 109Z", FLAT(shirt), width=thin(s))
    draw_tie(s, "bowtie" if kind == "bowtie" else "tie", tie, 80, 114, 34)
    s.path("M58 109 L72 150 L52 150 L44 118Z", FLAT(dark(suit, 0.15)), width=thin(s))
    s.path("M102 109 L88 150 L108 150 L116 118Z", FLAT(dark(suit, 0.15)), width=thin(s))
    s.rect(70, 92, 20, 20, 6, FLAT(dark(skin, 0.15)), width=thin(s))
    draw_head(s, look, 80, 64, 34)
    s.rect(4, 4, w - 8, h - 8, 30, None)
    return s


def body(cid):
    look = LOOKS[cid]
    card, suit, shirt, tie, skin, hair, style, kind = look
    s = Svg(*BODY, stroke=2.4)
    w, h = BODY
    trousers = dark(suit, 0.3)
    shoes = C["charcoal"]
    # Legs and shoes.
    s.rect(24, 92, 13, 38, 4, dark(trousers, 0.1))
    s.rect(43, 92, 13, 38, 4, trousers)
    s.path("M18 138 Q18 128 28 128 L38 128 L38 138Z", shoes)
    s.path("M42 138 L42 128 L52 128 Q62 128 62 138Z", shoes)
    # Arms behind the jacket, hands out.
    s.rect(8, 62, 13, 34, 6, dark(suit, 0.12))
    s.rect(59, 62, 13, 34, 6, dark(suit, 0.12))
    s.circle(14.5, 98, 6.5, skin)
    s.circle(65.5, 98, 6.5, skin)
    # Jacket, shirt and tie.
    s.rect(16, 56, 48, 44, 12, suit)
    s.path("M30 57 L40 84 L50 57Z", FLAT(shirt), width=thin(s))
    draw_tie(s, "bowtie" if kind == "bowtie" else "tie", tie, 40, 60, 22)
    s.path("M30 57 L38 86 L28 92 L22 62Z", FLAT(dark(suit, 0.15)), width=thin(s))
    s.path("M50 57 L42 86 L52 92 L58 62Z", FLAT(dark(suit, 0.15)), width=thin(s))
    s.circle(40, 92, 1.8, FLAT(C["gold"]), line=False)
    s.rect(16, 56, 48, 44, 12, None)
    s.rect(34, 48, 12, 10, 3, FLAT(dark(skin, 0.15)), width=thin(s))
    draw_head(s, look, 40, 32, 17)
    draw_hand_accessory(s, kind, 66, 96, 16)
    return s


def sprites():
    out = []
    for cid in LOOKS:
        out.append(("%s/portrait.svg" % cid, portrait(cid)))
        out.append(("%s/body.svg" % cid, body(cid)))
    out.append(("unknown.svg", unknown()))
    out.append(("marker.svg", marker()))
    return out


def marker():
    """The managers button's marker while something in the list can be done."""
    s = Svg(64, 64)
    s.circle(32, 32, 27, C["red"])
    s.rect(28, 14, 8, 24, 4, FLAT(WHITE), line=False)
    s.circle(32, 47, 4.5, FLAT(WHITE), line=False)
    return s


def unknown():
    """The portrait of a manager still to meet: a silhouette and a question mark."""
    s = Svg(*PORTRAIT)
    w, h = PORTRAIT
    s.rect(4, 4, w - 8, h - 8, 30, C["slate"])
    col = FLAT(dark(C["slate"], 0.25))
    s.path("M18 %s Q18 112 80 108 Q142 112 142 %s Z" % (h - 6, h - 6), col, line=False)
    s.circle(80, 64, 34, col, line=False)
    s.path("M66 56 Q66 40 80 40 Q95 40 95 54 Q95 64 84 68 L84 78 L76 78 L76 63 Q87 60 87 54 Q87 48 80 48 Q74 48 74 56Z",
           FLAT(C["gold"]), width=s.sw * 0.5)
    s.circle(80, 88, 5.5, FLAT(C["gold"]), width=s.sw * 0.5)
    s.rect(4, 4, w - 8, h - 8, 30, None)
    return s
