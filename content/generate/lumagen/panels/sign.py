"""The daily sign-in dialog: seven day tiles in day order (six with their gold, the seventh completes the
week), the gold counter the claimed gold flies to, and the claim and double-by-advert buttons."""

from .. import ui

WHITE = "#FFFFFFFF"
INK = "#33384DFF"
DIM = "#000000B4"
GOLD = "#FFC93CFF"

# Gold of day 1 to 6; day 7 gives none.
REWARDS = (30, 50, 70, 100, 120, 150)
TILE = (270, 280)


def common(name):
    return ("Common", name)


def mask(size):
    """The cover of a claimed day: a dim card with a check mark."""
    return ui.element("Mask", "stretch", (0, 0), active=False,
                      components=[ui.image("#1E2235B0", common("Mask_Round"), sliced=True)],
                      children=[ui.element("Check", "center", (120, 120),
                                           components=[ui.image(WHITE, common("Icon_Check"))])])


def day_tile(day, position, size=TILE):
    gold = REWARDS[day - 1] if day <= len(REWARDS) else None
    children = [ui.label("DayText", f"第{day}天", "top", (size[0], 70), (0, -16), font=40, colour_value=INK)]
    if gold is not None:
        children += [
            ui.element("Icon", "center", (112, 112), (0, 6), components=[ui.image(WHITE, common("Icon_Gold"))]),
            ui.label("GoldNum", str(gold), "bottom", (size[0], 70), (0, 18), font=48, colour_value="#E0A100FF"),
        ]
    else:
        children += [
            ui.element("Icon", "center", (112, 112), (0, 6), components=[ui.image(WHITE, common("Icon_Star"))]),
            ui.label("GoldNum", "全勤", "bottom", (size[0], 70), (0, 18), font=48, colour_value="#E0A100FF"),
        ]
    children.append(mask(size))
    return ui.element(f"Day{day}", "top", size, position,
                      components=[ui.image("#FFF6DAFF", common("Tile_Bg"), raycast=True, sliced=True), ui.button()],
                      children=children)


def caption_button(name, sprite, caption, position, icon=None, size=(400, 150)):
    children = []
    if icon is not None:
        children.append(ui.element("Icon", "left", (88, 88), (28, 4), components=[ui.image(WHITE, common(icon))]))
        children.append(ui.label("Text", caption, "stretch", (-120, 0), (50, 4), font=48))
    else:
        children.append(ui.label("Text", caption, "stretch", (0, 0), (0, 4), font=52))
    return ui.element(name, "bottom", size, position,
                      components=[ui.image(WHITE, common(sprite), raycast=True, sliced=True), ui.button()],
                      children=children)


def sign_panel():
    columns = (-300, 0, 300)
    tiles = [day_tile(day, (columns[(day - 1) % 3], -((day - 1) // 3) * 300)) for day in range(1, 7)]
    tiles.append(day_tile(7, (0, -600), size=(870, 280)))
    gold = ui.element("GoldBtn", "top", (340, 100), (0, -170),
                      components=[ui.image("#F1F3F9FF", common("Row_Bg"), raycast=True, sliced=True), ui.button()],
                      children=[
                          ui.element("Icon", "left", (84, 84), (14, 0),
                                     components=[ui.image(WHITE, common("Icon_Gold"))]),
                          ui.label("GoldText", "0", "stretch", (-130, 0), (40, 0), font=52, colour_value=INK,
                                   alignment="Right"),
                      ])
    # Raised above the centre: the banner shown with the dialog takes the bottom 200 screen pixels, which on a
    # small window is a larger share of the screen.
    dialog = ui.element(
        "Dialog", "center", (960, 1380), (0, 170),
        components=[ui.image(WHITE, common("Panel_Bg"), raycast=True, sliced=True)],
        children=[
            ui.element("Header", "stretch_top", (0, 150), (0, 0),
                       components=[ui.image("#FF8A5CFF", common("Panel_Header"), sliced=True)],
                       children=[
                           ui.element("Calendar", "left", (96, 96), (40, 0),
                                      components=[ui.image(WHITE, common("Icon_Calendar"))]),
                           ui.label("Title", "每日签到", "stretch", (-300, 0), font=72),
                       ]),
            ui.sprite_button("CloseBtn", common("Icon_Close"), "top_right", (110, 110), (-20, -20)),
            gold,
            ui.element("SignTrans", "top", (900, 880), (0, -290), children=tiles),
            caption_button("ClaimBtn", "Btn_Green", "领取", (-215, 40)),
            caption_button("ADBtn", "Btn_Pink", "双倍领取", (215, 40), icon="Icon_Ad"),
        ])
    return ui.panel("SignPanel", [
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("GoldBtn", "Dialog/GoldBtn", "Button"),
        ("ADBtn", "Dialog/ADBtn", "Button"),
        ("ClaimBtn", "Dialog/ClaimBtn", "Button"),
        ("GoldText", "Dialog/GoldBtn/GoldText", "Text"),
        ("SignTrans", "Dialog/SignTrans"),
        ("Dialog", "Dialog"),
        ("MaskObj", "MaskObj"),
    ], [
        ui.element("MaskObj", "stretch", components=[ui.image(DIM, raycast=True)]),
        dialog,
    ])


def write_all(output):
    output.json("Panel/SignPanel", ui.check_container(sign_panel()))
