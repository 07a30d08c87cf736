"""The desktop's application icon: a track running into the distance under a glowing note, in the
interface's palette and outline. Writes <out>/lumatrek.svg (for the scalable icon theme folder) and
<out>/lumatrek.png at 256 px with rsvg-convert."""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import PALETTE, STROKE, Canvas, fmt, points, rounded_rect  # noqa: E402

SIZE = 256


def icon():
    c = Canvas("lumatrek", SIZE, SIZE)
    top, bottom = PALETTE["purple"][0], PALETTE["navy"][1]
    sky = c.linear([(0, top), (1, bottom)])
    c.add(rounded_rect(8, 8, 240, 240, 52, f'fill="{sky}" stroke="{PALETTE["navy"][1]}" stroke-width="{STROKE}"'))
    face, edge = PALETTE["blue"]
    track = [(44, 236), (212, 236), (142, 96), (114, 96)]
    c.add(f'<polygon points="{points(track)}" fill="{face}" stroke="{edge}" stroke-width="{STROKE}" '
          'stroke-linejoin="round"/>')
    for left, right in ((100, 156), (72, 184)):
        c.add(f'<line x1="{fmt(left)}" y1="236" x2="{fmt(123 + (left - 100) * 0.12)}" y2="96" stroke="#FFFFFF" '
              f'stroke-width="3" opacity="0.5"/><line x1="{fmt(right)}" y1="236" '
              f'x2="{fmt(133 + (right - 156) * 0.12)}" y2="96" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>')
    block, block_edge = PALETTE["pink"]
    c.add(rounded_rect(96, 150, 64, 34, 10, f'fill="{block}" stroke="{block_edge}" stroke-width="{STROKE}"'))
    glow = c.radial([(0, "#FFF6B0", 0.95), (1, "#FFE066", 0)])
    c.add(f'<circle cx="128" cy="74" r="58" fill="{glow}"/>')
    note, note_edge = PALETTE["yellow"]
    c.add(f'<path d="M116,96 V42 L158,32 V84" fill="none" stroke="{note_edge}" stroke-width="14" '
          'stroke-linejoin="round" stroke-linecap="round"/>')
    c.add(f'<path d="M116,96 V42 L158,32 V84" fill="none" stroke="{note}" stroke-width="8" '
          'stroke-linejoin="round" stroke-linecap="round"/>')
    for cx, cy in ((106, 98), (148, 86)):
        c.add(f'<ellipse cx="{cx}" cy="{cy}" rx="14" ry="11" fill="{note}" stroke="{note_edge}" '
              f'stroke-width="{STROKE - 2}"/>')
    return c.sprite()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="the folder the icon files go into")
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    svg = os.path.join(arguments.out, "lumatrek.svg")
    with open(svg, "w", encoding="utf-8") as file:
        file.write(icon().svg())
    partial = os.path.join(arguments.out, "lumatrek.png.part")
    subprocess.run([arguments.rsvg, "--format", "png", "--width", str(SIZE), "--height", str(SIZE),
                    "--output", partial, svg], check=True)
    os.replace(partial, os.path.join(arguments.out, "lumatrek.png"))


if __name__ == "__main__":
    main()
