"""The run screen "Panel/GamePanel" and the skin tile "Panel/EquipItem" of its skin chooser.

While the run moves, everything sits in the top band (bar, score, hearts, rating word) so the track in the
middle and below stays in view; the ready face and the chooser use the lower part, and the pause face the
middle. The finger that steers goes down in the lower middle of the screen, where no button lies."""

from .. import colors, ui
from ..nodes import particles

GAME_ATLAS = "Game"
COMMON = "Common"
STAR_FULL = (GAME_ATLAS, "Start_Star_001a")
STAR_EMPTY = (GAME_ATLAS, "Start_Star_001b")
HEART_FULL = (GAME_ATLAS, "Start_Heart_001a")

BAR_WIDTH = 640
# Where the three stars sit along the bar: the progress each one is earned at.
STAR_PLACES = (0.33, 0.6, 1.0)
# The flying star's resting place, below the bar near the middle of the screen.
FLY_STAR_HOME = (0, -780)
HAND_START = (-150, -63)

# The skin chooser: tiles one pitch apart, the first centred half a tile in.
TILE_PITCH = 220
TILE_SIZE = 180
TILE_SLOTS = 8
TILE_ROW_HEIGHT = 260

INK = "#1E2140FF"
GOLD_INK = "#FFD54AFF"


def _sprite(name, sprite, anchor="center", size=(96, 96), position=(0, 0), *, colour="#FFFFFFFF",
            active=None, sliced=False, raycast=False, children=()):
    return ui.element(name, anchor, size, position, active=active, children=children,
                      components=[ui.image(colour, sprite, raycast=raycast, sliced=sliced)])


def _icon(name, icon, size=96, position=(0, 0), anchor="center"):
    return _sprite(name, (COMMON, icon), anchor, (size, size), position)


def _caption_button(name, sprite, caption, anchor, size, position, *, icon=None, caption_name="Text",
                    font=48, active=None):
    """A rounded button with an optional icon on its left and a caption filling the rest."""
    kids = []
    if icon is not None:
        kids.append(_icon("Icon", icon, 88, (70, 0), "left"))
    left = 130 if icon is not None else 0
    kids.append(ui.element(caption_name, "stretch", (-left - 20, 0), (left / 2, 0),
                           components=[ui.text(caption, font)]))
    entry = ui.element(name, anchor, size, position, active=active, children=kids,
                       components=[ui.image("#FFFFFFFF", (COMMON, sprite), raycast=True, sliced=True),
                                   ui.button()])
    return entry


def _top_band():
    """The running face: progress bar with its stars, the score, the hearts and the rating word."""
    star_images = [_sprite(f"Star{index}", STAR_EMPTY, "center", (96, 96), ((place - 0.5) * BAR_WIDTH, 0))
                   for index, place in enumerate(STAR_PLACES)]
    progress = ui.element("ProgressBG", "top", (BAR_WIDTH, 44), (0, -110), active=False, components=[
        ui.image("#FFFFFFFF", (COMMON, "Bar_Bg"), sliced=True)], children=[
        ui.element("ProgressBar", "stretch", (-12, -12), components=[
            ui.image("#FFD54AFF", (COMMON, "Bar_Fill"), filled="Horizontal", fill_amount=0.0)]),
        ui.element("Star", "stretch", children=star_images),
        _sprite("FlyStar", STAR_FULL, "center", (120, 120), FLY_STAR_HOME, active=False),
    ])
    hearts = ui.element("Blood", "top_right", (3 * 92, 92), (-40, -190), children=[
        _sprite(f"Heart{index}", HEART_FULL, "left", (84, 84), (index * 92 + 4, 0)) for index in range(3)])
    pause = ui.element("PauseBtn", "top_left", (120, 120), (40, -170), active=False, components=[
        ui.image("#FFFFFFFF", (COMMON, "Btn_Blue"), raycast=True, sliced=True), ui.button()],
        children=[_icon("Icon", "Icon_Pause", 96)])
    score = ui.element("ScoreText", "top", (520, 130), (0, -175), active=False,
                       components=[ui.text("0", 110, "#FFFFFFFF")])
    badge = _sprite("PerfectImage", (COMMON, "Glow"), "top", (520, 150), (0, -330), colour="#FFFFFFB0",
                    active=False)
    rating = ui.element("PerfectText", "top", (640, 100), (0, -350), active=False,
                        components=[ui.text("", 72, rich=True)], children=[
        ui.element("ComboText", "bottom", (640, 64), (0, -64), components=[ui.text("", 44, rich=True)])])
    burst = ui.element("UIEF_Bomb_001", "top", (10, 10), (0, -380), components=[particles(
        colors.parse("#FFE680"), colors.parse("#FF6EC700"), burst=24, lifetime=(0.2, 0.35), speed=(300, 700),
        size=(14, 30), radius=20, duration=0.2)])
    return [progress, hearts, pause, score, badge, rating, burst]


def _ready_face():
    """Before the tap: song name and level, gold, the tap area with the hand hint, the skin button."""
    start = ui.element("StartObj", "stretch", components=[ui.image("#FFFFFF00", raycast=True)])
    ready = ui.element("ReadyObj", "stretch", children=[
        ui.label("Hint", "点击屏幕开始，左右滑动控制方向", "center", (900, 80), (0, 60), font=48),
        _icon("Hand", "Icon_Hand", 128, HAND_START),
    ])
    song = _sprite("SongNameBG", (COMMON, "Panel_Bg"), "top", (780, 190), (0, -330), colour="#1E2140C0",
                   sliced=True, children=[
        ui.label("SongName", "", "top", (740, 90), (0, -20), font=64),
        ui.label("Level", "", "bottom", (740, 60), (0, 20), font=40, colour_value="#C8D0FFFF"),
    ])
    gold = ui.element("GoldBtn", "top_left", (320, 110), (40, -170), components=[
        ui.image("#1E2140C0", (COMMON, "Btn_Grey"), raycast=True, sliced=True), ui.button()], children=[
        _icon("Icon", "Icon_Gold", 88, (60, 0), "left"),
        ui.label("GoldText", "0", "stretch", (-130, 0), (55, 0), font=56, colour_value=GOLD_INK),
    ])
    equip = ui.element("EquipBtn", "bottom_left", (200, 200), (60, 260), components=[
        ui.image("#FFFFFFFF", (COMMON, "Btn_Blue"), raycast=True, sliced=True), ui.button()], children=[
        _icon("Icon", "Icon_Skin", 112, (0, 24)),
        ui.label("Text", "换装", "bottom", (200, 60), (0, 12), font=40),
    ])
    return [start, ready, song, gold, equip]


def _pause_face():
    mask = ui.element("Mask", "stretch", components=[ui.image("#000000A0", raycast=True)], children=[
        ui.label("Title", "游戏暂停", "center", (600, 110), (0, 320), font=80)])
    countdown = ui.element("PauseTimeText", "center", (400, 320), (0, 300), active=False,
                           components=[ui.text("3", 240, GOLD_INK)])
    carry_on = _caption_button("ContinueBtn", "Btn_Green", "继续游戏", "center", (560, 150), (0, -20),
                               icon="Icon_Play")
    leave = _caption_button("ExitBtn", "Btn_Pink", "退出", "center", (560, 150), (0, -210), icon="Icon_Home")
    return ui.element("PauseAnchor", "stretch", active=False, children=[mask, countdown, carry_on, leave])


def _chooser():
    """The skin list: a horizontal strip of tiles with the equip, buy and advert buttons beneath it."""
    content = ui.element("Content", "top_left", (0, TILE_ROW_HEIGHT), (0, -10), pivot=(0, 1))
    wearing = ui.element("Wearing", "bottom", (420, 120), (0, 60), active=False, children=[
        _icon("Icon", "Icon_Check", 96, (40, 0), "left"),
        ui.label("Text", "已装备", "stretch", (-150, 0), (60, 0), font=48),
    ])
    wear = _caption_button("WearBtn", "Btn_Green", "装备", "bottom", (420, 130), (0, 60), active=False)
    buy = _caption_button("WearGoldBtn", "Btn_Yellow", "0", "bottom", (420, 130), (0, 60), icon="Icon_Gold",
                          caption_name="GoldCostText", active=False)
    advert = _caption_button("WearADBtn", "Btn_Blue", "免费解锁", "bottom", (420, 130), (0, 60),
                             icon="Icon_Ad", active=False)
    back = ui.element("BackBtn", "bottom_left", (130, 130), (40, 60), components=[
        ui.image("#FFFFFFFF", (COMMON, "Btn_Grey"), raycast=True, sliced=True), ui.button()],
        children=[_icon("Icon", "Icon_Back", 96)])
    return ui.element("EquipList", "stretch_bottom", (0, 480), (0, 120), active=False, components=[
        ui.image("#1E2140B0", raycast=True), ui.clip(),
        ui.scroll_area("Content", "", horizontal=True, vertical=False)],
        children=[content, wearing, wear, buy, advert, back])


ITEMS = [
    ("StartObj", "GameAnchor/StartObj"),
    ("GameAnchor", "GameAnchor"),
    ("PauseAnchor", "PauseAnchor"),
    ("ReadyObj", "GameAnchor/ReadyObj"),
    ("ProgressBG", "GameAnchor/ProgressBG"),
    ("SongNameBG", "GameAnchor/SongNameBG"),
    ("Mask", "PauseAnchor/Mask"),
    ("EquipBtn", "GameAnchor/EquipBtn", "Button"),
    ("PauseBtn", "GameAnchor/PauseBtn", "Button"),
    ("ContinueBtn", "PauseAnchor/ContinueBtn", "Button"),
    ("ExitBtn", "PauseAnchor/ExitBtn", "Button"),
    ("GoldBtn", "GameAnchor/GoldBtn", "Button"),
    ("SongName", "GameAnchor/SongNameBG/SongName", "Text"),
    ("Level", "GameAnchor/SongNameBG/Level", "Text"),
    ("ScoreText", "GameAnchor/ScoreText", "Text"),
    ("ComboText", "GameAnchor/PerfectText/ComboText", "Text"),
    ("GoldText", "GameAnchor/GoldBtn/GoldText", "Text"),
    ("PerfectText", "GameAnchor/PerfectText", "Text"),
    ("PauseTimeText", "PauseAnchor/PauseTimeText", "Text"),
    ("ProgressBar", "GameAnchor/ProgressBG/ProgressBar", "Image"),
    ("BreakBG", "BreakBG", "CanvasGroup"),
    ("Star", "GameAnchor/ProgressBG/Star"),
    ("Hand", "GameAnchor/ReadyObj/Hand"),
    ("Blood", "GameAnchor/Blood"),
    ("PerfectImage", "GameAnchor/PerfectImage"),
    ("FlyStar", "GameAnchor/ProgressBG/FlyStar"),
    ("UIEF_Bomb_001", "GameAnchor/UIEF_Bomb_001", "ParticleSystem"),
    ("Wearing", "EquipList/Wearing"),
    ("BackBtn", "EquipList/BackBtn", "Button"),
    ("WearBtn", "EquipList/WearBtn", "Button"),
    ("WearADBtn", "EquipList/WearADBtn", "Button"),
    ("WearGoldBtn", "EquipList/WearGoldBtn", "Button"),
    ("GoldCostText", "EquipList/WearGoldBtn/GoldCostText", "Text"),
    ("EquipList", "EquipList"),
    ("Content", "EquipList/Content"),
]


def game_panel():
    flash = ui.element("BreakBG", "stretch", active=False,
                       components=[ui.image("#FF1E3C80"), ui.canvas_group(1.0, blocks=False)])
    game = ui.element("GameAnchor", "stretch", children=_ready_face() + _top_band())
    return ui.panel("GamePanel", ITEMS, [flash, game, _pause_face(), _chooser()])


def equip_item():
    """A square skin tile: its icon, a lock while it cannot be worn, a check when it is worn."""
    lock = ui.element("Lock", "stretch", components=[ui.image("#1E214099", (COMMON, "Mask_Round"), sliced=True)],
                      children=[_icon("Icon", "Icon_Lock", 72, (-10, 10), "bottom_right")])
    worn = _icon("EquipState", "Icon_Check", 64, (6, 6), "top_right")
    tile = ui.element("EquipItem", "left", (TILE_SIZE, TILE_SIZE), pivot=(0.5, 0.5), components=[
        ui.image("#FFFFFFFF", (COMMON, "Tile_Bg"), raycast=True, sliced=True), ui.button(),
        ui.container([("EquipItem", "", "Button"), ("Icon", "Icon", "Image"), ("Lock", "Lock"),
                      ("EquipState", "EquipState")])],
        children=[_sprite("Icon", None, "center", (140, 140)), lock, worn])
    return tile


def write_all(output):
    output.json("Panel/GamePanel", ui.check_container(game_panel()))
    output.json("Panel/EquipItem", ui.check_container(equip_item()))
