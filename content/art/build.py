"""Builds the interface atlases: draws every sprite as SVG, packs each atlas on shelves, rasterises the
packed sheet with rsvg-convert into Atlas/<Name>.png and writes its index Atlas/<Name>.json (sprite
rectangles from the top-left corner, nine-slice borders as [left, bottom, right, top]). The same sources
give the same bytes."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlases  # noqa: E402

# Transparent pixels between sprites, so filtering never blends in a neighbour.
PADDING = 2
# Sheets grow in steps of this many pixels.
STEP = 64


def pack(sprites):
    """Places the sprites on shelves, tallest first: {name: (x, y)} and the sheet's size."""
    order = sorted(sprites, key=lambda s: (-s.height, -s.width, s.name))
    area = sum((s.width + PADDING) * (s.height + PADDING) for s in sprites)
    widest = max(s.width for s in sprites) + 2 * PADDING
    width = max(widest, int((area * 1.15) ** 0.5))
    width = -(-width // STEP) * STEP
    placed = {}
    x = y = PADDING
    shelf = 0
    for sprite in order:
        if x + sprite.width + PADDING > width:
            x = PADDING
            y += shelf + PADDING
            shelf = 0
        placed[sprite.name] = (x, y)
        x += sprite.width + PADDING
        shelf = max(shelf, sprite.height)
    height = y + shelf + PADDING
    return placed, width, height


def sheet_svg(sprites, placed, width, height):
    """One SVG holding every sprite at its place, each in a viewport of its own that clips it."""
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">']
    for sprite in sorted(sprites, key=lambda s: s.name):
        x, y = placed[sprite.name]
        parts.append(f'<svg x="{x}" y="{y}" width="{sprite.width}" height="{sprite.height}" '
                     f'viewBox="0 0 {sprite.width} {sprite.height}" overflow="hidden">'
                     f'<defs>{"".join(sprite.defs)}</defs>{sprite.body}</svg>')
    parts.append("</svg>\n")
    return "".join(parts)


def index(name, sprites, aliases, placed, width, height):
    by_name = {s.name: s for s in sprites}
    rects = {s.name: [*placed[s.name], s.width, s.height] for s in sprites}
    for alias, target in aliases.items():
        rects[alias] = rects[target]
    borders = {}
    for sprite_name in rects:
        sprite = by_name[aliases.get(sprite_name, sprite_name)]
        if sprite.border:
            borders[sprite_name] = list(sprite.border)
    description = {"texture": f"Atlas/{name}.png", "width": width, "height": height,
                   "sprites": dict(sorted(rects.items()))}
    if borders:
        description["borders"] = dict(sorted(borders.items()))
    return description


def check(name, sprites, aliases):
    seen = set()
    for sprite in sprites:
        if sprite.name in seen:
            raise ValueError(f"atlas {name}: the sprite {sprite.name} is drawn twice")
        seen.add(sprite.name)
        if sprite.border:
            left, bottom, right, top = sprite.border
            if left + right > sprite.width or bottom + top > sprite.height:
                raise ValueError(f"atlas {name}: the borders of {sprite.name} are larger than the sprite")
    for alias, target in aliases.items():
        if alias in seen or target not in seen:
            raise ValueError(f"atlas {name}: the alias {alias} must name a drawn sprite under a new name")


def rasterise(svg_text, png_path, rsvg):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "sheet.svg")
        with open(source, "w", encoding="utf-8") as file:
            file.write(svg_text)
        partial = png_path + ".part"
        subprocess.run([rsvg, "--format", "png", "--output", partial, source], check=True)
        os.replace(partial, png_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tables", required=True, help="the folder of the game's CSV tables")
    parser.add_argument("--out", required=True, help="the resources folder; atlases go into its Atlas/")
    parser.add_argument("--svg", help="also write each sprite as <folder>/<Atlas>/<Sprite>.svg")
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    arguments = parser.parse_args()

    target = os.path.join(arguments.out, "Atlas")
    os.makedirs(target, exist_ok=True)
    for name, (sprites, aliases) in atlases.all_atlases(arguments.tables).items():
        check(name, sprites, aliases)
        placed, width, height = pack(sprites)
        rasterise(sheet_svg(sprites, placed, width, height), os.path.join(target, f"{name}.png"),
                  arguments.rsvg)
        with open(os.path.join(target, f"{name}.json"), "w", encoding="utf-8") as file:
            json.dump(index(name, sprites, aliases, placed, width, height), file, indent=1, ensure_ascii=False)
            file.write("\n")
        if arguments.svg:
            folder = os.path.join(arguments.svg, name)
            os.makedirs(folder, exist_ok=True)
            for sprite in sprites:
                with open(os.path.join(folder, f"{sprite.name}.svg"), "w", encoding="utf-8") as file:
                    file.write(sprite.svg())


if __name__ == "__main__":
    main()
