"""The player's own songs: the plus of the song list's add entry (atlas "Common", "Icon_Add") and the one cover
every added song shows (atlas "SongIcon", "Added"): a cover card like the catalogue's, with an equaliser and a
note on it and a plus badge in its corner, so an added song reads as the player's own at a glance."""

import random

from icons import WHITE_LINE, disc
from style import PALETTE, STROKE, fmt, rounded_rect
import covers

# Seeds the equaliser's bar heights; the same seed gives the same bytes.
SEED = 100000


def plus(c):
    """A white plus on a green disc, in the icon set's weight."""
    disc(c, "green")
    c.add(f'<path d="M64,38 V86 M40,62 H88" {WHITE_LINE.replace(str(STROKE + 4), "14")}/>')


def _equaliser(c, rng):
    face, edge = PALETTE["pink"]
    count = 9
    for index in range(count):
        height = rng.uniform(36, 132)
        x = 30 + index * 22
        c.add(rounded_rect(x, 212 - height, 14, height, 7, f'fill="#FFFFFF" opacity="{fmt(0.55 + 0.04 * index)}"'))
    c.add('<rect x="20" y="214" width="216" height="6" rx="3" fill="#FFFFFF" opacity="0.8"/>')
    # A note above the bars, and the plus badge that marks the song as added.
    c.add('<ellipse cx="104" cy="104" rx="22" ry="16" fill="#FFFFFF" transform="rotate(-20 104 104)"/>')
    c.add('<path d="M122,98 V40 L160,52 V66 L130,58" fill="none" stroke="#FFFFFF" stroke-width="9" '
          'stroke-linecap="round" stroke-linejoin="round"/>')
    c.add(f'<circle cx="204" cy="52" r="30" fill="{face}" stroke="{edge}" stroke-width="{STROKE}"/>')
    c.add('<path d="M204,36 V68 M188,52 H220" fill="none" stroke="#FFFFFF" stroke-width="9" '
          'stroke-linecap="round"/>')


def cover():
    return covers.card("Added", _equaliser, "#3FD9C8", "#4B3FD9", random.Random(SEED))
