"""The song list (home screen) and its row. The list lies between the menu bars (the top bar and the home and
shop tabs along the bottom), which another panel draws on the layer above; the disc button sits beside the
song tabs, and under them a strip adds the player's own MP3 (a button, the path field, the add's progress).
Rows stretch across the list, so the same row serves narrower lists elsewhere."""

from .. import ui
from ..nodes import node

INK = "#2E3550FF"
SOFT_INK = "#7A8099FF"
WHITE = "#FFFFFFFF"
CLEAR = "#FFFFFF00"
BACKDROP = "#EEF2FAFF"
HIGHLIGHT = "#FFC935FF"

# Room left at the top and bottom for the menu bars (safe margins included).
TOP_BAR = 220
BOTTOM_BAR = 280
TAB_HEIGHT = 130
DISC = 150
MARGIN = 20
# Row pitch of the lists; a row card leaves a small gap to the next.
ROW_PITCH = 200
ROW_HEIGHT = 184
# The strip for adding the player's own MP3, between the tabs and the list.
ADD_HEIGHT = 120
ADD_TOP = TOP_BAR + TAB_HEIGHT + MARGIN
# Ten rows, one item of slack: what a list spans before it scrolls.
LIST_LENGTH = 11 * ROW_PITCH

TABS = [("AllBtn", "全部"), ("CollectBtn", "收藏"), ("EasyBtn", "简单"), ("NormalBtn", "一般"),
        ("HardBtn", "困难")]
CONTENTS = ["Content", "CollectContent", "EasyContent", "NormalContent", "HardContent"]


def common(name):
    return ("Common", name)


def span(name, left, right, *, components=(), children=(), inset=(0, 0)):
    """An object covering the horizontal fraction left..right of its parent, full height, inset by `inset`."""
    rect = ui.rect("stretch", inset)
    rect["anchorsMin"][0] = round(float(left), 4)
    rect["anchorsMax"][0] = round(float(right), 4)
    return node(name, rect=rect, components=components, children=children)


def row_button(name, sprite, caption, *, icon=None, caption_name="Text", active=None):
    """A rounded button at the row's right edge, with an optional icon before its caption."""
    kids = []
    if icon is not None:
        kids.append(ui.element("Icon", "left", (64, 64), (20, 4), components=[ui.image(WHITE, common(icon))]))
        kids.append(ui.label(caption_name, caption, "stretch", (-112, 0), (40, 4), font=40))
    else:
        kids.append(ui.label(caption_name, caption, "stretch", (0, 0), (0, 4), font=46))
    return ui.element(name, "right", (236, 100), (-24, 0), active=active,
                      components=[ui.image(WHITE, common(sprite), raycast=True, sliced=True), ui.button()],
                      children=kids)


def song_item():
    cover = ui.element("Icon", "left", (160, 160), (16, 0),
                       components=[ui.image(WHITE, ("SongIcon", "Song_1081"))],
                       children=[
                           ui.element("Mask", "stretch", components=[
                               ui.image("#FFFFFFA0", common("Mask_Round"), filled="Vertical", fill_amount=0)]),
                           ui.sprite_button("AudioBtn", common("Icon_Play"), "center", (96, 96)),
                           ui.sprite_button("PauseBtn", common("Icon_Stop"), "center", (96, 96)),
                           ui.element("SignImage", "top_left", (100, 50), (-12, 12),
                                      components=[ui.image(WHITE, ("Song", "New"))],
                                      children=[ui.label("SignText", "新曲", "stretch", (0, 0), font=30)]),
                       ])
    cover["children"][2]["active"] = False
    stars = ui.element("Star", "top_left", (132, 44), (392, -116), children=[
        ui.element(str(i), "left", (40, 40), (i * 46, 0), components=[ui.image(WHITE, ("Song", "Star_001b"))])
        for i in range(3)
    ])
    tree = ui.element(
        "SongItem", "stretch_top", (-40, ROW_HEIGHT), pivot=(0.5, 0.5),
        components=[ui.container([
            ("PlayBtn", "PlayBtn", "Button"), ("ADBtn", "ADBtn", "Button"), ("GoldBtn", "GoldBtn", "Button"),
            ("AudioBtn", "Icon/AudioBtn", "Button"), ("PauseBtn", "Icon/PauseBtn", "Button"),
            ("CollectBtn", "CollectBtn", "Button"),
            ("Icon", "Icon", "Image"), ("SignImage", "Icon/SignImage", "Image"), ("Mask", "Icon/Mask", "Image"),
            ("SelectImage", "SelectImage", "Image"), ("LevelImage", "LevelImage", "Image"),
            ("LevelText", "LevelText", "Text"), ("SongName", "SongName", "Text"),
            ("SongInfo", "SongInfo", "Text"), ("GoldNumText", "GoldBtn/GoldNumText", "Text"),
            ("SignText", "Icon/SignImage/SignText", "Text"), ("Score", "Score", "Text"), ("Star", "Star"),
        ])],
        children=[
            ui.element("SelectImage", "stretch", (20, 20),
                       components=[ui.image(HIGHLIGHT, common("Row_Bg"), sliced=True)]),
            ui.element("Bg", "stretch", components=[ui.image(WHITE, common("Row_Bg"), raycast=True, sliced=True)]),
            cover,
            ui.label("SongName", "", "top_left", (480, 60), (200, -18), font=46, colour_value=INK,
                     alignment="Left"),
            ui.label("SongInfo", "", "top_left", (480, 44), (200, -76), font=30, colour_value=SOFT_INK,
                     alignment="Left"),
            ui.element("LevelImage", "top_left", (48, 48), (200, -114),
                       components=[ui.image(WHITE, ("Song", "easy"))]),
            ui.label("LevelText", "", "top_left", (130, 48), (254, -114), font=34, alignment="Left", rich=True),
            stars,
            ui.label("Score", "", "top_left", (150, 48), (532, -114), font=26, colour_value=SOFT_INK,
                     alignment="Left"),
            ui.sprite_button("CollectBtn", ("Song", "Heart_001b"), "right", (90, 90), (-262, 0)),
            row_button("PlayBtn", "Btn_Green", "开始"),
            row_button("GoldBtn", "Btn_Yellow", "0", icon="Icon_Gold", caption_name="GoldNumText"),
            row_button("ADBtn", "Btn_Blue", "解锁", icon="Icon_Ad"),
        ])
    return ui.check_container(tree)


def tab_bar():
    width = 1.0 / len(TABS)
    tabs = [span(name, i * width, (i + 1) * width, inset=(-12, -16),
                 components=[ui.image(WHITE, common("Tab_On"), raycast=True, sliced=True), ui.button()],
                 children=[ui.label("Text", caption, "stretch", (0, 0), font=44, colour_value=INK)])
            for i, (name, caption) in enumerate(TABS)]
    # The bar leaves room on its right for the disc.
    room = DISC + 2 * MARGIN
    return ui.element("TabBar", "stretch_top", (-(room + 2 * MARGIN), TAB_HEIGHT), (-room / 2, -TOP_BAR),
                      components=[ui.image(WHITE, common("Tab_Off"), sliced=True)], children=tabs)


def add_song():
    """The add entry: a button that opens the path field; the field with its add and cancel buttons; and the
    progress of a running add. One of the three shows at a time."""
    button = ui.element("AddBtn", "stretch", components=[
        ui.image(WHITE, common("Row_Bg"), raycast=True, sliced=True), ui.button()], children=[
        ui.element("Icon", "left", (92, 92), (24, 0), components=[ui.image(WHITE, common("Icon_Add"))]),
        ui.label("Text", "添加我的歌曲", "left", (360, 80), (136, 0), font=46, colour_value=INK, alignment="Left"),
        ui.label("Hint", "也可以把 MP3 拖进窗口", "right", (520, 60), (-30, 0), font=32, colour_value=SOFT_INK,
                 alignment="Right"),
    ])
    field = ui.element("PathField", "stretch", (-(220 + 96 + 3 * MARGIN), -24), (-(220 + 96 + 3 * MARGIN) / 2, 0),
                       components=[ui.image("#F4F6FCFF", common("Row_Bg"), raycast=True, sliced=True), ui.clip(),
                                   ui.text_field("Text", "Placeholder", shown=36)],
                       children=[
                           ui.label("Text", "", "stretch", (-48, 0), font=38, colour_value=INK, alignment="Left"),
                           ui.label("Placeholder", "MP3 文件的路径，回车添加", "stretch", (-48, 0), font=38,
                                    colour_value=SOFT_INK, alignment="Left"),
                       ])
    group = ui.element("PathGroup", "stretch", active=False, children=[
        field,
        ui.sprite_button("PathOkBtn", common("Btn_Green"), "right", (220, 100), (-(96 + 2 * MARGIN), 0), sliced=True,
                         caption="添加", font=46),
        ui.sprite_button("PathCancelBtn", common("Icon_Close"), "right", (96, 96), (-MARGIN, 0)),
    ])
    progress = ui.element("AddProgress", "stretch", active=False, components=[
        ui.image(WHITE, common("Row_Bg"), sliced=True)], children=[
        ui.element("Icon", "left", (80, 80), (24, 0), components=[ui.image(WHITE, common("Icon_Music_Note"))]),
        ui.label("AddProgressText", "", "top_left", (760, 48), (124, -16), font=34, colour_value=INK,
                 alignment="Left"),
        ui.element("AddProgressBg", "stretch_bottom", (-(124 + 40), 32), (62, 20), components=[
            ui.image("#DCE2F0FF", common("Bar_Bg"), sliced=True)], children=[
            ui.element("AddProgressBar", "stretch", (-8, -8), components=[
                ui.image(WHITE, common("Bar_Fill"), filled="Horizontal", fill_amount=0)]),
        ]),
    ])
    return ui.element("AddSong", "stretch_top", (-2 * MARGIN, ADD_HEIGHT), (0, -ADD_TOP),
                      children=[button, group, progress])


def song_list():
    top = ADD_TOP + ADD_HEIGHT + MARGIN
    contents = [ui.element(name, "stretch_top", (0, LIST_LENGTH)) for name in CONTENTS]
    return ui.element("SongList", "stretch", (0, -(top + BOTTOM_BAR)), (0, (BOTTOM_BAR - top) / 2),
                      components=[ui.image(CLEAR, raycast=True), ui.clip(),
                                  ui.scroll_area("Content", "")],
                      children=contents)


def disc():
    """Replays the last song; it turns while the list is open."""
    # Pivoted on its centre, so that it turns in place.
    return ui.element("CDBtn", "top_right", (DISC, DISC), (-(MARGIN + DISC / 2), -(TOP_BAR + TAB_HEIGHT / 2)),
                      pivot=(0.5, 0.5), components=[ui.image(WHITE, common("Icon_Disc"), raycast=True), ui.button()])


def song_panel():
    items = [("SongList", "SongList", "ScrollArea")]
    items += [(name, "SongList/" + name) for name in CONTENTS]
    items += [(name, "TabBar/" + name, "Button") for name, _ in TABS]
    items.append(("CDBtn", "CDBtn", "Button"))
    items += [("AddBtn", "AddSong/AddBtn", "Button"), ("PathGroup", "AddSong/PathGroup"),
              ("PathField", "AddSong/PathGroup/PathField", "TextField"),
              ("PathOkBtn", "AddSong/PathGroup/PathOkBtn", "Button"),
              ("PathCancelBtn", "AddSong/PathGroup/PathCancelBtn", "Button"),
              ("AddProgress", "AddSong/AddProgress"),
              ("AddProgressBar", "AddSong/AddProgress/AddProgressBg/AddProgressBar", "Image"),
              ("AddProgressText", "AddSong/AddProgress/AddProgressText", "Text")]
    tree = ui.panel("SongPanel", items, [
        ui.element("Bg", "stretch", components=[ui.image(BACKDROP)]),
        song_list(),
        tab_bar(),
        add_song(),
        disc(),
    ])
    return ui.check_container(tree)


def write_all(output):
    output.json("Panel/SongPanel", song_panel())
    output.json("Panel/SongItem", song_item())
