"""The configuration tables the templates follow: palettes by scene, and the template paths the game reads
from the scene and player tables."""

import csv
from pathlib import Path

from .colors import Palette, parse


def _rows(tables: Path, sheet):
    with open(tables / f"{sheet}.csv", newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


def _records(tables: Path, sheet):
    with open(tables / f"{sheet}.csv", newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))


def read_palettes(tables: Path):
    """Scene id -> palette, through the scene table's colour index."""
    palettes = {int(row[0]): Palette(*(parse(cell) for cell in row[1:5])) for row in _rows(tables, "color")[1:]
                if row}
    return {int(row["id"]): palettes[int(row["colorIndex"])] for row in _records(tables, "scene")}


def read_scene_paths(tables: Path):
    """Scene id -> template path."""
    return {int(row["id"]): row["templatePath"] for row in _records(tables, "scene")}


def read_player_paths(tables: Path):
    """Skin id -> template path."""
    return {int(row["id"]): row["templatePath"] for row in _records(tables, "player")}


def read_text_ids(tables: Path):
    """Chinese text -> its id in the language table."""
    return {row[1]: int(row[0]) for row in _rows(tables, "language")[1:] if row}
