"""The one look every interface sprite shares: palette, outline weight, corner radius, soft shadow and
gloss, and the small SVG helpers the drawings are made of."""

from dataclasses import dataclass, field

# Outline weight of every icon, in sprite pixels of a 128 px icon (scaled with larger sprites).
STROKE = 6
# Corner radius of the icons' rounded boxes (in the 128 px icon box); the chrome scales it with its size.
RADIUS = 24

# Bright, candy-like hues with the darker tone used for their outlines and bottom edges.
PALETTE = {
    "yellow": ("#FFC935", "#E8950E"),
    "green": ("#5ED96A", "#2FA545"),
    "blue": ("#45AFFF", "#1F78D6"),
    "pink": ("#FF6FAE", "#D93F80"),
    "grey": ("#C3CAD6", "#8B95A6"),
    "red": ("#FF5A5F", "#C92D3A"),
    "orange": ("#FF9A3C", "#D9651A"),
    "purple": ("#A77BFF", "#6F45D9"),
    "teal": ("#3FD9C8", "#1F9E93"),
    "navy": ("#3B4A6B", "#222C44"),
    "white": ("#FFFFFF", "#C9D2E0"),
}
INK = "#2E3550"  # dark outline for neutral glyphs
EMPTY = ("#D3DAE5", "#8F9BB0")  # unearned stars, empty hearts


def fmt(value):
    """A number as short, stable SVG text."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pairs):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pairs)


@dataclass
class Sprite:
    """One sprite: its size in pixels, its SVG body drawn in 0..width x 0..height, its definitions and,
    for nine-slice sprites, the borders [left, bottom, right, top] that keep their pixel size."""
    name: str
    width: int
    height: int
    body: str
    defs: list = field(default_factory=list)
    border: tuple = None

    def svg(self):
        """The sprite alone, as a standalone SVG document."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"><defs>{"".join(self.defs)}</defs>{self.body}</svg>\n')


class Canvas:
    """Collects one sprite's shapes and its gradient and filter definitions under ids of its own."""

    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.parts = []
        self.defs = []

    def id(self, what):
        return f"{self.name}-{what}-{len(self.defs)}"

    def add(self, text):
        self.parts.append(text)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient over the shape's box; `stops` is [(offset, colour[, opacity])]."""
        gradient_id = self.id("g")
        stop_text = "".join(
            f'<stop offset="{fmt(stop[0])}" stop-color="{stop[1]}"'
            + (f' stop-opacity="{fmt(stop[2])}"' if len(stop) > 2 else "") + "/>" for stop in stops)
        self.defs.append(f'<linearGradient id="{gradient_id}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" '
                         f'y2="{fmt(y2)}">{stop_text}</linearGradient>')
        return f"url(#{gradient_id})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gradient_id = self.id("r")
        stop_text = "".join(
            f'<stop offset="{fmt(stop[0])}" stop-color="{stop[1]}"'
            + (f' stop-opacity="{fmt(stop[2])}"' if len(stop) > 2 else "") + "/>" for stop in stops)
        self.defs.append(f'<radialGradient id="{gradient_id}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">'
                         f'{stop_text}</radialGradient>')
        return f"url(#{gradient_id})"

    def blur(self, deviation):
        """A Gaussian blur filter whose region is the whole sprite, so wide blurs are not cut."""
        filter_id = self.id("f")
        self.defs.append(f'<filter id="{filter_id}" filterUnits="userSpaceOnUse" x="0" y="0" '
                         f'width="{self.width}" height="{self.height}">'
                         f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        return f"url(#{filter_id})"

    def desaturate(self, amount):
        """A filter that keeps `amount` (0..1) of the colours' saturation."""
        filter_id = self.id("d")
        self.defs.append(f'<filter id="{filter_id}" filterUnits="userSpaceOnUse" x="0" y="0" '
                         f'width="{self.width}" height="{self.height}">'
                         f'<feColorMatrix type="saturate" values="{fmt(amount)}"/></filter>')
        return f"url(#{filter_id})"

    def shadow(self, shape, offset=6, deviation=6, opacity=0.28):
        """A soft drop shadow of `shape` (SVG text with no fill of its own) below and behind it."""
        self.add(f'<g filter="{self.blur(deviation)}" opacity="{fmt(opacity)}" '
                 f'transform="translate(0 {fmt(offset)})" fill="#1B2340">{shape}</g>')
        return self

    def sprite(self, border=None):
        return Sprite(self.name, self.width, self.height, "".join(self.parts), list(self.defs), border)


def rounded_rect(x, y, width, height, radius, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(width)}" height="{fmt(height)}" rx="{fmt(radius)}" '
            f'{extra}/>')


def star_points(cx, cy, outer, inner_ratio=0.5, tips=5, turn=-90.0):
    import math
    corners = []
    for index in range(tips * 2):
        radius = outer if index % 2 == 0 else outer * inner_ratio
        angle = math.radians(turn + index * 180.0 / tips)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def heart_path(cx, cy, size):
    """A heart `size` wide centred on (cx, cy)."""
    s = size / 100.0

    def p(x, y):
        return f"{fmt(cx + x * s)},{fmt(cy + y * s)}"

    return (f"M{p(0, 38)} C{p(-8, 30)} {p(-50, 4)} {p(-50, -18)} C{p(-50, -38)} {p(-34, -46)} {p(-24, -46)} "
            f"C{p(-12, -46)} {p(-4, -38)} {p(0, -30)} C{p(4, -38)} {p(12, -46)} {p(24, -46)} "
            f"C{p(34, -46)} {p(50, -38)} {p(50, -18)} C{p(50, 4)} {p(8, 30)} {p(0, 38)} Z")


def gloss(canvas, x, y, width, height, radius, opacity=0.35):
    """The white sheen over the upper part of a rounded shape."""
    fill = canvas.linear([(0, "#FFFFFF", opacity), (1, "#FFFFFF", 0)])
    canvas.add(rounded_rect(x, y, width, height, radius, f'fill="{fill}"'))
