"""Factory kind logos: a badge in the kind's colour holding one of its products as the symbol.

First-age badges are round, second-age badges are hexagons, so the two eras read apart.
"""

from svgkit import Shade, OUTLINE, WHITE, dark, light, rounded_poly, regular_points, star_points
import products_a
import products_b

# The product that stands for each kind on its badge (index into its product list).
SYMBOL = {
    "lemonade": 1, "toys": 6, "bakery": 4, "textiles": 0, "electronics": 1,
    "robots": 2, "solar": 3, "drones": 1, "hovercars": 4, "spacefood": 9,
}

FLAT = lambda c: Shade(c, flat=True)


def draw(s, kind, age):
    col = kind["color"]
    size = s.w
    c = size / 2
    if age["id"] == "A":
        s.circle(c, c, 72, col)
        s.circle(c, c, 57, FLAT(light(col, 0.62)), width=s.sw * 0.6)
        for a in range(0, 360, 30):
            s.circle(c, 15.5, 2.6, FLAT(light(col, 0.5)), line=False, transform="rotate(%d %s %s)" % (a, c, c))
    else:
        s.path(rounded_poly(regular_points(c, c, 74, 6, rot=-90), 14), col)
        s.path(rounded_poly(regular_points(c, c, 58, 6, rot=-90), 10), FLAT(dark(col, 0.55)), width=s.sw * 0.6)
        s.ellipse(c, c, 44, 44, s.radial([(0, light(col, 0.3), 0.9), (1, col, 0)]), line=False)
        for a in range(0, 360, 60):
            s.circle(c, 13, 3, FLAT(light(col, 0.5)), line=False, transform="rotate(%d %s %s)" % (a, c, c))
    s.glint(c - 42, c - 42, 10, 5, rotate=-45, opacity=0.5)

    fns = dict(products_a.PRODUCTS)
    fns.update(products_b.PRODUCTS)
    fn = fns[kind["id"]][SYMBOL[kind["id"]]]
    k = 0.7
    outline = s.sw
    s.sw = outline * 0.8 / k  # after scaling the symbol's lines are a little finer than the badge's
    with s.g("translate(%s %s) scale(%s)" % (c - 64 * k, c - 64 * k, k)):
        fn(s)
    s.sw = outline
