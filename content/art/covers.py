"""Song covers (atlas "SongIcon"): one 256 px rounded card per `icon` of the song table, each with its own
colours and a motif after the song's title; songs without a drawn motif get a seeded pattern."""

import csv
import math
import random

from style import Canvas, fmt, points, rounded_rect, star_points

SIZE = 256
RADIUS = 44


def _stars(c, rng, count, area=(16, 16, 240, 150), colour="#FFFFFF", largest=6):
    for _ in range(count):
        x = rng.uniform(area[0], area[2])
        y = rng.uniform(area[1], area[3])
        size = rng.uniform(2, largest)
        c.add(f'<polygon points="{points(star_points(x, y, size, 0.4, 4))}" fill="{colour}" '
              f'opacity="{fmt(rng.uniform(0.6, 1))}"/>')


def neon_morning(c, rng):
    c.add('<circle cx="128" cy="150" r="72" fill="#FFD35C"/>')
    for index in range(5):
        c.add(f'<rect x="40" y="{150 + index * 14}" width="176" height="{6 - index}" fill="#FF5FB8"/>')
    for index in range(7):
        x = 128 + (index - 3) * 40
        c.add(f'<path d="M128,190 L{x * 3 - 256},256" stroke="#3DF5FF" stroke-width="3" opacity="0.8"/>')
    c.add('<rect x="0" y="188" width="256" height="4" fill="#3DF5FF"/>')


def slow_drift(c, rng):
    for index in range(5):
        y = 110 + index * 28
        wave = " ".join(f"Q{x + 16},{y - 14} {x + 32},{y} T{x + 64},{y}" for x in range(-32, 288, 64))
        c.add(f'<path d="M-32,{y} {wave} V256 H-32 Z" fill="#FFFFFF" opacity="{fmt(0.12 + index * 0.08)}"/>')
    c.add('<path d="M92,96 L164,96 L150,112 H106 Z" fill="#FFFFFF"/><path d="M128,40 V94 L160,90 Z" '
          'fill="#FFE066"/>')


def rush_hour(c, rng):
    x = 8
    while x < 248:
        width = rng.randint(22, 40)
        height = rng.randint(60, 150)
        c.add(f'<rect x="{x}" y="{220 - height}" width="{width}" height="{height + 40}" fill="#2A1E5C" '
              f'opacity="0.85"/>')
        for wy in range(220 - height + 10, 210, 16):
            for wx in range(x + 5, x + width - 6, 10):
                if rng.random() < 0.6:
                    c.add(f'<rect x="{wx}" y="{wy}" width="5" height="7" fill="#FFE066"/>')
        x += width + 4
    c.add('<rect x="0" y="214" width="256" height="42" fill="#1A1240"/>')
    for index in range(6):
        c.add(f'<rect x="{index * 48 - 10}" y="232" width="28" height="5" rx="2" fill="#FF5A5F"/>')


def sunny_hop(c, rng):
    c.add('<circle cx="186" cy="70" r="34" fill="#FFF1A0"/>')
    for index in range(10):
        angle = math.radians(index * 36)
        c.add(f'<path d="M{fmt(186 + 44 * math.cos(angle))},{fmt(70 + 44 * math.sin(angle))} '
              f'L{fmt(186 + 56 * math.cos(angle))},{fmt(70 + 56 * math.sin(angle))}" stroke="#FFF1A0" '
              f'stroke-width="7" stroke-linecap="round"/>')
    c.add('<ellipse cx="70" cy="240" rx="130" ry="80" fill="#5ED96A"/>')
    c.add('<ellipse cx="220" cy="250" rx="110" ry="60" fill="#2FA545"/>')
    c.add('<circle cx="96" cy="130" r="22" fill="#FFFFFF"/><path d="M60,150 Q96,96 132,150" fill="none" '
          'stroke="#FFFFFF" stroke-width="5" stroke-dasharray="6 8" stroke-linecap="round"/>')


def crystal_lake(c, rng):
    c.add('<ellipse cx="128" cy="214" rx="140" ry="40" fill="#BFF6FF" opacity="0.5"/>')
    for cx, height, width in ((70, 120, 40), (128, 160, 52), (186, 110, 40)):
        top = 200 - height
        c.add(f'<polygon points="{points([(cx, top), (cx + width / 2, top + height * 0.3), (cx, 200), (cx - width / 2, top + height * 0.3)])}" '
              f'fill="#E0FBFF" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>')
        c.add(f'<polygon points="{points([(cx, top), (cx + width / 2, top + height * 0.3), (cx, 200)])}" '
              f'fill="#7FE9FF" opacity="0.7"/>')
    _stars(c, rng, 8, (20, 20, 236, 90))


def night_drive(c, rng):
    c.add('<circle cx="190" cy="62" r="26" fill="#FFF6CC"/><circle cx="202" cy="54" r="24" fill="#3D2C8D"/>')
    _stars(c, rng, 14, (16, 16, 240, 110))
    c.add('<polygon points="108,130 148,130 236,256 20,256" fill="#2A2340"/>')
    for index in range(4):
        y = 140 + index * index * 8 + index * 14
        width = 3 + index * 3
        c.add(f'<rect x="{fmt(128 - width / 2)}" y="{y}" width="{width}" height="{8 + index * 5}" fill="#FFE066"/>')
    c.add('<rect x="0" y="126" width="256" height="6" fill="#FF3DF2"/>')


def pixel_party(c, rng):
    colours = ("#FF5FB8", "#FFE066", "#3DF5FF", "#5ED96A", "#A77BFF", "#FFFFFF")
    for row in range(8):
        for column in range(8):
            if rng.random() < 0.45:
                c.add(f'<rect x="{24 + column * 26}" y="{24 + row * 26}" width="22" height="22" rx="4" '
                      f'fill="{rng.choice(colours)}" opacity="{fmt(rng.uniform(0.55, 1))}"/>')
    face = ("M96,88 h64 v16 h16 v48 h-16 v16 h-64 v-16 h-16 v-48 h16 Z")
    c.add(f'<path d="{face}" fill="#FFE066" stroke="#2A1E5C" stroke-width="6" stroke-linejoin="round"/>')
    c.add('<rect x="106" y="116" width="12" height="12" fill="#2A1E5C"/><rect x="138" y="116" width="12" '
          'height="12" fill="#2A1E5C"/><rect x="112" y="144" width="32" height="8" fill="#2A1E5C"/>')


def desert_wind(c, rng):
    c.add('<circle cx="80" cy="84" r="30" fill="#FFF1C2"/>')
    c.add('<path d="M0,170 Q80,120 150,170 T300,160 V256 H0 Z" fill="#FFB04D"/>')
    c.add('<path d="M-20,210 Q70,160 160,210 T320,200 V256 H-20 Z" fill="#E8851E"/>')
    for index in range(3):
        y = 60 + index * 26
        c.add(f'<path d="M{120 + index * 10},{y} H{200 + index * 8} a10,10 0 1 0 -10,-10" fill="none" '
              f'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.85"/>')


def starlight(c, rng):
    _stars(c, rng, 26, (12, 12, 244, 244), largest=5)
    c.add(f'<polygon points="{points(star_points(128, 124, 70, 0.45))}" fill="#FFE066" stroke="#FFFFFF" '
          f'stroke-width="6" stroke-linejoin="round"/>')
    c.add(f'<polygon points="{points(star_points(128, 124, 36, 0.45))}" fill="#FFFFFF" opacity="0.45"/>')


def thunder_run(c, rng):
    for cx, cy, r in ((70, 70, 44), (130, 56, 52), (190, 76, 42)):
        c.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#5B5F86"/>')
    c.add('<rect x="30" y="70" width="200" height="44" rx="22" fill="#5B5F86"/>')
    bolt = [(140, 96), (96, 170), (126, 170), (108, 236), (170, 148), (138, 148), (160, 96)]
    c.add(f'<polygon points="{points(bolt)}" fill="#FFE066" stroke="#FFFFFF" stroke-width="5" '
          f'stroke-linejoin="round"/>')


def meadow(c, rng):
    c.add('<ellipse cx="60" cy="250" rx="170" ry="100" fill="#7EE07A"/>')
    c.add('<ellipse cx="230" cy="260" rx="140" ry="90" fill="#4CC25A"/>')
    for _ in range(12):
        x = rng.uniform(20, 236)
        y = rng.uniform(176, 236)
        colour = rng.choice(("#FFFFFF", "#FFE066", "#FF8FC1"))
        for petal in range(5):
            angle = math.radians(petal * 72)
            c.add(f'<circle cx="{fmt(x + 5 * math.cos(angle))}" cy="{fmt(y + 5 * math.sin(angle))}" r="4" '
                  f'fill="{colour}"/>')
        c.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="3" fill="#FFB000"/>')
    c.add('<path d="M60,80 q12,-14 24,0 q12,-14 24,0" fill="none" stroke="#FFFFFF" stroke-width="5" '
          'stroke-linecap="round"/>')


def comet_tail(c, rng):
    _stars(c, rng, 16, (12, 12, 244, 244), largest=4)
    tail = c.linear([(0, "#FFFFFF", 0), (1, "#FFFFFF", 0.9)], 0, 0, 1, 1)
    c.add(f'<path d="M30,40 L170,150 L150,180 Z" fill="{tail}"/>')
    c.add(f'<path d="M60,30 L176,148 L166,160 Z" fill="{tail}" opacity="0.6"/>')
    c.add('<circle cx="170" cy="168" r="26" fill="#FFFFFF"/><circle cx="170" cy="168" r="16" fill="#9FF3FF"/>')


def seeded(c, rng):
    for _ in range(9):
        c.add(f'<circle cx="{fmt(rng.uniform(0, 256))}" cy="{fmt(rng.uniform(0, 256))}" '
              f'r="{fmt(rng.uniform(16, 70))}" fill="#FFFFFF" opacity="{fmt(rng.uniform(0.1, 0.35))}"/>')
    c.add(f'<polygon points="{points(star_points(128, 128, 56, 0.45))}" fill="#FFFFFF" opacity="0.85"/>')


# By song id: the motif and the card's two gradient colours.
COVERS = {
    1081: (neon_morning, "#FF7AB6", "#6A3DE8"),
    1082: (slow_drift, "#5ED3F3", "#2F6FD6"),
    1083: (rush_hour, "#FF8A5B", "#7A2E8E"),
    1084: (sunny_hop, "#8FDBFF", "#FFD76B"),
    1085: (crystal_lake, "#7FE9FF", "#3C7BE0"),
    1086: (night_drive, "#3D2C8D", "#C23FA8"),
    1087: (pixel_party, "#6A3DE8", "#22145A"),
    1088: (desert_wind, "#FFD27A", "#FF8A3C"),
    1089: (starlight, "#3A2F8F", "#0F1440"),
    1090: (thunder_run, "#2E3260", "#6B4FD8"),
    1091: (meadow, "#A8F0FF", "#E8FFD0"),
    1092: (comet_tail, "#24135E", "#3D7BFF"),
}


def cover(name, song_id):
    motif, top, bottom = COVERS.get(song_id, (seeded, None, None))
    rng = random.Random(song_id)
    if top is None:
        hue = rng.random()
        top = _hsl_hex(hue, 0.8, 0.65)
        bottom = _hsl_hex((hue + 0.12) % 1.0, 0.75, 0.45)
    return card(name, motif, top, bottom, rng)


def card(name, motif, top, bottom, rng):
    """The rounded cover card: a gradient from `top` to `bottom`, the motif, a gloss and a white rim."""
    c = Canvas(name, SIZE, SIZE)
    fill = c.linear([(0, top), (1, bottom)])
    clip_id = c.id("clip")
    c.defs.append(f'<clipPath id="{clip_id}">{rounded_rect(0, 0, SIZE, SIZE, RADIUS)}</clipPath>')
    card = rounded_rect(0, 0, SIZE, SIZE, RADIUS, f'fill="{fill}"')
    c.add(f'<g clip-path="url(#{clip_id})">{card}')
    motif(c, rng)
    gloss = c.linear([(0, "#FFFFFF", 0.3), (0.4, "#FFFFFF", 0)])
    c.add(f'<rect x="0" y="0" width="{SIZE}" height="{SIZE}" fill="{gloss}"/></g>')
    c.add(rounded_rect(3, 3, SIZE - 6, SIZE - 6, RADIUS - 3,
                       'fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6"'))
    return c.sprite()


def _hsl_hex(hue, saturation, lightness):
    import colorsys
    r, g, b = colorsys.hls_to_rgb(hue, lightness, saturation)
    return f"#{round(r * 255):02X}{round(g * 255):02X}{round(b * 255):02X}"


def all_sprites(table_path):
    """One cover per distinct `icon` of the song table, in table order."""
    made = {}
    with open(table_path, encoding="utf-8", newline="") as table:
        for row in csv.DictReader(table):
            if row["icon"] not in made:
                made[row["icon"]] = cover(row["icon"], int(row["id"]))
    return list(made.values())
