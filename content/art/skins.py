"""Skin portraits (atlas "Player"): one per `icon` of the player table, each the skin's silhouette in its
body and accent colours as the character templates build it, seen from the front with a soft ground shadow."""

import csv
import math
import os
import sys

from style import STROKE, Canvas, fmt, points, star_points

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generate"))
from lumagen.players import SKINS  # noqa: E402  (the characters' own colours and shapes)

SIZE = 192


def _shade(colour, factor):
    value = colour.lstrip("#")
    channels = [int(value[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{max(0, min(255, round(v * factor))):02X}" for v in channels)


def _lighten(colour, amount):
    value = colour.lstrip("#")
    channels = [int(value[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(v + (255 - v) * amount):02X}" for v in channels)


def _luma(colour):
    value = colour.lstrip("#")
    r, g, b = (int(value[i:i + 2], 16) for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b


class Paint:
    """The fills and outlines of one skin: shaded gradients of its body and accent colours."""

    def __init__(self, c, body, accent):
        self.c = c
        self.body = body
        self.accent = accent
        dark_body = _luma(body) < 80
        self.edge = _lighten(body, 0.35) if dark_body else _shade(body, 0.62)
        # Pale accents would give muddy dark outlines; they take the body's edge instead.
        self.accent_edge = self.edge if _luma(accent) > 200 else _shade(accent, 0.7)
        self.body_fill = c.radial([(0, _lighten(body, 0.55)), (0.6, body), (1, _shade(body, 0.85))], 0.38, 0.32, 0.75)
        self.accent_fill = c.linear([(0, _lighten(accent, 0.35)), (1, accent)])

    def body_style(self):
        return f'fill="{self.body_fill}" stroke="{self.edge}" stroke-width="{STROKE}" stroke-linejoin="round"'

    def accent_style(self):
        return (f'fill="{self.accent_fill}" stroke="{self.accent_edge}" stroke-width="{STROKE - 1}" '
                f'stroke-linejoin="round"')

    def ring(self, cx, cy, rx, ry, colour, width, angle=0):
        transform = f' transform="rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"' if angle else ""
        edge = self.accent_edge if colour == self.accent else self.edge
        self.c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
                   f'stroke="{edge}" stroke-width="{fmt(width + STROKE)}"{transform}/>')
        self.c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
                   f'stroke="{colour}" stroke-width="{fmt(width)}"{transform}/>')

    def shine(self, cx, cy, rx, ry, angle=-30):
        self.c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#FFFFFF" '
                   f'opacity="0.6" transform="rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"/>')


def ball(p):
    p.c.add(f'<circle cx="96" cy="92" r="62" {p.body_style()}/>')
    p.ring(96, 92, 64, 16, p.accent, 12, -12)
    p.shine(72, 62, 16, 9)


def capsule(p):
    p.c.add(f'<rect x="46" y="24" width="100" height="138" rx="50" {p.body_style()}/>')
    p.c.add(f'<rect x="64" y="64" width="64" height="24" rx="12" {p.accent_style()}/>')
    p.shine(72, 52, 12, 8)


def ring(p):
    p.ring(96, 92, 58, 58, p.body, 26)
    p.c.add(f'<circle cx="96" cy="92" r="20" {p.accent_style()}/>')
    p.shine(62, 56, 12, 6, -45)


def dart(p):
    p.c.add(f'<polygon points="{points([(14, 120), (96, 96), (178, 120), (96, 134)])}" {p.accent_style()}/>')
    p.c.add(f'<polygon points="{points([(96, 18), (140, 150), (52, 150)])}" {p.body_style()}/>')
    p.c.add(f'<polygon points="{points([(96, 60), (106, 118), (86, 118)])}" {p.accent_style()}/>')
    p.shine(84, 80, 6, 18, 18)


def cube(p):
    p.ring(96, 108, 76, 22, p.accent, 10)
    top = [(96, 30), (150, 58), (96, 86), (42, 58)]
    left = [(42, 58), (96, 86), (96, 150), (42, 122)]
    right = [(96, 86), (150, 58), (150, 122), (96, 150)]
    light = _lighten(p.body, 0.35)
    for face, colour in ((top, light), (left, p.body), (right, _shade(p.body, 0.75))):
        p.c.add(f'<polygon points="{points(face)}" fill="{colour}" stroke="{p.edge}" stroke-width="{STROKE}" '
                f'stroke-linejoin="round"/>')
    p.c.add(f'<circle cx="70" cy="104" r="11" fill="{p.accent}"/><circle cx="70" cy="104" r="4" fill="#FFFFFF"/>')


def prism(p):
    p.c.add(f'<polygon points="{points([(96, 16), (156, 150), (36, 150)])}" {p.body_style()}/>')
    p.c.add(f'<polygon points="{points([(96, 16), (156, 150), (110, 150)])}" fill="{_shade(p.body, 0.8)}" '
            f'opacity="0.6"/>')
    p.c.add(f'<circle cx="92" cy="110" r="20" {p.accent_style()}/>')
    p.shine(80, 70, 6, 18, 24)


def stardust(p):
    p.ring(96, 92, 66, 20, p.body, 8, -15)
    p.c.add(f'<circle cx="96" cy="92" r="38" {p.body_style()}/>')
    p.shine(82, 74, 10, 6)
    for index in range(5):
        angle = math.radians(index * 72 - 90)
        x, y = 96 + 68 * math.cos(angle), 92 + 68 * math.sin(angle)
        p.c.add(f'<polygon points="{points(star_points(x, y, 16, 0.45))}" {p.accent_style()}/>')


def crystal(p):
    def gem(cx, cy, width, height, angle=0):
        shape = [(cx, cy - height), (cx + width, cy), (cx, cy + height), (cx - width, cy)]
        transform = f' transform="rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"' if angle else ""
        p.c.add(f'<polygon points="{points(shape)}" {p.body_style()}{transform}/>')

    gem(54, 118, 18, 36, -30)
    gem(138, 118, 18, 36, 30)
    gem(96, 90, 40, 72)
    p.c.add(f'<polygon points="{points([(96, 54), (114, 90), (96, 126), (78, 90)])}" fill="#FFFFFF" '
            f'opacity="0.75"/>')
    p.c.add(f'<polygon points="{points([(96, 18), (136, 90), (96, 90)])}" fill="{_shade(p.body, 0.85)}" '
            f'opacity="0.5"/>')


def flame(p):
    outer = "M96,14 C120,50 158,72 152,118 C148,150 124,166 96,166 C68,166 44,150 40,118 C36,84 70,70 96,14 Z"
    inner = "M96,70 C108,92 128,104 124,130 C120,148 108,154 96,154 C84,154 72,148 68,130 C64,108 86,98 96,70 Z"
    p.c.add(f'<path d="{outer}" {p.body_style()}/>')
    p.c.add(f'<path d="{inner}" {p.accent_style()}/>')
    p.shine(70, 96, 8, 18, 20)


def gyro(p):
    p.ring(96, 92, 66, 24, p.body, 14, 0)
    p.ring(96, 92, 24, 66, p.accent, 14, 0)
    p.c.add(f'<circle cx="96" cy="92" r="24" {p.body_style()}/>')
    p.shine(86, 82, 8, 5)


DRAWINGS = {"ball": ball, "capsule": capsule, "ring": ring, "dart": dart, "cube": cube, "prism": prism,
            "stardust": stardust, "crystal": crystal, "flame": flame, "gyro": gyro}


def portrait(name, skin):
    c = Canvas(name, SIZE, SIZE)
    c.shadow('<ellipse cx="96" cy="176" rx="56" ry="10"/>', offset=0, deviation=5, opacity=0.35)
    if skin.glassy:
        halo = c.radial([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
        c.add(f'<circle cx="96" cy="92" r="90" fill="{halo}"/>')
    paint = Paint(c, skin.body, skin.accent)
    DRAWINGS[skin.silhouette](paint)
    return c.sprite()


def all_sprites(table_path):
    """One portrait per skin row of the player table, under the row's `icon`."""
    made = []
    with open(table_path, encoding="utf-8", newline="") as table:
        rows = list(csv.reader(table))
    header = rows[0]
    id_column, icon_column = header.index("id"), header.index("icon")
    for row in rows[1:]:
        skin_id = int(row[id_column])
        if skin_id not in SKINS:
            raise ValueError(f"the player table names skin {skin_id}, which has no look")
        made.append(portrait(row[icon_column], SKINS[skin_id]))
    return made
