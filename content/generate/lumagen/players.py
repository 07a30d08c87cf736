"""The character skins: each a silhouette of its own in its own colours, with three trails of rising
intensity ("001" to "003") in the skin's colour."""

import math
from dataclasses import dataclass

from . import colors
from .nodes import Materials, node, on_layer, particles, shape, trail


@dataclass(frozen=True)
class Skin:
    silhouette: str
    body: str
    accent: str
    trail: str
    trail_end: str
    glassy: bool = False


# By skin id of the player table.
SKINS = {
    1: Skin("ball", "#FFE8F6", "#FF6EC7", "#FF6EC7", "#FFC2E6"),
    2: Skin("capsule", "#FFB38A", "#FFE08A", "#FFB347", "#FFE08A"),
    3: Skin("ring", "#FF3DF2", "#3DF5FF", "#FF3DF2", "#3DF5FF"),
    4: Skin("dart", "#3DFFB5", "#E8FFF6", "#3DFFB5", "#B8FFE6"),
    5: Skin("cube", "#2A2340", "#8A5CFF", "#8A5CFF", "#4A2FA0"),
    6: Skin("prism", "#FFB000", "#FFF1C2", "#FFC233", "#FFE7A0"),
    7: Skin("stardust", "#C9A0FF", "#FFE27A", "#C9A0FF", "#FFE27A"),
    8: Skin("crystal", "#9FF3FF", "#FFFFFF", "#7FE9FF", "#E0FBFF", glassy=True),
    9: Skin("flame", "#FF8A00", "#FFE066", "#FFA200", "#FFE066"),
    10: Skin("gyro", "#5BFFB0", "#9D7BFF", "#5BFFB0", "#9D7BFF"),
}

# Trail "001" to "003": (seconds kept, width, whiteness mixed in, opacity, sparks per second).
TRAIL_LEVELS = ((0.25, 0.2, 0.0, 0.75, 0), (0.35, 0.3, 0.2, 0.9, 0), (0.5, 0.42, 0.35, 1.0, 24))


def ball(body, accent):
    return [shape("Ball", "Sphere", body, scale=0.62),
            shape("Band", "Torus", accent, rotation=(0, 0, 90), scale=(0.68, 0.14, 0.68))]


def capsule(body, accent):
    return [shape("Capsule", "Capsule", body, scale=(0.84, 0.72, 0.84)),
            shape("Visor", "Cube", accent, position=(0, 0.14, 0.19), scale=(0.3, 0.1, 0.06))]


def ring(body, accent):
    # Upright across the track, so the camera behind sees the whole hoop.
    return [shape("Ring", "Torus", body, rotation=(90, 0, 0), scale=0.72),
            shape("Core", "Sphere", accent, scale=0.22)]


def dart(body, accent):
    return [shape("Nose", "Cone", body, rotation=(90, 0, 0), scale=(0.4, 0.8, 0.4)),
            shape("Wings", "Cube", accent, position=(0, 0, -0.22), scale=(0.66, 0.04, 0.2)),
            shape("Fin", "Cube", accent, position=(0, 0.14, -0.24), scale=(0.04, 0.28, 0.18))]


def cube(body, accent):
    return [shape("Cube", "Cube", body, rotation=(35.26, 45, 0), scale=0.46),
            shape("Halo", "Torus", accent, scale=(0.86, 0.2, 0.86)),
            shape("Eye", "Sphere", accent, position=(0, 0.05, 0.28), scale=0.12)]


def prism(body, accent):
    return [shape("Prism", "Prism", body, scale=(0.5, 0.72, 0.5)),
            shape("Heart", "Sphere", accent, scale=0.2)]


def stardust(body, accent):
    points = []
    for index in range(5):
        angle = index * 72.0
        x, y = _circle(angle, 0.36)
        points.append(shape(f"Star{index}", "Octahedron", accent, position=(x, y, 0), rotation=(0, 0, angle),
                            scale=0.15))
    return [shape("Core", "Sphere", body, scale=0.32),
            shape("Orbit", "Torus", body, rotation=(90, 0, 0), scale=(0.72, 0.08, 0.72)), *points]


def crystal(body, accent):
    return [shape("Crystal", "Octahedron", body, scale=(0.42, 0.8, 0.42)),
            shape("Inner", "Octahedron", accent, scale=(0.2, 0.44, 0.2)),
            shape("ShardLeft", "Octahedron", body, position=(-0.24, -0.16, 0), rotation=(0, 0, 30),
                  scale=(0.14, 0.3, 0.14)),
            shape("ShardRight", "Octahedron", body, position=(0.24, -0.16, 0), rotation=(0, 0, -30),
                  scale=(0.14, 0.3, 0.14))]


def flame(body, accent):
    return [shape("Base", "Sphere", body, position=(0, -0.12, 0), scale=(0.46, 0.36, 0.46)),
            shape("Outer", "Cone", body, position=(0, 0.1, 0), scale=(0.44, 0.62, 0.44)),
            shape("Inner", "Cone", accent, position=(0, 0.02, 0.02), scale=(0.26, 0.44, 0.26))]


def gyro(body, accent):
    return [shape("RingA", "Torus", body, rotation=(0, 0, 90), scale=(0.72, 0.2, 0.72)),
            shape("RingB", "Torus", accent, rotation=(90, 0, 0), scale=(0.6, 0.2, 0.6)),
            shape("Core", "Sphere", body, scale=0.24)]


SILHOUETTES = {"ball": ball, "capsule": capsule, "ring": ring, "dart": dart, "cube": cube, "prism": prism,
               "stardust": stardust, "crystal": crystal, "flame": flame, "gyro": gyro}


def _circle(degrees, radius):
    radians = math.radians(degrees)
    return radius * math.sin(radians), radius * math.cos(radians)


def trails(skin):
    start = colors.parse(skin.trail)
    end = colors.parse(skin.trail_end)
    made = []
    for level, (seconds, width, whiteness, opacity, sparks) in enumerate(TRAIL_LEVELS, start=1):
        head = colors.alpha(colors.mix(start, (1, 1, 1, 1), whiteness), opacity)
        children = []
        if sparks:
            children.append(node("Sparks", components=[particles(
                colors.mix(head, (1, 1, 1, 1), 0.5), colors.alpha(end, 0.0), rate=sparks,
                lifetime=(0.2, 0.45), speed=(0.3, 1.2), size=(0.03, 0.08), radius=0.2, looping=True,
                play_on_awake=True, duration=1.0)]))
        made.append(node(f"{level:03d}", position=(0, -0.05, -0.12),
                         components=[trail(seconds, width, head, colors.alpha(end, 0.0))], children=children))
    return made


def player(skin_id, name, skin: Skin, materials: Materials):
    body_colour = colors.parse(skin.body)
    accent_colour = colors.parse(skin.accent)
    if skin.glassy:
        body_colour = colors.alpha(body_colour, 0.8)
    body = materials.add(f"Materials/Player{skin_id}Body", body_colour, colors.scaled(body_colour, 0.35),
                         transparent=skin.glassy)
    accent = materials.add(f"Materials/Player{skin_id}Accent", accent_colour,
                           colors.scaled(accent_colour, 0.8))
    look = node("Body", children=SILHOUETTES[skin.silhouette](body, accent))
    return on_layer(node(name, children=[look, *trails(skin)]), "Player")


def write_all(output, materials, player_paths):
    for skin_id, path in sorted(player_paths.items()):
        if skin_id not in SKINS:
            raise ValueError(f"the player table names skin {skin_id}, which has no look")
        output.json(path, player(skin_id, path.rsplit("/", 1)[-1], SKINS[skin_id], materials))
