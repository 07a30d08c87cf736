"""The pooled track pieces: a block per scene, the obstacle, the dash diamond and the flying reward marker."""

from . import colors
from .nodes import Materials, node, on_layer, particles, shape, mesh, image, ui_rect

# Hue steps of the four block colours from the scene's accent: a short walk round the colour wheel, in the
# direction that stays farther from the obstacle's warning hue.
BLOCK_HUE_STEPS = (0.0, 45.0, 90.0, 135.0)

# Saturated, yet light enough that blue steps still stand out on dark scenery.
BLOCK_SATURATION = 0.72

# Slab proportions in the block's own units (the run scales blocks by 1.2): the top face is the root's
# plane, the body hangs just below it with rounded rims.
SLAB_WIDTH = 0.8
SLAB_HEIGHT = 0.24
SLAB_CENTRE = -0.125


def block_colours(palette):
    """The four colours a block steps through, brightest and most saturated of the scene."""
    base = colors.vivid(palette.accent, saturation=BLOCK_SATURATION, value=1.0)

    def walk(sign):
        turned = (colors.rotate_hue(base, sign * step) for step in BLOCK_HUE_STEPS)
        return [colors.away_from_warning(colors.vivid(colour, BLOCK_SATURATION, 1.0)) for colour in turned]

    def nearest_warning(walked):
        return min(colors.hue_gap(colour, colors.WARNING) for colour in walked)

    return max(walk(1.0), walk(-1.0), key=nearest_warning)


def block(scene_id, palette, materials: Materials):
    colour1, colour2, colour3, colour4 = block_colours(palette)
    material = materials.add(
        f"Materials/Block{scene_id}", colour1, colors.scaled(colour1, 0.45), floats={"_Index": 0},
        palette={"_Color1": colour1, "_Color2": colour2, "_Color3": colour3, "_Color4": colour4})
    half = SLAB_WIDTH / 2.0
    rim = SLAB_HEIGHT
    rims = [
        shape("RimLeft", "Cylinder", material, position=(-half, SLAB_CENTRE, 0), rotation=(90, 0, 0),
              scale=(rim, SLAB_WIDTH, rim)),
        shape("RimRight", "Cylinder", material, position=(half, SLAB_CENTRE, 0), rotation=(90, 0, 0),
              scale=(rim, SLAB_WIDTH, rim)),
        shape("RimFront", "Cylinder", material, position=(0, SLAB_CENTRE, half), rotation=(0, 0, 90),
              scale=(rim, SLAB_WIDTH, rim)),
        shape("RimBack", "Cylinder", material, position=(0, SLAB_CENTRE, -half), rotation=(0, 0, 90),
              scale=(rim, SLAB_WIDTH, rim)),
    ]
    corners = [shape(f"Corner{index}", "Sphere", material, position=(x, SLAB_CENTRE, z), scale=rim)
               for index, (x, z) in enumerate(((-half, -half), (half, -half), (-half, half), (half, half)))]
    body = shape("Slab", "Cube", material, position=(0, SLAB_CENTRE, 0), scale=(SLAB_WIDTH, rim, SLAB_WIDTH))
    root = node(f"Block{scene_id}", components=[mesh("Plane", material)], children=[body, *rims, *corners])
    return on_layer(root, "Block")


def obstacle(materials: Materials):
    core = materials.add("Materials/Obstacle", colors.WARNING, colors.scaled(colors.WARNING, 0.8))
    glow = materials.add("Materials/ObstacleGlow", colors.alpha(colors.WARNING, 0.55),
                         colors.scaled(colors.WARNING, 1.0), unlit=True, transparent=True)
    dark = materials.add("Materials/ObstacleSpike", (0.22, 0.06, 0.03, 1),
                         colors.scaled(colors.WARNING, 0.25))
    # Spikes out along the six axes: (position, rotation that turns the cone's +y tip that way).
    axes = [((0, 1, 0), (0, 0, 0)), ((0, -1, 0), (180, 0, 0)), ((1, 0, 0), (0, 0, -90)),
            ((-1, 0, 0), (0, 0, 90)), ((0, 0, 1), (90, 0, 0)), ((0, 0, -1), (-90, 0, 0))]
    spikes = [shape(f"Spike{index}", "Cone", dark, position=tuple(0.34 * a for a in axis), rotation=turn,
                    scale=(0.16, 0.3, 0.16)) for index, (axis, turn) in enumerate(axes)]
    embers = node("Embers", components=[particles(
        colors.WARNING, colors.alpha((1.0, 0.7, 0.2, 1), 0.0), rate=10, lifetime=(0.4, 0.8),
        speed=(0.3, 0.8), size=(0.04, 0.1), gravity=1.5, radius=0.35, looping=True, play_on_awake=True,
        duration=1.0)])
    root = node("Obstacle", children=[
        shape("Core", "Sphere", core, scale=0.5),
        *spikes,
        shape("Halo", "Torus", glow, scale=(0.95, 0.25, 0.95)),
        embers,
    ])
    return on_layer(root, "Block")


def diamond(materials: Materials):
    ice = (0.78, 0.98, 1.0, 1.0)
    gem = materials.add("Materials/Diamond", ice, (0.3, 0.85, 1.0, 1))
    core = materials.add("Materials/DiamondCore", (1, 1, 1, 1), (1, 1, 1, 1), unlit=True)
    sparkle = node("Sparkle", components=[particles(
        (1, 1, 1, 1), colors.alpha(ice, 0.0), rate=10, lifetime=(0.25, 0.5), speed=(0.2, 0.6),
        size=(0.03, 0.08), radius=0.35, looping=True, play_on_awake=True, duration=1.0)])
    root = node("Diamond", children=[
        shape("Gem", "Octahedron", gem, scale=(0.5, 0.75, 0.5)),
        shape("Core", "Octahedron", core, scale=(0.22, 0.34, 0.22)),
        sparkle,
    ])
    return on_layer(root, "Block")


def ui_diamond():
    """Two squares turned 45 degrees read as a cut gem, with no sprite to go missing."""
    facet = node("Facet", rect=ui_rect(30, 30, (-7, 7)), components=[image((0.95, 1.0, 1.0, 1))])
    rim = node("Rim", rect=ui_rect(64, 64), components=[image((0.16, 0.62, 0.85, 1))])
    body = node("Body", rect=ui_rect(54, 54), components=[image((0.5, 0.93, 1.0, 1))], children=[facet])
    root = node("UIDiamond", rotation=(0, 0, 45), rect=ui_rect(64, 64), children=[rim, body])
    return on_layer(root, "UI")


def write_all(output, materials, palettes):
    for scene_id, palette in sorted(palettes.items()):
        output.json(f"Blocks/Block{scene_id}", block(scene_id, palette, materials))
    output.json("Blocks/Obstacle", obstacle(materials))
    output.json("Blocks/Diamond", diamond(materials))
    output.json("Blocks/UIDiamond", ui_diamond())
