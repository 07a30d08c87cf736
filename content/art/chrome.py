"""Nine-slice chrome: panels, buttons, bars, rows, tabs, tiles and the round mask. Each keeps its corners
(and shadow margins) inside its borders, so stretching only widens flat colour."""

from style import PALETTE, Canvas, gloss, rounded_rect


def panel_bg():
    c = Canvas("Panel_Bg", 192, 192)
    body = rounded_rect(16, 10, 160, 156, 48)
    c.shadow(body, offset=8, deviation=7, opacity=0.3)
    fill = c.linear([(0, "#FFFFFF"), (1, "#F1F5FB")])
    c.add(rounded_rect(16, 10, 160, 156, 48, f'fill="{fill}"'))
    c.add(rounded_rect(18, 12, 156, 152, 46, 'fill="none" stroke="#FFFFFF" stroke-width="3"'))
    return c.sprite(border=(68, 80, 68, 62))


def panel_header():
    """The coloured top strip of a panel: laid over the panel's rectangle it meets the panel's body, whose
    side and top margins (its shadow's room) it shares."""
    c = Canvas("Panel_Header", 192, 112)
    left, top, right, radius = 16, 10, 176, 48
    shape = (f'M{left},{top + radius} A{radius},{radius} 0 0 1 {left + radius},{top} H{right - radius} '
             f'A{radius},{radius} 0 0 1 {right},{top + radius} V112 H{left} Z')
    c.add(f'<path d="{shape}" fill="#FFFFFF"/>')
    sheen = c.linear([(0, "#FFFFFF", 0.0), (1, "#000000", 0.08)])
    c.add(f'<path d="{shape}" fill="{sheen}"/>')
    c.add(f'<rect x="{left}" y="104" width="{right - left}" height="8" fill="#000000" opacity="0.06"/>')
    return c.sprite(border=(68, 12, 68, 62))


def button(name, colour):
    face, edge = PALETTE[colour]
    c = Canvas(name, 160, 148)
    c.shadow(rounded_rect(10, 16, 140, 118, 40), offset=6, deviation=5, opacity=0.3)
    c.add(rounded_rect(10, 16, 140, 118, 40, f'fill="{edge}"'))
    c.add(rounded_rect(10, 6, 140, 114, 40, f'fill="{face}"'))
    gloss(c, 22, 12, 116, 44, 22, opacity=0.45)
    return c.sprite(border=(52, 60, 52, 52))


def bar_bg():
    c = Canvas("Bar_Bg", 112, 60)
    c.add(rounded_rect(4, 6, 104, 48, 24, 'fill="#2A3452" opacity="0.35"'))
    inner = c.linear([(0, "#000000", 0.25), (0.45, "#000000", 0.0)])
    c.add(rounded_rect(4, 6, 104, 48, 24, f'fill="{inner}"'))
    c.add(rounded_rect(5, 7, 102, 46, 23, 'fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"'))
    return c.sprite(border=(30, 28, 30, 28))


def bar_fill():
    c = Canvas("Bar_Fill", 112, 60)
    fill = c.linear([(0, "#A6F58A"), (0.6, "#5ED96A"), (1, "#38B552")])
    c.add(rounded_rect(4, 6, 104, 48, 24, f'fill="{fill}"'))
    gloss(c, 14, 10, 84, 16, 8, opacity=0.6)
    return c.sprite(border=(30, 28, 30, 28))


def row_bg():
    c = Canvas("Row_Bg", 160, 160)
    body = rounded_rect(12, 8, 136, 136, 32)
    c.shadow(body, offset=6, deviation=5, opacity=0.22)
    c.add(rounded_rect(12, 8, 136, 136, 32, 'fill="#FFFFFF"'))
    c.add(rounded_rect(14, 10, 132, 132, 30, 'fill="none" stroke="#E4EAF3" stroke-width="3"'))
    return c.sprite(border=(48, 56, 48, 44))


def tab(name, on):
    c = Canvas(name, 160, 120)
    if on:
        face, edge = PALETTE["yellow"]
        c.shadow(rounded_rect(8, 12, 144, 96, 36), offset=4, deviation=4, opacity=0.25)
        c.add(rounded_rect(8, 12, 144, 96, 36, f'fill="{edge}"'))
        c.add(rounded_rect(8, 6, 144, 94, 36, f'fill="{face}"'))
        gloss(c, 20, 10, 120, 36, 18, opacity=0.5)
    else:
        c.add(rounded_rect(8, 8, 144, 100, 36, 'fill="#FFFFFF" fill-opacity="0.22"'))
        c.add(rounded_rect(10, 10, 140, 96, 34,
                           'fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="3"'))
    return c.sprite(border=(46, 48, 46, 46))


def tile_bg():
    c = Canvas("Tile_Bg", 160, 160)
    c.shadow(rounded_rect(12, 8, 136, 136, 28), offset=6, deviation=5, opacity=0.25)
    fill = c.linear([(0, "#FFFFFF"), (1, "#EEF3FA")])
    c.add(rounded_rect(12, 8, 136, 136, 28, f'fill="{fill}"'))
    c.add(rounded_rect(16, 12, 128, 128, 24, 'fill="none" stroke="#DCE4EF" stroke-width="4"'))
    return c.sprite(border=(46, 54, 46, 42))


def mask_round():
    c = Canvas("Mask_Round", 96, 96)
    c.add(rounded_rect(0, 0, 96, 96, 32, 'fill="#FFFFFF"'))
    return c.sprite(border=(36, 36, 36, 36))


def focus_ring():
    """The ring round the button the keys or a pad have chosen: a bold warm outline edged in dark, so it shows
    on light cards and dark bars alike, and nothing inside, so the button shows through."""
    c = Canvas("Focus_Ring", 128, 128)
    face, edge = PALETTE["yellow"]
    c.add(rounded_rect(5, 5, 118, 118, 44, 'fill="none" stroke="#222C44" stroke-opacity="0.6" stroke-width="6"'))
    c.add(rounded_rect(10, 10, 108, 108, 40, f'fill="none" stroke="{face}" stroke-width="9"'))
    c.add(rounded_rect(15, 15, 98, 98, 35, f'fill="none" stroke="{edge}" stroke-width="2"'))
    return c.sprite(border=(52, 52, 52, 52))


def all_sprites():
    made = [panel_bg(), panel_header(), bar_bg(), bar_fill(), row_bg(), tab("Tab_On", True),
            tab("Tab_Off", False), tile_bg(), mask_round(), focus_ring()]
    for colour in ("yellow", "green", "blue", "pink", "grey"):
        made.append(button(f"Btn_{colour.capitalize()}", colour))
    return made

