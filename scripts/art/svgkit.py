"""A tiny SVG drawing kit for the game's art, and a checker for the rules the game's renderer needs.

The game draws its sprites with a small SVG renderer, so every file sticks to a plain subset:
paths and basic shapes, solid fills, linear and radial gradients declared in <defs> before use,
strokes, opacity and transforms. No text, no reuse, no masks, clips, filters or style sheets.

Style: every shape gets the one dark outline colour, and "shaded" fills become a two-tone
gradient (the base colour on the upper left, a cooler darker tone on the lower part).
"""

import colorsys
import math
import re
import xml.etree.ElementTree as ET

# ---------------------------------------------------------------------------------------------
# Colour helpers

OUTLINE = "#2A2342"  # the one outline colour of the whole game
SHADOW = "#3A2C6E"  # shadows lean towards this cool purple
WHITE = "#FFFFFF"


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour a moved t of the way towards b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def dark(c, t=0.24):
    """The shadow tone of a colour: darker, yellows leaning to orange, a touch of cool purple."""
    k = t / 0.24
    r, g, b = (v / 255.0 for v in _rgb(c))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    if 0.1 < h < 0.2 and s > 0.3:
        h -= 0.025 * k
    v *= 1 - 0.17 * k
    s = min(1.0, s * (1 + 0.08 * k))
    return mix(_hex(tuple(x * 255 for x in colorsys.hsv_to_rgb(h, s, v))), SHADOW, 0.06 * k)


def light(c, t=0.45):
    return mix(c, WHITE, t)


# ---------------------------------------------------------------------------------------------
# Number formatting: short, stable output


def num(v):
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == 0:
        return "0"
    s = ("%.2f" % r).rstrip("0").rstrip(".")
    if s.startswith("0."):
        s = s[1:]
    elif s.startswith("-0."):
        s = "-" + s[2:]
    return s


def pct(v):
    """Gradient geometry as a percentage: the game's renderer misreads plain bounding-box fractions."""
    return "%s%%" % num(v * 100)


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Shade:
    """A fill request: the colour drawn as a two-tone gradient (or flat when flat=True)."""

    def __init__(self, color, flat=False, angle="down", split=0.56):
        self.color = color
        self.flat = flat
        self.angle = angle
        self.split = split


# ---------------------------------------------------------------------------------------------
# The document


class Svg:
    def __init__(self, width, height, stroke=None):
        self.w = width
        self.h = height
        # Outline width: 6 % of the short side unless the caller fixes one (world pieces do).
        self.sw = stroke if stroke is not None else round(min(width, height) * 0.06, 2)
        self.defs = []
        self.body = []
        self._grad_ids = {}
        self._indent = 1

    # -- fills ------------------------------------------------------------------------------
    def paint(self, fill):
        """Turns a fill request into an attribute value."""
        if fill is None or fill == "none":
            return "none"
        if isinstance(fill, Shade):
            if fill.flat:
                return fill.color
            return self.two_tone(fill.color, fill.angle, fill.split)
        if isinstance(fill, str) and fill.startswith("url("):
            return fill
        if isinstance(fill, str) and fill.startswith("#"):
            return self.two_tone(fill)
        raise ValueError("unknown fill %r" % (fill,))

    def two_tone(self, color, angle="down", split=0.56):
        key = ("tone", color, angle, split)
        if key in self._grad_ids:
            return "url(#%s)" % self._grad_ids[key]
        gid = "g%d" % len(self._grad_ids)
        self._grad_ids[key] = gid
        x1, y1, x2, y2 = {
            "down": (0, 0, 0.35, 1),
            "right": (0, 0, 1, 0.35),
            "up": (0.35, 1, 0, 0),
            "flatdown": (0, 0, 0, 1),
        }[angle]
        lo = dark(color)
        a, b = max(0.0, split - 0.04), min(1.0, split + 0.04)
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="%s" stop-color="%s"/><stop offset="%s" stop-color="%s"/>'
            '<stop offset="%s" stop-color="%s"/><stop offset="%s" stop-color="%s"/>'
            "</linearGradient>"
            % (gid, pct(x1), pct(y1), pct(x2), pct(y2), "0", color, num(a), color, num(b), lo, "1", lo)
        )
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A free linear gradient: stops = [(offset, colour[, opacity]), ...]."""
        key = ("lin", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key in self._grad_ids:
            return "url(#%s)" % self._grad_ids[key]
        gid = "g%d" % len(self._grad_ids)
        self._grad_ids[key] = gid
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, pct(x1), pct(y1), pct(x2), pct(y2), self._stops(stops))
        )
        return "url(#%s)" % gid

    def linear_abs(self, stops, x1, y1, x2, y2):
        """A linear gradient in the drawing's own coordinates, shared by several shapes."""
        key = ("abs", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key in self._grad_ids:
            return "url(#%s)" % self._grad_ids[key]
        gid = "g%d" % len(self._grad_ids)
        self._grad_ids[key] = gid
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops))
        )
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = ("rad", tuple(map(tuple, stops)), cx, cy, r)
        if key in self._grad_ids:
            return "url(#%s)" % self._grad_ids[key]
        gid = "g%d" % len(self._grad_ids)
        self._grad_ids[key] = gid
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, pct(cx), pct(cy), pct(r), self._stops(stops))
        )
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            extra = ' stop-opacity="%s"' % num(s[2]) if len(s) > 2 else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(s[0]), s[1], extra))
        return "".join(out)

    # -- shapes -----------------------------------------------------------------------------
    def _attrs(self, fill, line, width, opacity, extra):
        a = {}
        a["fill"] = self.paint(fill)
        if line:
            a["stroke"] = OUTLINE if line is True else line
            a["stroke-width"] = num(self.sw if width is None else width)
        if opacity is not None and opacity < 1:
            a["opacity"] = num(opacity)
        for k, v in extra.items():
            a[k.replace("_", "-")] = v if isinstance(v, str) else num(v)
        return a

    def _emit(self, tag, geo, attrs):
        parts = ['%s="%s"' % (k, v if isinstance(v, str) else num(v)) for k, v in geo]
        parts += ['%s="%s"' % (k, v) for k, v in attrs.items()]
        self.body.append("  " * self._indent + "<%s %s/>" % (tag, " ".join(parts)))

    def rect(self, x, y, w, h, r=0, fill="#FFFFFF", line=True, width=None, opacity=None, **kw):
        geo = [("x", x), ("y", y), ("width", w), ("height", h)]
        if r:
            geo += [("rx", min(r, w / 2, h / 2))]
        self._emit("rect", geo, self._attrs(fill, line, width, opacity, kw))

    def circle(self, cx, cy, r, fill="#FFFFFF", line=True, width=None, opacity=None, **kw):
        self._emit("circle", [("cx", cx), ("cy", cy), ("r", r)], self._attrs(fill, line, width, opacity, kw))

    def ellipse(self, cx, cy, rx, ry, fill="#FFFFFF", line=True, width=None, opacity=None, **kw):
        self._emit(
            "ellipse",
            [("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)],
            self._attrs(fill, line, width, opacity, kw),
        )

    def path(self, d, fill="#FFFFFF", line=True, width=None, opacity=None, **kw):
        self._emit("path", [("d", d)], self._attrs(fill, line, width, opacity, kw))

    def poly(self, points, fill="#FFFFFF", line=True, width=None, opacity=None, **kw):
        self._emit("polygon", [("points", pts(points))], self._attrs(fill, line, width, opacity, kw))

    def polyline(self, points, color=OUTLINE, width=None, opacity=None, **kw):
        a = self._attrs(None, color, width, opacity, kw)
        self._emit("polyline", [("points", pts(points))], a)

    def line(self, x1, y1, x2, y2, color=OUTLINE, width=None, opacity=None, **kw):
        a = self._attrs(None, color, width, opacity, kw)
        del a["fill"]
        self._emit("line", [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)], a)

    def stroke_path(self, d, color=OUTLINE, width=None, opacity=None, **kw):
        """An open path drawn as a line only."""
        self._emit("path", [("d", d)], self._attrs(None, color, width, opacity, kw))

    # Light glints: flat white, no outline.
    def glint(self, cx, cy, rx, ry=None, opacity=0.55, rotate=None):
        kw = {}
        if rotate is not None:
            kw["transform"] = "rotate(%s %s %s)" % (num(rotate), num(cx), num(cy))
        self.ellipse(cx, cy, rx, ry if ry is not None else rx, Shade(WHITE, flat=True), line=False, opacity=opacity, **kw)

    def glint_path(self, d, opacity=0.5):
        self.path(d, Shade(WHITE, flat=True), line=False, opacity=opacity)

    # Groups
    def open(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if opacity is not None:
            a.append('opacity="%s"' % num(opacity))
        self.body.append("  " * self._indent + "<g%s>" % ("".join(" " + x for x in a)))
        self._indent += 1

    def close(self):
        self._indent -= 1
        self.body.append("  " * self._indent + "</g>")

    class _Group:
        def __init__(self, svg, transform, opacity):
            self.svg, self.t, self.o = svg, transform, opacity

        def __enter__(self):
            self.svg.open(self.t, self.o)
            return self.svg

        def __exit__(self, *a):
            self.svg.close()

    def g(self, transform=None, opacity=None):
        return Svg._Group(self, transform, opacity)

    # -- output -----------------------------------------------------------------------------
    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            num(self.w),
            num(self.h),
            num(self.w),
            num(self.h),
        )
        out = [head]
        if self.defs:
            out.append("  <defs>")
            out += ["    " + d for d in self.defs]
            out.append("  </defs>")
        # Round joins and caps for every line, set once for the whole drawing.
        out.append('  <g stroke-linejoin="round" stroke-linecap="round">')
        out += ["  " + b for b in self.body]
        out.append("  </g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Shape builders that return path data


def rounded_poly(points, r):
    """Path data for a closed polygon whose corners are rounded by r (quadratic corners)."""
    n = len(points)
    if isinstance(r, (int, float)):
        r = [r] * n
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        rr = min(r[i], l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s" % (num(a[0]), num(a[1])))
        d.append("Q%s %s %s %s" % (num(p1[0]), num(p1[1]), num(b[0]), num(b[1])))
    d.append("Z")
    return "".join(d)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)), cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def gear_path(cx, cy, r_out, r_in, teeth, hole=0):
    """Outline of a gear with flat-topped teeth; an optional round hole (even-odd fill)."""
    d = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a0 = i * step
        for frac, rr in ((0.0, r_in), (0.12, r_out), (0.45, r_out), (0.57, r_in)):
            a = a0 + frac * step
            d.append(("M" if not d else "L") + "%s %s" % (num(cx + rr * math.cos(a)), num(cy + rr * math.sin(a))))
    d.append("Z")
    if hole:
        d.append(circle_d(cx, cy, hole))
    return "".join(d)


def circle_d(cx, cy, r):
    """A circle as path data (two arcs), for even-odd holes."""
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
        num(cx - r), num(cy), num(r), num(r), num(cx + r), num(cy), num(r), num(r), num(cx - r), num(cy))


def rrect_d(x, y, w, h, r):
    return rounded_poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)


# ---------------------------------------------------------------------------------------------
# Checker

ALLOWED_TAGS = {
    "svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop",
}
ALLOWED_ATTRS = {
    "xmlns", "width", "height", "viewBox", "id", "transform", "d", "x", "y", "rx", "ry", "cx", "cy",
    "r", "fx", "fy", "x1", "y1", "x2", "y2", "points", "fill", "stroke", "stroke-width",
    "stroke-linejoin", "stroke-linecap", "stroke-miterlimit", "opacity", "fill-opacity",
    "stroke-opacity", "fill-rule", "offset", "stop-color", "stop-opacity", "gradientUnits",
    "gradientTransform", "spreadMethod",
}
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
MAX_BYTES = 12000

_NUM = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def _matrix(transform):
    """The 2x3 matrix of an SVG transform list."""
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", transform or ""):
        v = [float(x) for x in _NUM.findall(args)]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            c, s = math.cos(a), math.sin(a)
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            t = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        elif name == "matrix":
            t = tuple(v[:6])
        elif name in ("skewX", "skewY"):
            k = math.tan(math.radians(v[0]))
            t = (1, 0, k, 1, 0, 0) if name == "skewX" else (1, k, 0, 1, 0, 0)
        else:
            raise ValueError("unknown transform " + name)
        a, b, c, d, e, f = m
        A, B, C, D, E, F = t
        m = (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)
    return m


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def _path_points(d):
    """Points that bound a path (ends and control points; arcs add their radius box)."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + _NUM.pattern, d)
    out = []
    i = 0
    cmd = None
    x = y = sx = sy = 0.0
    counts = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = counts[cmd.upper()]
        v = [float(t) for t in tokens[i : i + n]]
        if len(v) < n:
            raise ValueError("path data ends early: " + d[:60])
        i += n
        rel = cmd.islower()
        C = cmd.upper()
        if C == "H":
            x = v[0] + (x if rel else 0)
        elif C == "V":
            y = v[0] + (y if rel else 0)
        elif C == "A":
            nx, ny = v[5] + (x if rel else 0), v[6] + (y if rel else 0)
            r = max(abs(v[0]), abs(v[1]))
            out += [(min(x, nx) - r, min(y, ny) - r), (max(x, nx) + r, max(y, ny) + r)]
            x, y = nx, ny
        else:
            for k in range(0, n, 2):
                px, py = v[k] + (x if rel else 0), v[k + 1] + (y if rel else 0)
                out.append((px, py))
            x, y = out[-1]
        out.append((x, y))
        if C == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"
    return out


def _shape_points(el):
    g = lambda k, dflt=0.0: float(el.get(k, dflt))
    tag = el.tag.split("}")[-1]
    if tag == "rect":
        return [(g("x"), g("y")), (g("x") + g("width"), g("y") + g("height"))], g("width") > 0 and g("height") > 0
    if tag == "circle":
        r = g("r")
        return [(g("cx") - r, g("cy") - r), (g("cx") + r, g("cy") + r)], r > 0
    if tag == "ellipse":
        return [(g("cx") - g("rx"), g("cy") - g("ry")), (g("cx") + g("rx"), g("cy") + g("ry"))], g("rx") > 0 and g("ry") > 0
    if tag == "line":
        return [(g("x1"), g("y1")), (g("x2"), g("y2"))], True
    if tag in ("polyline", "polygon"):
        v = [float(x) for x in _NUM.findall(el.get("points", ""))]
        p = list(zip(v[0::2], v[1::2]))
        return p, len(p) >= 2
    if tag == "path":
        p = _path_points(el.get("d", ""))
        return p, len(p) >= 2
    return [], False


def check_svg(text, name="svg"):
    """Problems of one file against the renderer's rules; an empty list when it is fine."""
    problems = []
    if len(text.encode()) > MAX_BYTES:
        problems.append("%d bytes (limit %d)" % (len(text.encode()), MAX_BYTES))
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    strip = lambda t: t.split("}")[-1]
    if strip(root.tag) != "svg":
        return ["root element is not <svg>"]
    for k in ("viewBox", "width", "height"):
        if k not in root.attrib:
            problems.append("root has no %s" % k)
    try:
        vb = [float(v) for v in root.get("viewBox", "").replace(",", " ").split()]
        w, h = float(root.get("width")), float(root.get("height"))
        if len(vb) != 4 or vb[2] <= 0 or vb[3] <= 0 or w <= 0 or h <= 0:
            raise ValueError
        if abs(vb[2] / vb[3] - w / h) > 0.01:
            problems.append("width/height aspect differs from the viewBox")
    except (TypeError, ValueError):
        problems.append("unreadable viewBox, width or height")
        vb = [0, 0, 1, 1]

    defined = set()
    visible = 0

    def walk(el, m, opacity, in_defs):
        nonlocal visible
        tag = strip(el.tag)
        if tag not in ALLOWED_TAGS:
            problems.append("forbidden element <%s>" % tag)
            return
        for k in el.attrib:
            if strip(k) not in ALLOWED_ATTRS:
                problems.append("attribute %s on <%s> is not allowed" % (strip(k), tag))
        for k in ("fill", "stroke"):
            v = el.get(k, "")
            if v.startswith("url("):
                ref = v[5:-1] if v.startswith("url(#") else None
                if ref is None:
                    problems.append("external reference %s" % v)
                elif ref not in defined:
                    problems.append("%s refers to #%s before it is defined" % (tag, ref))
        if el.get("id"):
            defined.add(el.get("id"))
        if tag in ("linearGradient", "radialGradient") and el.get("gradientUnits") != "userSpaceOnUse":
            for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"):
                if k in el.attrib and not el.get(k).endswith("%"):
                    problems.append("gradient %s=%s: bounding-box geometry must be a percentage" % (k, el.get(k)))
        if el.get("transform"):
            m = _mul(m, _matrix(el.get("transform")))
        op = opacity * float(el.get("opacity", 1))
        if (el.text or "").strip():
            problems.append("text content inside <%s>" % tag)
        if tag == "defs":
            in_defs = True
        if tag in SHAPES and not in_defs:
            try:
                p, ok = _shape_points(el)
            except ValueError as e:
                problems.append(str(e))
                p, ok = [], False
            fill = el.get("fill", "#000")
            stroke = el.get("stroke", "none")
            paints = (fill != "none" and tag not in ("line", "polyline")) or stroke != "none"
            if ok and paints and op > 0.05:
                tp = [_apply(m, x, y) for x, y in p]
                xs, ys = [q[0] for q in tp], [q[1] for q in tp]
                if max(xs) > vb[0] and min(xs) < vb[0] + vb[2] and max(ys) > vb[1] and min(ys) < vb[1] + vb[3]:
                    visible += 1
        for c in el:
            walk(c, m, op, in_defs)

    walk(root, (1, 0, 0, 1, 0, 0), 1.0, False)
    if visible == 0:
        problems.append("nothing visible inside the viewBox")
    return problems


def _mul(m, t):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = t
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)
