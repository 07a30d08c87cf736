"""The pool configuration: which template each object pool and each effect pool instantiates."""

from .effects import EFFECT_KINDS

# Object pool kind -> template. The four block kinds follow scenes 1 to 4.
OBJECT_POOLS = {1: "Blocks/Block1", 3: "Blocks/Diamond", 4: "Blocks/UIDiamond", 5: "Blocks/Block2",
                6: "Blocks/Block3", 7: "Blocks/Block4", 8: "Blocks/Obstacle"}


def pool_config():
    return {
        "configArr": [{"poolType": kind, "path": path} for kind, path in sorted(OBJECT_POOLS.items())],
        "effectArr": [{"effectType": kind, "path": f"Effects/{name}"}
                      for kind, name in sorted(EFFECT_KINDS.items())],
    }


def write_all(output):
    output.json("Configs/PoolConfig", pool_config())
