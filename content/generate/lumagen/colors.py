"""Colours as (r, g, b, a) floats 0..1, a palette of the colour table, and the few colour rules the
templates share."""

import colorsys
from dataclasses import dataclass

# The obstacle's warning red-orange; plain blocks keep their hues well away from it.
WARNING = (1.0, 0.26, 0.09, 1.0)
WARNING_HUE_GAP_DEGREES = 30.0


def parse(text):
    text = text.strip().lstrip("#")
    if len(text) not in (6, 8):
        raise ValueError(f"not a colour: #{text}")
    values = [int(text[i:i + 2], 16) / 255.0 for i in range(0, len(text), 2)]
    return tuple(values) if len(values) == 4 else (*values, 1.0)


def hex_of(colour):
    r, g, b, a = (min(1.0, max(0.0, c)) for c in colour)
    rgb = "".join(f"{round(c * 255):02X}" for c in (r, g, b))
    return f"#{rgb}" if a >= 1.0 else f"#{rgb}{round(a * 255):02X}"


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scaled(colour, factor):
    """The colour darkened (factor < 1) or brightened, alpha kept."""
    return (*(min(1.0, c * factor) for c in colour[:3]), colour[3])


def alpha(colour, value):
    return (*colour[:3], value)


def hue_degrees(colour):
    return colorsys.rgb_to_hsv(*colour[:3])[0] * 360.0


def hue_gap(a, b):
    gap = abs(hue_degrees(a) - hue_degrees(b)) % 360.0
    return min(gap, 360.0 - gap)


def vivid(colour, saturation=0.8, value=1.0):
    """The colour's hue at the given saturation and value (a grey stays grey): how blocks outshine the
    scenery."""
    h, s, _ = colorsys.rgb_to_hsv(*colour[:3])
    return (*colorsys.hsv_to_rgb(h, saturation if s > 0.05 else s, value), 1.0)


def rotate_hue(colour, degrees):
    h, s, v = colorsys.rgb_to_hsv(*colour[:3])
    return (*colorsys.hsv_to_rgb((h + degrees / 360.0) % 1.0, s, v), colour[3])


def away_from_warning(colour):
    """Turns a saturated colour's hue out of the warning band, so only obstacles glow red-orange."""
    if colorsys.rgb_to_hsv(*colour[:3])[1] < 0.3:
        return colour
    offset = (hue_degrees(colour) - hue_degrees(WARNING) + 180.0) % 360.0 - 180.0
    if abs(offset) >= WARNING_HUE_GAP_DEGREES:
        return colour
    target = WARNING_HUE_GAP_DEGREES if offset >= 0 else -WARNING_HUE_GAP_DEGREES
    return rotate_hue(colour, target - offset)


@dataclass(frozen=True)
class Palette:
    """One row of the colour table: background, mid tone, accent, highlight."""
    background: tuple
    mid: tuple
    accent: tuple
    highlight: tuple
