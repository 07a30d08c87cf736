"""The four track scenes. Each has three variants of background ("ENV"), floor and streaming decor ("Move")
that step up in light, colour and density as the run earns stars, plus the scene's particle groups
("Effect"): variant change, block hit and a spare group."""

import random
from dataclasses import dataclass

from . import colors
from .nodes import Materials, node, particles, shape

VARIANTS = 3
# The game scales each backdrop by the screen's aspect factor times ten; 10 is the 9:16 value.
BACKDROP_SCALE = 10.0
BACKDROP_Z = 150.0
# The decor stream: pieces re-enter ahead after passing behind the camera.
STREAM_NEAR = -50.0
STREAM_FAR = 100.0
TRACK_HALF_WIDTH = 2.8
TRACK_LENGTH = 220.0
TRACK_CENTRE_Z = 60.0
CROSS_STRIPES = 10


@dataclass(frozen=True)
class Mood:
    """How far a variant has stepped up: sky lift, glow of lights and accents, decor count."""
    lift: float
    glow: float
    decor: int
    lanes: int


MOODS = (Mood(0.0, 0.25, 10, 2), Mood(0.45, 0.55, 16, 4), Mood(0.9, 1.0, 24, 6))


@dataclass(frozen=True)
class Theme:
    decor: str
    # Sunny scenes brighten toward the accent; night scenes stay dark and let the neon glow.
    sunny: bool
    ambient: str


THEMES = {1: Theme("towers", False, "dust"), 2: Theme("crystals", False, "snow"),
          3: Theme("dunes", True, "sand"), 4: Theme("trees", True, "fireflies")}


class Look:
    """The colours and materials of one scene variant."""

    def __init__(self, scene_id, variant, palette, theme, materials: Materials):
        self.palette = palette
        self.mood = MOODS[variant]
        self.theme = theme
        self.materials = materials
        self.prefix = f"Materials/Scene{scene_id}/V{variant}"

    def material(self, name, colour, glow=0.0, **options):
        emission = colors.scaled(colour, glow) if glow > 0 else (0, 0, 0, 1)
        return self.materials.add(f"{self.prefix}/{name}", colour, emission, **options)

    def sky(self, height):
        """Horizon (0) to zenith (1): dark for night scenes, warming toward the accent for sunny ones."""
        p, lift = self.palette, self.mood.lift
        if self.theme.sunny:
            # A pale haze at the horizon hides the track's far end; the zenith deepens toward the mid tone.
            horizon = colors.mix(colors.mix(p.mid, p.accent, 0.2 * lift), p.highlight, 0.3 + 0.3 * lift)
            zenith = colors.mix(p.background, p.mid, 0.35 + 0.4 * lift)
        else:
            horizon = colors.mix(colors.mix(p.background, p.mid, 0.3 + 0.4 * lift), p.accent, 0.25 * lift)
            zenith = colors.scaled(p.background, 0.5 + 0.4 * lift)
        return colors.mix(horizon, zenith, height)

    def dim(self, colour, amount):
        """Scenery stays below the blocks: darker and closer to the background."""
        return colors.mix(colour, colors.scaled(self.palette.background, 0.6), amount)


def _shown_first(variant):
    """Only the first variant starts shown; the game switches them as stars come."""
    return None if variant == 0 else False


def _stream_positions(rng, count):
    """Local z values spread over the stream, jittered, so pieces never arrive together."""
    span = STREAM_FAR - STREAM_NEAR
    return [STREAM_NEAR + (index + rng.uniform(0.15, 0.85)) * span / count for index in range(count)]


# Decor families: each returns (piece children, half width) for one piece standing on y = 0.

def towers(rng, look: Look):
    p, glow = look.palette, look.mood.glow
    width, depth, height = rng.uniform(2.0, 4.5), rng.uniform(2.0, 4.5), rng.uniform(6.0, 22.0)
    shade = rng.randrange(3)
    body = look.material(f"Tower{shade}", look.dim(p.mid, 0.55 + 0.1 * shade), 0.05)
    window = look.material("Window", look.dim(colors.mix(p.accent, p.mid, 0.4), 0.45 - 0.25 * glow),
                           0.25 + 0.35 * glow)
    neon = look.material("Neon", p.accent, 0.6 + 0.6 * glow)
    parts = [shape("Body", "Cube", body, position=(0, height / 2, 0), scale=(width, height, depth))]
    lit_share = 0.2 + 0.6 * glow
    for floor in range(int(height / 1.6)):
        if rng.random() < lit_share:
            parts.append(shape(f"Window{floor}", "Cube", window, position=(0, 1.0 + floor * 1.6, 0),
                               scale=(width + 0.04, 0.22, depth + 0.04)))
    if glow > 0.5 and rng.random() < 0.5:
        parts.append(shape("Sign", "Cube", neon, position=(width / 2 + 0.05, height * 0.55, depth / 2),
                           scale=(0.16, height * 0.4, 0.16)))
    if height > 14:
        beacon = look.material("Beacon", p.highlight, 0.5 + 0.5 * glow, unlit=True)
        parts.append(shape("Mast", "Cylinder", body, position=(0, height + 1.5, 0), scale=(0.12, 3.0, 0.12)))
        parts.append(shape("Beacon", "Sphere", beacon, position=(0, height + 3.1, 0), scale=0.4))
    return parts, max(width, depth) / 2


def crystals(rng, look: Look):
    p, glow = look.palette, look.mood.glow
    rock = look.material("Rock", look.dim(p.mid, 0.7), 0.0)
    parts = [shape("Rock", "Sphere", rock, position=(0, 0, 0), scale=(3.2, 1.0, 3.2))]
    for index in range(rng.randint(2, 5)):
        shade = rng.randrange(3)
        # Paler and darker than the blocks, which may share the accent's hue.
        tint = colors.mix(p.mid, p.highlight, 0.2 + 0.15 * shade)
        shard = look.material(f"Crystal{shade}", colors.alpha(look.dim(tint, 0.55 - 0.2 * glow), 0.85),
                              0.1 + 0.3 * glow, transparent=True)
        size, height = rng.uniform(0.6, 1.4), rng.uniform(3.0, 9.0)
        parts.append(shape(f"Shard{index}", rng.choice(("Octahedron", "Prism")), shard,
                           position=(rng.uniform(-1.0, 1.0), height * 0.4, rng.uniform(-1.0, 1.0)),
                           rotation=(rng.uniform(-22, 22), rng.uniform(0, 360), rng.uniform(-22, 22)),
                           scale=(size, height, size)))
    return parts, 1.8


def dunes(rng, look: Look):
    p = look.palette
    parts = []
    half = 0.0
    for index in range(rng.randint(1, 2)):
        shade = rng.randrange(3)
        sand = look.material(f"Sand{shade}", look.dim(colors.mix(p.mid, p.accent, 0.1 * shade), 0.45), 0.0)
        width, height, depth = rng.uniform(8.0, 16.0), rng.uniform(1.5, 4.0), rng.uniform(6.0, 12.0)
        offset = index * rng.uniform(2.0, 5.0)
        parts.append(shape(f"Dune{index}", "Sphere", sand, position=(offset, 0, index * 3.0),
                           scale=(width, height * 2, depth)))
        half = max(half, width / 2 + offset)
    if rng.random() < 0.35:
        cactus = look.material("Cactus", look.dim(colors.mix(p.background, (0.25, 0.45, 0.2, 1), 0.5), 0.3))
        side = rng.choice((-1.0, 1.0))
        parts += [shape("Cactus", "Capsule", cactus, position=(0, 1.2, -depth / 2), scale=(1.0, 2.4, 1.0)),
                  shape("Arm", "Capsule", cactus, position=(side * 0.45, 1.5, -depth / 2),
                        rotation=(0, 0, side * -50), scale=(0.68, 1.0, 0.68))]
    return parts, half


def trees(rng, look: Look):
    p, glow = look.palette, look.mood.glow
    bark = look.material("Bark", look.dim(colors.mix(p.background, (0.35, 0.22, 0.12, 1), 0.6), 0.2))
    shade = rng.randrange(3)
    leaves = look.material(f"Leaves{shade}",
                           look.dim(colors.mix(p.mid, p.background, 0.2 * shade), 0.3 - 0.15 * glow))
    trunk = rng.uniform(1.2, 2.0)
    parts = [shape("Trunk", "Cylinder", bark, position=(0, trunk / 2, 0), scale=(0.35, trunk, 0.35))]
    if rng.random() < 0.6:
        size = rng.uniform(2.4, 3.6)
        for tier in range(3):
            scale = size * (1.0 - 0.22 * tier)
            parts.append(shape(f"Crown{tier}", "Cone", leaves,
                               position=(0, trunk + scale * 0.45 + tier * 1.0, 0),
                               scale=(scale, scale * 0.9, scale)))
    else:
        size = rng.uniform(2.2, 3.4)
        parts.append(shape("Crown", "Sphere", leaves, position=(0, trunk + size * 0.4, 0), scale=size))
    return parts, 1.8


DECOR = {"towers": towers, "crystals": crystals, "dunes": dunes, "trees": trees}

# Far silhouettes on the backdrop, in backdrop units (ten world units each).
def skyline(rng, look: Look, count):
    far = look.material("Far", look.dim(look.palette.mid, 0.75), 0.05)
    pieces = []
    for index in range(count):
        primitive, (width, height) = {
            "towers": ("Cube", (rng.uniform(0.4, 1.2), rng.uniform(0.5, 2.4))),
            "crystals": ("Prism", (rng.uniform(0.3, 0.7), rng.uniform(1.0, 3.0))),
            "dunes": ("Sphere", (rng.uniform(2.0, 4.0), rng.uniform(0.6, 1.4))),
            "trees": ("Cone", (rng.uniform(0.5, 1.0), rng.uniform(0.8, 1.8))),
        }[look.theme.decor]
        x = -10.0 + 20.0 * (index + rng.random()) / count
        pieces.append(shape(f"Far{index}", primitive, far, position=(x, height / 2 - 0.2, -0.2),
                            scale=(width, height, 0.1)))
    return pieces


def backdrop(rng, look: Look):
    bands = []
    for index in range(6):
        colour = look.sky((index + 0.5) / 6)
        material = look.material(f"Sky{index}", colour, unlit=True)
        # The top band reaches far up, for tall screens.
        height = 1.15 if index < 5 else 6.0
        bands.append(shape(f"Sky{index}", "Quad", material,
                           position=(0, 0.5 + index * 1.1 + (height - 1.15) / 2, 0), scale=(20, height, 1)))
    p, mood = look.palette, look.mood
    orb_colour = colors.mix(p.accent, p.highlight, 0.6 if look.theme.sunny else 0.3)
    orb = look.material("Orb", colors.mix(look.sky(0.5), orb_colour, 0.5 + 0.5 * mood.glow), unlit=True)
    orb_size = 1.2 + 0.8 * mood.lift
    parts = [*bands, shape("Orb", "Sphere", orb, position=(2.5, 2.2 + mood.lift, -0.1),
                           scale=(orb_size, orb_size, 0.05))]
    if not look.theme.sunny:
        star = look.material("Star", p.highlight, unlit=True)
        parts += [shape(f"Star{index}", "Sphere", star,
                        position=(rng.uniform(-10, 10), rng.uniform(3.0, 8.0), -0.05), scale=0.05)
                  for index in range(12 + 12 * int(mood.lift * 2))]
    parts += skyline(rng, look, 14 + int(8 * mood.lift))
    return node("Bg_002", position=(0, 0, BACKDROP_Z), scale=BACKDROP_SCALE, children=parts)


AMBIENT = {
    # (colour source, gravity, speed range)
    "dust": (lambda p: p.accent, 0.2, (0.1, 0.4)),
    "snow": (lambda p: p.highlight, -0.5, (0.1, 0.3)),
    "sand": (lambda p: colors.mix(p.mid, p.highlight, 0.5), -0.2, (0.5, 1.5)),
    "fireflies": (lambda p: colors.mix(p.accent, p.highlight, 0.5), 0.1, (0.1, 0.5)),
}


def ambient(look: Look):
    source, gravity, speed = AMBIENT[look.theme.ambient]
    colour = source(look.palette)
    return node("Ambient", position=(0, 4, 25), components=[particles(
        colors.alpha(colour, 0.35 + 0.4 * look.mood.glow), colors.alpha(colour, 0.0),
        rate=6 + 14 * look.mood.glow, lifetime=(1.5, 3.0), speed=speed, size=(0.04, 0.12), gravity=gravity,
        emitter="Box", box=(28, 6, 40), looping=True, play_on_awake=True, duration=2.0)])


def light(look: Look):
    """The key light of the variant: cool and dim at night, warm and strong in the sunny scenes."""
    p, lift = look.palette, look.mood.lift
    if look.theme.sunny:
        colour, intensity = colors.mix(p.highlight, p.accent, 0.2 + 0.2 * lift), 0.8 + 0.4 * lift
    else:
        colour, intensity = colors.mix(p.highlight, p.mid, 0.5 - 0.2 * lift), 0.45 + 0.35 * lift
    return node("Light", rotation=(50, -30, 0), components=[
        {"type": "Light", "kind": "Directional", "color": colors.hex_of(colour),
         "intensity": round(intensity, 4)}])


def environment(variant, rng, look: Look):
    p = look.palette
    ground = look.material("Ground", look.dim(colors.mix(p.background, p.mid, 0.15 * look.mood.lift), 0.3))
    return node(f"ENV_{variant}", active=_shown_first(variant), children=[
        shape("Ground", "Plane", ground, position=(0, -0.35, 40), scale=(300, 1, 220)),
        backdrop(rng, look),
        ambient(look),
        light(look),
    ])


def floor(variant, look: Look):
    p, mood = look.palette, look.mood
    track = look.material("Track", look.dim(colors.mix(p.background, p.mid, 0.3), 0.45), 0.03)
    edge = look.material("Edge", p.accent, 0.3 + 0.7 * mood.glow)
    lane = look.material("Lane", colors.alpha(look.dim(p.mid, 0.2), 0.6), 0.1 + 0.3 * mood.glow,
                         transparent=True)
    parts = [shape("Track", "Cube", track, position=(0, -0.1, TRACK_CENTRE_Z),
                   scale=(2 * TRACK_HALF_WIDTH, 0.2, TRACK_LENGTH))]
    for side, name in ((-1, "EdgeLeft"), (1, "EdgeRight")):
        parts.append(shape(name, "Cube", edge,
                           position=(side * (TRACK_HALF_WIDTH + 0.06), 0.04, TRACK_CENTRE_Z),
                           scale=(0.12, 0.12, TRACK_LENGTH)))
    # Lengthwise stripes look the same at every step, so they can stay with the character.
    for index in range(mood.lanes):
        x = -TRACK_HALF_WIDTH + 2 * TRACK_HALF_WIDTH * (index + 1) / (mood.lanes + 1)
        parts.append(shape(f"Lane{index}", "Cube", lane, position=(x, 0.005, TRACK_CENTRE_Z),
                           scale=(0.05, 0.01, TRACK_LENGTH)))
    return node(f"Floor_{variant}", active=_shown_first(variant), children=parts)


def stream(variant, rng, look: Look):
    """Cross stripes on the track and decor at its sides; the game moves each toward the camera."""
    p, mood = look.palette, look.mood
    stripe = look.material("Stripe", colors.alpha(colors.mix(p.accent, p.mid, 0.5), 0.5),
                           0.15 + 0.35 * mood.glow, transparent=True)
    pieces = []
    for index in range(CROSS_STRIPES):
        z = STREAM_NEAR + (index + 0.5) * (STREAM_FAR - STREAM_NEAR) / CROSS_STRIPES
        pieces.append(shape(f"Stripe{index}", "Cube", stripe, position=(0, 0.008, z),
                            scale=(2 * TRACK_HALF_WIDTH - 0.2, 0.012, 0.35)))
    build = DECOR[look.theme.decor]
    for index, z in enumerate(_stream_positions(rng, mood.decor)):
        parts, half = build(rng, look)
        side = -1.0 if index % 2 == 0 else 1.0
        x = side * (TRACK_HALF_WIDTH + 2.0 + half + rng.uniform(0.0, 8.0))
        turn = rng.choice((0, 90, 180, 270))
        pieces.append(node(f"Decor{index}", position=(x, 0, z), rotation=(0, turn, 0), children=parts))
    return node(f"Move_{variant}", active=_shown_first(variant), children=pieces)


def change_effect(variant, look: Look):
    """Confetti ahead of the character and fountains at the sides: the scene has stepped up."""
    p = look.palette
    colour = (p.accent, colors.mix(p.accent, p.highlight, 0.5), p.highlight)[variant]
    burst = node("Burst", position=(0, 1.5, 10), components=[particles(
        colour, colors.alpha(p.mid, 0.0), burst=50 + 30 * variant, lifetime=(0.6, 1.2), speed=(4, 9),
        size=(0.08, 0.2), gravity=-4, emitter="Box", box=(6, 1, 4), duration=0.3)])
    fountains = [node(f"Fountain{name}", position=(side * 5, 0, 10), components=[particles(
        colors.mix(colour, p.highlight, 0.3), colors.alpha(colour, 0.0), burst=30 + 20 * variant,
        lifetime=(0.6, 1.0), speed=(6, 10), size=(0.06, 0.14), gravity=-6, emitter="Cone", radius=0.4,
        angle=20, duration=0.3)]) for side, name in ((-1, "Left"), (1, "Right"))]
    return node(f"Change_{variant}", children=[burst, *fountains])


def hit_effect(variant, look: Look):
    """Sparks off both track edges at the character on every hit."""
    p = look.palette
    colour = colors.mix(p.accent, p.highlight, 0.25 * variant)
    sparks = []
    for side, name in ((-1, "Left"), (1, "Right")):
        sparks.append(node(f"Spark{name}", position=(side * (TRACK_HALF_WIDTH + 0.06), 0.1, 0.8),
                           components=[particles(colour, colors.alpha(p.accent, 0.0), burst=8 + 6 * variant,
                                                 lifetime=(0.15, 0.35), speed=(1.5, 4), size=(0.03, 0.08),
                                                 gravity=-6, radius=0.15, duration=0.2)]))
    return node(f"Hit_{variant}", children=sparks)


def spare_effect(variant, look: Look):
    return node(f"Spare_{variant}", children=[node("Glint", position=(0, 1, 4), components=[particles(
        look.palette.highlight, colors.alpha(look.palette.highlight, 0.0), burst=6, lifetime=(0.2, 0.4),
        duration=0.2)])])


def scene(scene_id, name, palette, materials: Materials):
    theme = THEMES[scene_id]
    groups = {"ENV": [], "Floor": [], "Move": [], "Change": [], "Hit": [], "Spare": []}
    for variant in range(VARIANTS):
        look = Look(scene_id, variant, palette, theme, materials)
        rng = random.Random(f"scene{scene_id}-variant{variant}")
        groups["ENV"].append(environment(variant, rng, look))
        groups["Floor"].append(floor(variant, look))
        groups["Move"].append(stream(variant, rng, look))
        groups["Change"].append(change_effect(variant, look))
        groups["Hit"].append(hit_effect(variant, look))
        groups["Spare"].append(spare_effect(variant, look))
    effects = node("Effect", children=[node("Change", children=groups["Change"]),
                                       node("Hit", children=groups["Hit"]),
                                       node("Spare", children=groups["Spare"])])
    return node(name, children=[node("ENV", children=groups["ENV"]), node("Floor", children=groups["Floor"]),
                                node("Move", children=groups["Move"]), effects])


def write_all(output, materials, palettes, scene_paths):
    for scene_id, path in sorted(scene_paths.items()):
        if scene_id not in THEMES:
            raise ValueError(f"the scene table names scene {scene_id}, which has no look")
        output.json(path, scene(scene_id, path.rsplit("/", 1)[-1], palettes[scene_id], materials))
