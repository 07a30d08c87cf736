"""The icon set: full-colour 128 px glyphs with one outline weight, round joins and a white sheen, plus the
stars, hearts, switches, tabs and badges the screens name. Each drawing works in a 128 x 128 box and is
scaled to its sprite's size."""

import math

from style import EMPTY, INK, PALETTE, RADIUS, STROKE, Canvas, fmt, heart_path, points, rounded_rect, star_points

LINE = f'stroke-width="{STROKE}" stroke-linejoin="round" stroke-linecap="round"'
WHITE_LINE = f'fill="none" stroke="#FFFFFF" stroke-width="{STROKE + 4}" stroke-linejoin="round" stroke-linecap="round"'


def outlined(colour):
    face, edge = PALETTE[colour] if colour in PALETTE else colour
    return f'fill="{face}" stroke="{edge}" {LINE}'


def shine(c, cx, cy, rx, ry, angle=-30, opacity=0.55):
    c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#FFFFFF" '
          f'opacity="{fmt(opacity)}" transform="rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"/>')


def drop(c, shape_text):
    c.shadow(shape_text, offset=4, deviation=3, opacity=0.25)


def disc(c, colour, radius=54):
    """A round badge the white glyphs sit on."""
    face, edge = PALETTE[colour]
    drop(c, f'<circle cx="64" cy="64" r="{radius}"/>')
    c.add(f'<circle cx="64" cy="66" r="{radius}" fill="{edge}"/>')
    c.add(f'<circle cx="64" cy="62" r="{radius - 2}" fill="{face}" stroke="{edge}" stroke-width="{STROKE - 2}"/>')
    fill = c.linear([(0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)])
    c.add(f'<ellipse cx="64" cy="38" rx="{radius - 16}" ry="20" fill="{fill}"/>')


# Stars, hearts and coins, drawn filled (`on`) or empty.

def star(c, on=True, colour="yellow", glow=False):
    if glow:
        fill = c.radial([(0, "#FFF6B0", 0.9), (1, "#FFE066", 0)])
        c.add(f'<circle cx="64" cy="64" r="64" fill="{fill}"/>')
    corners = star_points(64, 68, 54, 0.5)
    shape = f'<polygon points="{points(corners)}" stroke-linejoin="round" stroke-width="{STROKE + 6}" stroke="#000"/>'
    if on:
        drop(c, shape)
        face, edge = PALETTE[colour]
        fill = c.linear([(0, "#FFE680"), (0.55, face), (1, edge)])
        c.add(f'<polygon points="{points(corners)}" fill="{fill}" stroke="{edge}" {LINE}/>')
        inner = star_points(64, 68, 30, 0.5)
        c.add(f'<polygon points="{points(inner)}" fill="#FFFFFF" opacity="0.28"/>')
        shine(c, 48, 50, 10, 5, -35, 0.8)
    else:
        face, edge = EMPTY
        c.add(f'<polygon points="{points(corners)}" fill="{face}" stroke="{edge}" {LINE}/>')
        c.add(f'<polygon points="{points(star_points(64, 72, 28, 0.5))}" fill="#FFFFFF" opacity="0.45"/>')


def heart(c, on=True, colour="red", hollow=False):
    path = heart_path(64, 64, 108)
    if on:
        drop(c, f'<path d="{path}"/>')
        face, edge = PALETTE[colour]
        fill = c.linear([(0, face), (1, edge)])
        c.add(f'<path d="{path}" fill="{fill}" stroke="{edge}" {LINE}/>')
        shine(c, 40, 44, 12, 7, -40, 0.7)
    elif hollow:
        face, edge = PALETTE[colour]
        c.add(f'<path d="{path}" fill="#FFFFFF" stroke="{face}" stroke-width="{STROKE + 4}" stroke-linejoin="round"/>')
    else:
        face, edge = EMPTY
        c.add(f'<path d="{path}" fill="{face}" stroke="{edge}" {LINE}/>')
        shine(c, 40, 44, 12, 7, -40, 0.5)


def coin(c):
    face, edge = PALETTE["yellow"]
    drop(c, '<circle cx="64" cy="64" r="54"/>')
    c.add(f'<circle cx="64" cy="68" r="52" fill="{edge}"/>')
    fill = c.linear([(0, "#FFE680"), (1, face)])
    c.add(f'<circle cx="64" cy="62" r="52" fill="{fill}" stroke="{edge}" {LINE}/>')
    c.add(f'<circle cx="64" cy="62" r="36" fill="none" stroke="{edge}" stroke-width="4" opacity="0.6"/>')
    c.add(f'<polygon points="{points(star_points(64, 64, 22, 0.48))}" fill="{edge}" opacity="0.85" '
          f'stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>')
    shine(c, 42, 38, 12, 6, -35, 0.75)


# Plain objects.

def lock(c):
    c.add(f'<path d="M40,62 V44 A24,24 0 0 1 88,44 V62" fill="none" stroke="{PALETTE["grey"][1]}" '
          f'stroke-width="{STROKE + 8}" stroke-linecap="round"/>')
    c.add(f'<path d="M40,62 V44 A24,24 0 0 1 88,44 V62" fill="none" stroke="{PALETTE["grey"][0]}" '
          f'stroke-width="{STROKE + 1}" stroke-linecap="round"/>')
    drop(c, rounded_rect(22, 56, 84, 62, RADIUS))
    c.add(rounded_rect(22, 56, 84, 62, RADIUS, outlined("yellow")))
    c.add(f'<circle cx="64" cy="82" r="9" fill="{PALETTE["yellow"][1]}"/>')
    c.add(rounded_rect(60, 84, 8, 18, 4, f'fill="{PALETTE["yellow"][1]}"'))
    shine(c, 40, 66, 10, 4, 0, 0.6)


def advert(c):
    drop(c, rounded_rect(10, 22, 108, 84, RADIUS))
    c.add(rounded_rect(10, 22, 108, 84, RADIUS, outlined("purple")))
    c.add(f'<polygon points="{points([(52, 44), (52, 84), (86, 64)])}" fill="#FFFFFF" stroke="#FFFFFF" '
          f'stroke-width="8" stroke-linejoin="round"/>')
    shine(c, 36, 36, 14, 5, 0, 0.5)


def shirt(c):
    outline = [(40, 18), (54, 18), (64, 28), (74, 18), (88, 18), (118, 42), (104, 62), (92, 54), (92, 112),
               (36, 112), (36, 54), (24, 62), (10, 42)]
    drop(c, f'<polygon points="{points(outline)}"/>')
    c.add(f'<polygon points="{points(outline)}" {outlined("blue")}/>')
    c.add(f'<polygon points="{points(star_points(64, 76, 16, 0.5))}" fill="#FFFFFF" stroke="#FFFFFF" '
          f'stroke-width="3" stroke-linejoin="round"/>')


def scene(c):
    drop(c, rounded_rect(10, 16, 108, 96, RADIUS))
    sky = c.linear([(0, "#7FD3FF"), (1, "#C9EEFF")])
    c.add(rounded_rect(10, 16, 108, 96, RADIUS, f'fill="{sky}"'))
    c.add('<circle cx="88" cy="42" r="12" fill="#FFE066"/>')
    c.add(f'<path d="M13,96 L44,54 L64,78 L80,62 L115,100 V92 A20,20 0 0 1 98,112 H30 A20,20 0 0 1 13,96 Z" '
          f'fill="{PALETTE["green"][0]}"/>')
    c.add(rounded_rect(10, 16, 108, 96, RADIUS, f'fill="none" stroke="{PALETTE["blue"][1]}" {LINE}'))


def gear(c):
    teeth = []
    for index in range(16):
        radius = 54 if index % 2 == 0 else 42
        for side in (-1, 1):
            angle = math.radians(index * 22.5 + side * 7)
            teeth.append((64 + radius * math.cos(angle), 64 + radius * math.sin(angle)))
    drop(c, f'<polygon points="{points(teeth)}"/>')
    c.add(f'<polygon points="{points(teeth)}" {outlined("navy")}/>')
    c.add(f'<circle cx="64" cy="64" r="18" fill="#FFFFFF" stroke="{PALETTE["navy"][1]}" stroke-width="{STROKE}"/>')
    shine(c, 48, 40, 10, 5, -35, 0.4)


def speaker(c, colour="blue"):
    disc(c, colour)
    c.add(f'<path d="M30,52 H44 L62,36 V88 L44,72 H30 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" '
          f'stroke-linejoin="round"/>')
    c.add(f'<path d="M74,50 Q82,62 74,74" {WHITE_LINE}/>')
    c.add(f'<path d="M84,40 Q100,62 84,84" {WHITE_LINE}/>')


def notes(c):
    disc(c, "pink")
    c.add('<path d="M52,82 V40 L90,32 V74" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linejoin="round" '
          'stroke-linecap="round"/>')
    c.add('<ellipse cx="44" cy="84" rx="12" ry="10" fill="#FFFFFF"/><ellipse cx="82" cy="76" rx="12" ry="10" '
          'fill="#FFFFFF"/>')


def vibrate(c):
    disc(c, "teal")
    c.add(rounded_rect(46, 30, 36, 64, 10, 'fill="#FFFFFF"'))
    c.add(rounded_rect(52, 38, 24, 44, 4, f'fill="{PALETTE["teal"][0]}"'))
    c.add(f'<path d="M34,46 L28,54 L34,62 L28,70" {WHITE_LINE.replace(str(STROKE + 4), "6")}/>')
    c.add(f'<path d="M94,46 L100,54 L94,62 L100,70" {WHITE_LINE.replace(str(STROKE + 4), "6")}/>')


def close(c):
    disc(c, "red")
    c.add(f'<path d="M46,44 L82,80 M82,44 L46,80" {WHITE_LINE.replace(str(STROKE + 4), "12")}/>')


def back(c):
    disc(c, "blue")
    c.add(f'<path d="M66,38 L42,62 L66,86 M44,62 H88" {WHITE_LINE.replace(str(STROKE + 4), "12")}/>')


def pause(c):
    disc(c, "yellow")
    c.add(rounded_rect(44, 40, 14, 44, 6, 'fill="#FFFFFF"'))
    c.add(rounded_rect(70, 40, 14, 44, 6, 'fill="#FFFFFF"'))


def play(c):
    disc(c, "green")
    c.add(f'<polygon points="{points([(52, 40), (52, 84), (88, 62)])}" fill="#FFFFFF" stroke="#FFFFFF" '
          f'stroke-width="8" stroke-linejoin="round"/>')


def stop(c):
    disc(c, "red")
    c.add(rounded_rect(44, 42, 40, 40, 8, 'fill="#FFFFFF"'))


def calendar(c):
    drop(c, rounded_rect(14, 22, 100, 92, RADIUS))
    c.add(rounded_rect(14, 22, 100, 92, RADIUS, f'fill="#FFFFFF" stroke="{PALETTE["red"][1]}" {LINE}'))
    c.add(f'<path d="M14,46 A24,24 0 0 1 38,22 H90 A24,24 0 0 1 114,46 V50 H14 Z" fill="{PALETTE["red"][0]}" '
          f'stroke="{PALETTE["red"][1]}" {LINE}/>')
    for x in (42, 86):
        c.add(rounded_rect(x - 5, 12, 10, 22, 5, f'fill="{PALETTE["navy"][0]}"'))
    c.add(f'<path d="M44,82 L58,96 L86,66" fill="none" stroke="{PALETTE["green"][1]}" stroke-width="10" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')


def hand(c):
    outline = ("M52,60 V26 A8,8 0 0 1 68,26 V56 L70,50 A8,8 0 0 1 84,54 V60 A8,8 0 0 1 98,62 V66 "
               "A8,8 0 0 1 110,70 V90 A26,26 0 0 1 84,116 H70 A22,22 0 0 1 52,106 L28,82 A8,8 0 0 1 40,70 Z")
    drop(c, f'<path d="{outline}"/>')
    c.add(f'<path d="{outline}" fill="#FFF3E8" stroke="{INK}" {LINE}/>')
    c.add(f'<path d="M30,22 L40,32 M60,8 V14 M82,22 L76,30" fill="none" stroke="{PALETTE["yellow"][1]}" '
          f'stroke-width="6" stroke-linecap="round"/>')


def record(c):
    drop(c, '<circle cx="64" cy="64" r="54"/>')
    c.add(f'<circle cx="64" cy="64" r="54" fill="#2B2F45" stroke="#161A2B" {LINE}/>')
    for radius in (44, 36):
        c.add(f'<circle cx="64" cy="64" r="{radius}" fill="none" stroke="#454B6B" stroke-width="2"/>')
    c.add(f'<circle cx="64" cy="64" r="22" fill="{PALETTE["pink"][0]}"/>')
    c.add('<circle cx="64" cy="64" r="6" fill="#FFFFFF"/>')
    c.add('<path d="M30,46 A40,40 0 0 1 50,26" fill="none" stroke="#FFFFFF" stroke-width="5" '
          'stroke-linecap="round" opacity="0.5"/>')


def replay(c):
    disc(c, "green")
    c.add(f'<path d="M86,56 A24,24 0 1 0 80,82" {WHITE_LINE.replace(str(STROKE + 4), "11")}/>')
    c.add(f'<polygon points="{points([(72, 50), (96, 44), (92, 68)])}" fill="#FFFFFF" stroke="#FFFFFF" '
          f'stroke-width="4" stroke-linejoin="round"/>')


def forward(c):
    disc(c, "blue")
    c.add(f'<path d="M44,40 L66,62 L44,84 M66,40 L88,62 L66,84" {WHITE_LINE.replace(str(STROKE + 4), "11")}/>')


def house(c):
    body = rounded_rect(28, 56, 72, 58, 12)
    drop(c, body)
    c.add(rounded_rect(28, 56, 72, 58, 12, outlined("yellow")))
    c.add(rounded_rect(54, 80, 20, 34, 6, f'fill="{PALETTE["orange"][1]}"'))
    roof = [(64, 14), (118, 62), (10, 62)]
    c.add(f'<polygon points="{points(roof)}" {outlined("orange")}/>')
    shine(c, 54, 36, 12, 4, -40, 0.5)


def check(c):
    disc(c, "green")
    c.add(f'<path d="M40,64 L56,80 L88,46" {WHITE_LINE.replace(str(STROKE + 4), "13")}/>')


def shield(c):
    outline = "M64,10 L108,26 V58 C108,88 88,108 64,118 C40,108 20,88 20,58 V26 Z"
    drop(c, f'<path d="{outline}"/>')
    c.add(f'<path d="{outline}" {outlined("blue")}/>')
    c.add('<path d="M64,22 L96,34 V58 C96,80 82,96 64,104 Z" fill="#FFFFFF" opacity="0.25"/>')
    c.add(f'<path d="M44,62 L58,76 L86,46" {WHITE_LINE.replace(str(STROKE + 4), "11")}/>')


def rate(c):
    bubble = "M26,18 H102 A18,18 0 0 1 120,36 V78 A18,18 0 0 1 102,96 H58 L34,116 V96 H26 A18,18 0 0 1 8,78 V36 A18,18 0 0 1 26,18 Z"
    drop(c, f'<path d="{bubble}"/>')
    c.add(f'<path d="{bubble}" {outlined("pink")}/>')
    c.add(f'<polygon points="{points(star_points(64, 58, 28, 0.5))}" fill="#FFE066" stroke="#FFFFFF" '
          f'stroke-width="4" stroke-linejoin="round"/>')


def shop(c):
    bag = "M22,46 H106 L98,112 A8,8 0 0 1 90,118 H38 A8,8 0 0 1 30,112 Z"
    drop(c, f'<path d="{bag}"/>')
    c.add(f'<path d="M46,52 V38 A18,18 0 0 1 82,38 V52" fill="none" stroke="{PALETTE["pink"][1]}" '
          f'stroke-width="{STROKE + 2}" stroke-linecap="round"/>')
    c.add(f'<path d="{bag}" {outlined("pink")}/>')
    c.add(f'<polygon points="{points(star_points(64, 82, 18, 0.5))}" fill="#FFFFFF" stroke="#FFFFFF" '
          f'stroke-width="3" stroke-linejoin="round"/>')
    shine(c, 40, 58, 10, 4, 0, 0.5)


def note(c):
    """A single eighth note: round head, stem and a curled flag, outlined like the rest of the set."""
    face, edge = PALETTE["purple"]
    shape = ("M58,96 V22 A6,6 0 0 1 66,18 C74,34 100,40 100,68 C100,78 96,86 90,92 C92,74 82,62 70,60 V96 Z")
    drop(c, f'<path d="{shape}"/><ellipse cx="48" cy="98" rx="22" ry="17"/>')
    c.add(f'<path d="{shape}" {outlined("purple")}/>')
    c.add(f'<ellipse cx="48" cy="98" rx="22" ry="17" transform="rotate(-20 48 98)" {outlined("purple")}/>')
    c.add(f'<path d="M64,24 C72,36 88,42 92,56" fill="none" stroke="#FFFFFF" stroke-width="4" '
          f'stroke-linecap="round" opacity="0.5"/>')
    shine(c, 42, 92, 7, 4, -20, 0.6)


def age_badge(c):
    drop(c, rounded_rect(8, 8, 112, 112, RADIUS + 4))
    c.add(rounded_rect(8, 8, 112, 112, RADIUS + 4, outlined("green")))
    c.add(rounded_rect(18, 18, 92, 92, 20, 'fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"'))
    # "12+" as strokes, so no font is needed.
    c.add('<path d="M30,46 L40,40 V88 M52,52 A12,12 0 1 1 72,62 L52,88 H76 M90,54 V76 M79,65 H101" fill="none" '
          'stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')


def glow(c):
    fill = c.radial([(0, "#FFFFFF", 1), (0.35, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])
    c.add(f'<circle cx="64" cy="64" r="64" fill="{fill}"/>')


def circle(c):
    c.add('<circle cx="64" cy="64" r="63" fill="#FFFFFF"/>')


def ring(c):
    c.add('<circle cx="64" cy="64" r="56" fill="none" stroke="#FFFFFF" stroke-width="12"/>')


def logo(c):
    """The game's emblem, an app-icon card: a glowing note racing along a three-lane track at dusk."""
    drop(c, rounded_rect(8, 8, 112, 112, 30))
    sky = c.linear([(0, "#7A5CFF"), (0.6, "#C257E8"), (1, "#FF6FAE")])
    c.add(rounded_rect(8, 8, 112, 112, 30, f'fill="{sky}" stroke="#4A35C9" {LINE}'))
    c.add('<circle cx="64" cy="74" r="26" fill="#FFD35C" opacity="0.9"/>')
    c.add('<path d="M11,88 H117 V90 A28,28 0 0 1 89,117 H39 A28,28 0 0 1 11,90 Z" fill="#3A2A8C"/>')
    for x in (-1, 1):
        c.add(f'<path d="M{64 + x * 6},88 L{64 + x * 34},117" stroke="#3DF5FF" stroke-width="4" stroke-linecap="round"/>')
    c.add('<path d="M64,92 V100 M64,106 V114" stroke="#FFE066" stroke-width="4" stroke-linecap="round"/>')
    c.add('<path d="M70,62 V24 C76,32 92,34 92,50 C88,44 80,42 74,42" fill="none" stroke="#FFFFFF" '
          'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    c.add('<ellipse cx="58" cy="64" rx="14" ry="11" transform="rotate(-20 58 64)" fill="#FFFFFF"/>')
    for cx, cy, size in ((30, 32, 9), (98, 70, 6), (36, 60, 5)):
        c.add(f'<polygon points="{points(star_points(cx, cy, size, 0.42, 4))}" fill="#FFFFFF"/>')
    shine(c, 34, 20, 14, 4, 0, 0.35)


def switch(c, on):
    """The settings toggle, 160 x 96: a pill with its knob right (on) or left (off)."""
    face, edge = PALETTE["green"] if on else PALETTE["grey"]
    c.add(rounded_rect(6, 14, 148, 72, 36, f'fill="{edge}"'))
    c.add(rounded_rect(6, 10, 148, 72, 36, f'fill="{face}" stroke="{edge}" stroke-width="{STROKE - 2}"'))
    knob = 118 if on else 42
    c.shadow(f'<circle cx="{knob}" cy="46" r="30"/>', offset=3, deviation=3, opacity=0.3)
    c.add(f'<circle cx="{knob}" cy="46" r="30" fill="#FFFFFF" stroke="{edge}" stroke-width="3"/>')
    c.add(f'<ellipse cx="{knob - 8}" cy="36" rx="12" ry="7" fill="#E8EEF6"/>')


def tab_icon(c, draw, selected):
    """A bottom-bar icon: full colour when its tab is selected, pale and nearly grey when not."""
    if selected:
        draw(c)
        return
    inner = Canvas(c.name, c.width, c.height)
    inner.defs = c.defs
    draw(inner)
    c.add(f'<g filter="{c.desaturate(0.15)}" opacity="0.7">{"".join(inner.parts)}</g>')


def badge(c, colour, kind):
    """A small tag (128 x 64) the song row prints "新曲" or "热门" over."""
    face, edge = PALETTE[colour]
    shape = "M12,6 H108 A14,14 0 0 1 122,20 V44 A14,14 0 0 1 108,58 H12 L24,32 Z"
    drop(c, f'<path d="{shape}"/>')
    fill = c.linear([(0, face), (1, edge)])
    c.add(f'<path d="{shape}" fill="{fill}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>')
    c.add(f'<path d="M30,14 H106" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.45"/>')
    if kind == "hot":
        c.add('<path d="M112,50 C100,50 98,40 104,30 C106,36 110,36 110,30 C116,36 120,44 112,50 Z" '
              'fill="#FFE066"/>')
    else:
        c.add(f'<polygon points="{points(star_points(110, 32, 9, 0.45, 4))}" fill="#FFFFFF"/>')


def difficulty(c, colour, level):
    """A square difficulty badge with one to three bolts; the row's label names the level."""
    face, edge = PALETTE[colour]
    drop(c, rounded_rect(8, 8, 112, 112, 30))
    c.add(rounded_rect(8, 14, 112, 108, 30, f'fill="{edge}"'))
    c.add(rounded_rect(8, 8, 112, 106, 30, f'fill="{face}" stroke="{edge}" stroke-width="{STROKE}"'))
    c.add(rounded_rect(22, 16, 84, 26, 13, 'fill="#FFFFFF" opacity="0.35"'))
    width = {1: 44, 2: 34}.get(level, 26)
    for index in range(level):
        x = 64 + (index - (level - 1) / 2) * (96 / max(level, 2) if level > 1 else 0)
        s = width / 34
        bolt = [(x + 6 * s, 26), (x - 12 * s, 66), (x - 1 * s, 66), (x - 6 * s, 100), (x + 12 * s, 56),
                (x + 1 * s, 56)]
        c.add(f'<polygon points="{points(bolt)}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" '
              f'stroke-linejoin="round"/>')


def make(name, draw, width=128, height=None, box=128):
    """One sprite of `width` x `height` pixels; `draw` paints a box `box` units wide, scaled to fit."""
    height = height or width
    scale = width / box
    c = Canvas(name, width, height)
    inner = Canvas(name, box, round(height / scale))
    inner.defs = c.defs
    draw(inner)
    c.add(f'<g transform="scale({fmt(scale)})">{"".join(inner.parts)}</g>')
    return c.sprite()
