"""Builders for template objects and their components, the material list, and the writer that puts every
file into the resources folder, the same bytes on every run."""

import json
import math
from pathlib import Path

from . import colors

# Lists the files of the previous run, so a template that is no longer made does not linger.
MANIFEST = ".generated"


def _number(value):
    return round(float(value), 4) + 0.0


def _vector(values):
    return [_number(v) for v in values]


def node(name, *, position=None, rotation=None, scale=None, layer=None, active=None, rect=None,
         components=(), children=()):
    entry = {"name": name}
    if layer is not None:
        entry["layer"] = layer
    if active is not None:
        entry["active"] = active
    if position is not None:
        entry["position"] = _vector(position)
    if rotation is not None:
        entry["rotation"] = _vector(rotation)
    if scale is not None:
        entry["scale"] = _number(scale) if isinstance(scale, (int, float)) else _vector(scale)
    if rect is not None:
        entry["rect"] = rect
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def on_layer(entry, layer):
    """The object and all its descendants on one layer."""
    entry["layer"] = layer
    for child in entry.get("children", []):
        on_layer(child, layer)
    return entry


def mesh(shape, material):
    return {"type": "MeshRenderer", "mesh": shape, "material": material}


def shape(name, primitive, material, *, position=(0, 0, 0), rotation=None, scale=1.0, children=()):
    """An object that is one primitive mesh."""
    return node(name, position=position, rotation=rotation, scale=scale,
                components=[mesh(primitive, material)], children=children)


def particles(start, end, *, burst=0, rate=0.0, lifetime=(0.2, 0.4), speed=(1.0, 3.0), size=(0.05, 0.15),
              gravity=0.0, emitter="Sphere", radius=0.2, angle=25.0, box=(1.0, 1.0, 1.0), duration=0.5,
              looping=False, play_on_awake=False):
    """Sphere throws outwards from a ball of `radius`; Cone and Box throw along the object's up axis, from a
    disc of `radius` within `angle` degrees, or from inside a box of size `box`."""
    # Room for the burst and for what the rate keeps alive at once.
    most = burst + math.ceil(rate * lifetime[1])
    system = {
        "type": "ParticleSystem",
        "playOnAwake": play_on_awake,
        "looping": looping,
        "duration": _number(duration),
        "rate": _number(rate),
        "burst": burst,
        "lifetime": _vector(lifetime),
        "speed": _vector(speed),
        "size": _vector(size),
        "gravity": _number(gravity),
        "startColor": colors.hex_of(start),
        "endColor": colors.hex_of(end),
        "shape": emitter,
        "maxParticles": max(8, most),
    }
    if emitter == "Box":
        system["box"] = _vector(box)
    else:
        system["radius"] = _number(radius)
    if emitter == "Cone":
        system["angle"] = _number(angle)
    return system


def trail(time, width, start, end, min_distance=0.08):
    return {
        "type": "LineTrail",
        "time": _number(time),
        "width": _number(width),
        "color": colors.hex_of(start),
        "endColor": colors.hex_of(end),
        "minDistance": _number(min_distance),
    }


def image(colour):
    """A plain coloured user-interface rectangle that lets touches through."""
    return {"type": "Image", "color": colors.hex_of(colour), "raycastTarget": False}


def ui_rect(width, height, position=(0, 0)):
    return {"anchorsMin": [0.5, 0.5], "anchorsMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "anchoredPosition": _vector(position), "sizeOffset": _vector((width, height))}


class Materials:
    """Materials by resource path; templates name them, the writer stores each once."""

    def __init__(self):
        self.entries = {}

    def add(self, path, colour, emission=(0, 0, 0, 1), *, unlit=False, transparent=False, floats=None,
            palette=None):
        entry = {"color": colors.hex_of(colour), "emission": colors.hex_of(emission)}
        if floats:
            entry["floats"] = {key: _number(value) for key, value in floats.items()}
        if palette:
            entry["colors"] = {key: colors.hex_of(value) for key, value in palette.items()}
        entry["unlit"] = unlit
        entry["transparent"] = transparent
        if self.entries.get(path, entry) != entry:
            raise ValueError(f"two different materials named {path}")
        self.entries[path] = entry
        return path


class Output:
    """The files of one run, written together; what the previous run made and this one did not is removed."""

    def __init__(self, root: Path):
        self.root = root
        self.files = {}

    def json(self, path, value):
        name = path + ".json"
        if name in self.files:
            raise ValueError(f"{name} is made twice")
        self.files[name] = json.dumps(value, indent=2, ensure_ascii=False) + "\n"

    def materials(self, materials: Materials):
        for path, entry in materials.entries.items():
            self.json(path, entry)

    def write(self):
        manifest = self.root / MANIFEST
        previous = manifest.read_text(encoding="utf-8").split("\n") if manifest.exists() else []
        for stale in sorted(set(filter(None, previous)) - set(self.files)):
            (self.root / stale).unlink(missing_ok=True)
        for name in sorted(self.files):
            target = self.root / name
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(self.files[name], encoding="utf-8")
        manifest.write_text("".join(name + "\n" for name in sorted(self.files)), encoding="utf-8")
