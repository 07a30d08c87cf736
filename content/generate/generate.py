"""generate.py --tables DIR --out DIR: writes the run's templates, their materials, the pool
configuration and the panel templates into the resources folder. Seeded, so the same sources give the same bytes."""

import argparse
import sys
from pathlib import Path

from lumagen import blocks, effects, panels, players, pools, scenes
from lumagen.nodes import Materials, Output
from lumagen.tables import read_palettes, read_player_paths, read_scene_paths, read_text_ids


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tables", type=Path, required=True, help="the folder of the configuration tables")
    parser.add_argument("--out", type=Path, required=True, help="the resources folder to write into")
    arguments = parser.parse_args()

    palettes = read_palettes(arguments.tables)
    output = Output(arguments.out)
    materials = Materials()
    blocks.write_all(output, materials, palettes)
    players.write_all(output, materials, read_player_paths(arguments.tables))
    scenes.write_all(output, materials, palettes, read_scene_paths(arguments.tables))
    effects.write_all(output)
    pools.write_all(output)
    panels.write_all(output, read_text_ids(arguments.tables))
    output.materials(materials)
    output.write()
    return 0


if __name__ == "__main__":
    sys.exit(main())
