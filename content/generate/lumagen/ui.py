"""Builders for user-interface templates (panels and their rows), laid out at the 1080 x 1920 reference.

A rect is placed by anchors (fractions of the parent), a pivot, an offset from the anchors and a size added
to the anchors' span; `anchor` names the usual presets so that layouts stretch or stick to an edge and
still fit 1080 x 2400 and 1200 x 1600 screens. Every builder returns a plain dict for nodes.node."""

from . import colors
from .nodes import node

REFERENCE = (1080, 1920)
# Nothing that matters sits closer than this to the top or bottom edge.
SAFE_MARGIN = 60

# name -> (anchorsMin, anchorsMax, pivot)
_PRESETS = {
    "center": ((0.5, 0.5), (0.5, 0.5), (0.5, 0.5)),
    "top": ((0.5, 1), (0.5, 1), (0.5, 1)),
    "bottom": ((0.5, 0), (0.5, 0), (0.5, 0)),
    "left": ((0, 0.5), (0, 0.5), (0, 0.5)),
    "right": ((1, 0.5), (1, 0.5), (1, 0.5)),
    "top_left": ((0, 1), (0, 1), (0, 1)),
    "top_right": ((1, 1), (1, 1), (1, 1)),
    "bottom_left": ((0, 0), (0, 0), (0, 0)),
    "bottom_right": ((1, 0), (1, 0), (1, 0)),
    "stretch": ((0, 0), (1, 1), (0.5, 0.5)),
    "stretch_top": ((0, 1), (1, 1), (0.5, 1)),
    "stretch_bottom": ((0, 0), (1, 0), (0.5, 0)),
    "stretch_left": ((0, 0), (0, 1), (0, 0.5)),
    "stretch_right": ((1, 0), (1, 1), (1, 0.5)),
    "stretch_middle": ((0, 0.5), (1, 0.5), (0.5, 0.5)),
}


def _num(value):
    return round(float(value), 4) + 0.0


def rect(anchor="center", size=(0, 0), position=(0, 0), pivot=None):
    """`size` is the rect's size for a point anchor, or what is added to the anchors' span when they stretch
    (0 fills the span, -40 leaves 20 on each side)."""
    anchors_min, anchors_max, default_pivot = _PRESETS[anchor]
    return {"anchorsMin": [_num(v) for v in anchors_min], "anchorsMax": [_num(v) for v in anchors_max],
            "pivot": [_num(v) for v in (pivot or default_pivot)],
            "anchoredPosition": [_num(v) for v in position], "sizeOffset": [_num(v) for v in size]}


def colour(value):
    """A "#RRGGBB[AA]" text or an (r, g, b, a) tuple, as the template's colour text."""
    return colors.hex_of(colors.parse(value) if isinstance(value, str) else value)


def image(colour_value="#FFFFFFFF", sprite=None, *, raycast=False, filled=None, fill_amount=1.0,
          fill_origin=0, sliced=None):
    """A plain or sprite image. `sprite` is (atlas, name); `filled` is "Horizontal" or "Vertical" for a bar;
    `sliced` is True for a nine-slice sprite (the atlas holds its borders). Only raycast images take touches."""
    entry = {"type": "Image", "color": colour(colour_value), "raycastTarget": raycast}
    if sprite is not None:
        entry["sprite"] = {"atlas": sprite[0], "name": sprite[1]}
    if sliced:
        entry["imageType"] = "Sliced"
    if filled is not None:
        entry["imageType"] = "Filled"
        entry["fillMethod"] = filled
        entry["fillOrigin"] = fill_origin
        entry["fillAmount"] = _num(fill_amount)
    return entry


ALIGNMENTS = ("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight")
# The middle row is also accepted by its long names.
_ALIGNMENT_ALIASES = {"MiddleLeft": "Left", "MiddleCenter": "Center", "MiddleRight": "Right",
                      "TopCenter": "Top", "BottomCenter": "Bottom"}


def text(value, size=44, colour_value="#FFFFFFFF", alignment="Center", *, rich=False):
    alignment = _ALIGNMENT_ALIASES.get(alignment, alignment)
    if alignment not in ALIGNMENTS:
        raise ValueError(f"{value!r}: {alignment} is not a text alignment ({', '.join(ALIGNMENTS)})")
    return {"type": "Text", "text": value, "fontSize": size, "color": colour(colour_value),
            "alignment": alignment, "richText": rich, "raycastTarget": False}


def button(interactable=True):
    return {"type": "Button", "interactable": interactable}


def canvas_group(alpha=1.0, blocks=True):
    return {"type": "CanvasGroup", "alpha": _num(alpha), "blocksRaycasts": blocks}


def clip():
    return {"type": "RectClip"}


def slider(minimum=0.0, maximum=1.0, value=0.0, whole=False):
    return {"type": "Slider", "minValue": _num(minimum), "maxValue": _num(maximum), "value": _num(value),
            "wholeNumbers": whole, "interactable": True}


def scroll_area(content, viewport, *, horizontal=False, vertical=True):
    return {"type": "ScrollArea", "content": content, "viewport": viewport, "horizontal": horizontal,
            "vertical": vertical, "elastic": True, "inertia": True}


def element(name, anchor="center", size=(0, 0), position=(0, 0), *, pivot=None, components=(), children=(),
            active=None):
    """A user-interface object: a rect and its components."""
    return node(name, rect=rect(anchor, size, position, pivot), components=components, children=children,
                active=active)


def label(name, value, anchor="center", size=(400, 80), position=(0, 0), *, font=44,
          colour_value="#FFFFFFFF", alignment="Center", rich=False, children=()):
    return element(name, anchor, size, position,
                   components=[text(value, font, colour_value, alignment, rich=rich)], children=children)


def sprite_button(name, sprite, anchor="center", size=(200, 120), position=(0, 0), *, colour_value="#FFFFFFFF",
                  sliced=False, caption=None, font=44, caption_colour="#FFFFFFFF", children=()):
    """A touchable sprite with an optional centred caption (its Text child is named "Text")."""
    kids = list(children)
    if caption is not None:
        kids.insert(0, label("Text", caption, "stretch", (0, 0), font=font, colour_value=caption_colour))
    return element(name, anchor, size, position,
                   components=[image(colour_value, sprite, raycast=True, sliced=sliced), button()],
                   children=kids)


def container(items):
    """The panel's named children: (name, path[, component]) with paths below the panel root."""
    entries = []
    for item in items:
        entry = {"name": item[0], "path": item[1]}
        if len(item) > 2 and item[2]:
            entry["component"] = item[2]
        entries.append(entry)
    return {"type": "PanelContainer", "items": entries}


def panel(name, items, children):
    """A panel root that fills its UI layer, with its container."""
    return element(name, "stretch", components=[container(items)], children=children)


def find(entry, path):
    """The node at `path` ("A/B") below `entry`; raises if it is missing, so a container never names a child
    the template lacks."""
    current = entry
    for part in filter(None, path.split("/")):
        matches = [child for child in current.get("children", []) if child["name"] == part]
        if len(matches) != 1:
            raise ValueError(f"{entry['name']}: {path} names {len(matches)} objects")
        current = matches[0]
    return current


def check_container(entry):
    """Every container item resolves in the template, with the component it names."""
    for component in entry.get("components", []):
        if component.get("type") != "PanelContainer":
            continue
        for item in component["items"]:
            target = find(entry, item["path"])
            wanted = item.get("component")
            if wanted and wanted not in [c["type"] for c in target.get("components", [])]:
                raise ValueError(f"{entry['name']}: {item['path']} has no {wanted}")
    return entry


def text_field(text_path="Text", placeholder_path=None, *, max_length=1024, shown=0):
    """A one-line field typed into; its value shows in the Text at `text_path` below it, and the object at
    `placeholder_path` shows while it is empty and not focused. `shown` characters at most (0: all)."""
    entry = {"type": "TextField", "text": text_path, "maxLength": max_length, "shownCharacters": shown,
             "interactable": True}
    if placeholder_path:
        entry["placeholder"] = placeholder_path
    return entry
