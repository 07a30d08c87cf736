"""The screens that close a run or stand before a goal: the result screen, the revive offer and the
free-gold dialog. Laid out at 1080 x 1920; the lists and backdrops stretch so taller and wider canvases
still fit."""

from .. import ui

# Dark night-blue backdrop of the result screen and the dim behind the dialogs.
NIGHT = "#141A33F2"
DIM = "#000000B4"
INK = "#33384DFF"
SOFT_INK = "#7A8099FF"
GOLD = "#FFC93CFF"
WHITE = "#FFFFFFFF"

STAR_ATLAS = "Game"
UNEARNED_STAR = "End_Star_001b"


def common(name):
    return ("Common", name)


def icon_caption_button(name, colour_sprite, icon, caption, anchor="center", size=(420, 150),
                        position=(0, 0), *, font=48):
    """A rounded button with an icon on the left and a caption beside it."""
    width, height = size
    icon_size = min(96, height - 40)
    return ui.element(
        name, anchor, size, position,
        components=[ui.image(WHITE, common(colour_sprite), raycast=True, sliced=True), ui.button()],
        children=[
            ui.element("Icon", "left", (icon_size, icon_size), (36, 4),
                       components=[ui.image(WHITE, common(icon))]),
            ui.label("Text", caption, "stretch", (-(icon_size + 60), 0), (icon_size / 2 + 20, 4), font=font),
        ])


def star(name, size, position):
    return ui.element(name, "center", (size, size), position,
                      components=[ui.image(WHITE, (STAR_ATLAS, UNEARNED_STAR))])


def celebrate_panel():
    top_bar = ui.element("TopBar", "stretch_top", (0, 140), (0, -ui.SAFE_MARGIN), children=[
        ui.sprite_button("BackBtn", common("Icon_Back"), "left", (120, 120), (40, 0)),
        ui.element("GoldBtn", "right", (340, 112), (-40, 0),
                   components=[ui.image("#00000066", common("Row_Bg"), raycast=True, sliced=True),
                               ui.button()],
                   children=[
                       ui.element("Icon", "left", (96, 96), (12, 0),
                                  components=[ui.image(WHITE, common("Icon_Gold"))]),
                       ui.label("GoldText", "0", "stretch", (-140, 0), (40, 0), font=56,
                                alignment="MiddleRight"),
                   ]),
    ])
    stars = ui.element("Star", "top", (700, 260), (0, -130), children=[
        star("1", 190, (-230, -30)),
        star("2", 240, (0, 0)),
        star("3", 190, (230, -30)),
    ])
    # The next button breathes to one and a half times its size: the buttons sit apart and below the reward
    # line so that it never covers them.
    card = ui.element("Card", "top", (1000, 900), (0, -200),
                      components=[ui.image("#FFFFFF1F", common("Panel_Bg"), sliced=True)],
                      children=[
                          ui.label("SongName", "", "top", (920, 100), (0, -30), font=72),
                          stars,
                          ui.label("ScoreTitle", "得分", "top", (400, 60), (0, -400), font=40,
                                   colour_value="#C8CCE0FF"),
                          ui.label("ScoreText", "0", "top", (700, 130), (0, -450), font=112),
                          ui.element("Reward", "top", (520, 100), (0, -585), children=[
                              ui.element("Icon", "left", (96, 96), (40, 0),
                                         components=[ui.image(WHITE, common("Icon_Gold"))]),
                              ui.label("RewardGoldText", "+0", "stretch", (-160, 0), (60, 0), font=72,
                                       colour_value=GOLD, alignment="MiddleLeft"),
                          ]),
                          icon_caption_button("ReplayBtn", "Btn_Blue", "Icon_Replay", "重玩", "bottom",
                                              (340, 130), (-270, 45)),
                          icon_caption_button("NextBtn", "Btn_Green", "Icon_Next", "下一首", "bottom",
                                              (300, 130), (230, 45), font=44),
                      ])
    list_top = 1190
    song_list = ui.element(
        "SongList", "stretch", (-40, -(list_top + ui.SAFE_MARGIN)), (0, (ui.SAFE_MARGIN - list_top) / 2),
        components=[ui.image("#FFFFFF0A", raycast=True), ui.clip(), ui.scroll_area("Content", "")],
        children=[ui.element("Content", "stretch_top", (0, 0))])
    tree = ui.panel("CelebratePanel", [
        ("GoldBtn", "TopBar/GoldBtn", "Button"),
        ("GoldText", "TopBar/GoldBtn/GoldText", "Text"),
        ("BackBtn", "TopBar/BackBtn", "Button"),
        ("NextBtn", "Card/NextBtn", "Button"),
        ("ReplayBtn", "Card/ReplayBtn", "Button"),
        ("SongName", "Card/SongName", "Text"),
        ("ScoreText", "Card/ScoreText", "Text"),
        ("RewardGoldText", "Card/Reward/RewardGoldText", "Text"),
        ("Star", "Card/Star"),
        ("Card", "Card"),
        ("SongList", "SongList"),
        ("Content", "SongList/Content"),
    ], [
        ui.element("Bg", "stretch", components=[ui.image(NIGHT, raycast=True)]),
        top_bar,
        card,
        ui.label("ListTitle", "再来一首", "top", (600, 70), (0, -(list_top - 78)), font=48,
                 colour_value="#C8CCE0FF"),
        song_list,
    ])
    return tree


def dialog(size, header_colour, title, children):
    """A rounded white card with a coloured header strip and its title."""
    width, _ = size
    return ui.element("Dialog", "center", size, (0, 0),
                      components=[ui.image(WHITE, common("Panel_Bg"), raycast=True, sliced=True)],
                      children=[
                          ui.element("Header", "stretch_top", (0, 150), (0, 0),
                                     components=[ui.image(header_colour, common("Panel_Header"), sliced=True)],
                                     children=[ui.label("Title", title, "stretch", (-160, 0), font=72)]),
                          *children,
                      ])


def die_panel():
    card = dialog((880, 1100), "#FF6B8AFF", "生命耗尽", [
        ui.label("Hint", "看一段广告，原地复活继续跑", "top", (800, 80), (0, -180), font=44, colour_value=INK),
        ui.element("Clock", "top", (260, 260), (0, -270),
                   components=[ui.image("#FF6B8AFF", common("Ring"))],
                   children=[ui.label("Time", "4", "stretch", (0, 0), font=120, colour_value=INK)]),
        ui.element("Bar", "top", (700, 60), (0, -545),
                   components=[ui.image(WHITE, common("Bar_Bg"), sliced=True)],
                   children=[ui.element("Progress", "stretch", (0, 0),
                                        components=[ui.image(WHITE, common("Bar_Fill"), filled="Horizontal")])]),
        icon_caption_button("ContinueBtn", "Btn_Green", "Icon_Ad", "复活", "bottom", (560, 160), (0, 300),
                            font=56),
        ui.element("NoBtn", "bottom", (400, 100), (0, 170), active=False,
                   components=[ui.image("#00000000", raycast=True), ui.button()],
                   children=[ui.label("Text", "放弃", "stretch", (0, 0), font=44, colour_value=SOFT_INK)]),
    ])
    return ui.panel("DiePanel", [
        ("ContinueBtn", "Dialog/ContinueBtn", "Button"),
        ("NoBtn", "Dialog/NoBtn"),
        ("Progress", "Dialog/Bar/Progress", "Image"),
        ("Time", "Dialog/Clock/Time", "Text"),
        ("Dialog", "Dialog"),
    ], [
        ui.element("MaskObj", "stretch", components=[ui.image(DIM, raycast=True)]),
        card,
    ])


def lack_panel():
    card = dialog((860, 960), "#FFB347FF", "金币不足", [
        ui.sprite_button("CloseBtn", common("Icon_Close"), "top_right", (110, 110), (-20, -20)),
        ui.element("Glow", "top", (360, 360), (0, -170), components=[ui.image("#FFE08AFF", common("Glow"))]),
        ui.element("TargetTrans", "top", (200, 200), (0, -250),
                   components=[ui.image(WHITE, common("Icon_Gold"))]),
        ui.label("Info", "看一段广告，领取 500 金币", "top", (780, 80), (0, -520), font=44, colour_value=INK),
        icon_caption_button("ADBtn", "Btn_Green", "Icon_Ad", "免费领取", "bottom", (560, 160), (0, 170),
                            font=56),
    ])
    return ui.panel("LackPanel", [
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("ADBtn", "Dialog/ADBtn", "Button"),
        ("MaskObj", "MaskObj"),
        ("TargetTrans", "Dialog/TargetTrans"),
        ("Dialog", "Dialog"),
    ], [
        ui.element("MaskObj", "stretch", components=[ui.image(DIM, raycast=True)]),
        card,
    ])


def write_all(output):
    output.json("Panel/CelebratePanel", ui.check_container(celebrate_panel()))
    output.json("Panel/DiePanel", ui.check_container(die_panel()))
    output.json("Panel/LackPanel", ui.check_container(lack_panel()))
