"""The pooled particle effects, one template per effect kind of the pool configuration. The game stops and
clears an effect after 0.2 to 0.3 s, so every burst does its work within that time."""

from . import colors
from .nodes import node, particles

WHITE = (1.0, 1.0, 1.0, 1.0)
GOLD = colors.parse("#FFD54A")

# Effect kind value -> name; the names are the template names under Effects/.
EFFECT_KINDS = {1: "BlockEffect1a", 2: "BlockEffect1b", 3: "BlockEffect1c", 5: "RoadLightEffect",
                6: "TransferEffect", 7: "CelebrateEffect", 8: "StarEffect", 9: "ObstacleBomb",
                20: "CoinEffect", 21: "BlockBomb1", 22: "BlockBomb2", 23: "BlockBomb3"}

# Hit sets by block colour step 0, 1, 2: each brighter and bigger than the last. The bursts are near white
# with a tint, so they read on every scene's block colours.
STEP_TINTS = (colors.parse("#FFD6EE"), colors.parse("#C8F7FF"), colors.parse("#FFF0B0"))


def burst(name, start, end, count, *, lifetime=(0.15, 0.3), speed=(2, 5), size=(0.05, 0.14), gravity=0.0,
          emitter="Sphere", radius=0.2, angle=25.0, box=(1, 1, 1)):
    return node(name, components=[particles(
        start, end, burst=count, lifetime=lifetime, speed=speed, size=size, gravity=gravity, emitter=emitter,
        radius=radius, angle=angle, box=box, duration=0.2)])


def block_effect(step):
    """Sparkles thrown out around the block."""
    tint = STEP_TINTS[step]
    parts = [burst("Sparks", colors.mix(tint, WHITE, 0.4), colors.alpha(tint, 0.0), 16 + 10 * step,
                   speed=(3 + step, 6 + 2 * step), size=(0.04, 0.1 + 0.03 * step), radius=0.3)]
    if step >= 1:
        parts.append(burst("Halo", tint, colors.alpha(tint, 0.0), 20 + 10 * step, lifetime=(0.12, 0.22),
                           speed=(5, 7), size=(0.06, 0.1), emitter="Cone", radius=0.05, angle=85))
    if step >= 2:
        parts.append(burst("Rise", WHITE, colors.alpha(GOLD, 0.0), 14, speed=(2, 4), gravity=8, radius=0.4))
    return parts


def block_bomb(step):
    """The block breaking: a white flash and its shards."""
    tint = STEP_TINTS[step]
    return [burst("Flash", WHITE, colors.alpha(tint, 0.0), 2 + step, lifetime=(0.12, 0.18), speed=(0, 0.2),
                  size=(0.9 + 0.3 * step, 1.3 + 0.3 * step), radius=0.05),
            burst("Shards", tint, colors.alpha(tint, 0.0), 12 + 8 * step, speed=(4, 8 + 2 * step),
                  size=(0.08, 0.16), gravity=-12, emitter="Box", box=(0.9, 0.3, 0.9))]


def road_light():
    cyan = colors.parse("#7FF6FF")
    return [burst("Streak", colors.mix(cyan, WHITE, 0.4), colors.alpha(cyan, 0.0), 40, speed=(0.5, 1.5),
                  size=(0.05, 0.12), gravity=3, emitter="Box", box=(5, 0.1, 6))]


def transfer():
    violet = colors.parse("#B48CFF")
    return [burst("Column", colors.mix(violet, WHITE, 0.3), colors.alpha(violet, 0.0), 36, speed=(3, 6),
                  size=(0.05, 0.12), gravity=6, emitter="Cone", radius=0.5, angle=10),
            burst("Flash", WHITE, colors.alpha(violet, 0.0), 2, speed=(0, 0.1), size=(1.0, 1.4), radius=0.05)]


def celebrate():
    confetti = ("#FF6EC7", "#00E5FF", "#FFD166", "#7CFF8A")
    return [burst(f"Confetti{index}", colors.parse(colour), colors.alpha(colors.parse(colour), 0.0), 30,
                  lifetime=(0.2, 0.3), speed=(4, 9), size=(0.08, 0.16), gravity=-8, emitter="Cone",
                  radius=0.6, angle=35)
            for index, colour in enumerate(confetti)]


def star():
    return [burst("Glints", colors.mix(GOLD, WHITE, 0.5), colors.alpha(GOLD, 0.0), 20, speed=(2, 5),
                  size=(0.06, 0.14), radius=0.2),
            burst("Flash", WHITE, colors.alpha(GOLD, 0.0), 1, speed=(0, 0.1), size=(1.0, 1.2), radius=0.02)]


def obstacle_bomb():
    """The warning colour exploding, with dark smoke rising."""
    return [burst("Flash", colors.parse("#FFD2A0"), colors.alpha(colors.WARNING, 0.0), 2, speed=(0, 0.2),
                  size=(1.2, 1.6), radius=0.05),
            burst("Fire", colors.WARNING, colors.alpha(colors.parse("#FF0000"), 0.0), 30, speed=(3, 7),
                  size=(0.1, 0.22), gravity=-6, radius=0.3),
            burst("Smoke", colors.parse("#403028C0"), colors.parse("#40302800"), 10, lifetime=(0.2, 0.3),
                  speed=(0.5, 1.5), size=(0.3, 0.5), gravity=2, radius=0.3)]


def coin():
    return [burst("Glints", colors.mix(GOLD, WHITE, 0.4), colors.alpha(GOLD, 0.0), 18, speed=(2, 4),
                  size=(0.05, 0.12), gravity=4, radius=0.2),
            burst("Halo", GOLD, colors.alpha(GOLD, 0.0), 16, lifetime=(0.12, 0.2), speed=(4, 5),
                  size=(0.05, 0.08), emitter="Cone", radius=0.05, angle=85)]


BUILDERS = {
    "BlockEffect1a": lambda: block_effect(0), "BlockEffect1b": lambda: block_effect(1),
    "BlockEffect1c": lambda: block_effect(2), "BlockBomb1": lambda: block_bomb(0),
    "BlockBomb2": lambda: block_bomb(1), "BlockBomb3": lambda: block_bomb(2),
    "RoadLightEffect": road_light, "TransferEffect": transfer, "CelebrateEffect": celebrate,
    "StarEffect": star, "ObstacleBomb": obstacle_bomb, "CoinEffect": coin,
}


def write_all(output):
    for name in EFFECT_KINDS.values():
        output.json(f"Effects/{name}", node(name, children=BUILDERS[name]()))
