"""The skin shop and its row. The upper part of the screen is left clear: the selected skin's model is drawn
there by the display camera, and the interface is drawn over the 3D views, so nothing opaque may cover it.
The list card fills the lower part and stretches with taller and wider canvases."""

from .. import ui

WHITE = "#FFFFFFFF"
INK = "#33384DFF"
SOFT_INK = "#7A8099FF"
GOLD = "#FFC93CFF"

# Top of the list card as a fraction of the screen height. Above it, between the top bar and the card, the
# display camera puts the model on every canvas shape (its field of view is vertical).
LIST_TOP = 0.5
# The card stops above the top bar's tab strip along the bottom edge (60 + 200 units), which stays usable.
LIST_BOTTOM = ui.SAFE_MARGIN + 200 + 20

ROW_SIZE = (960, 180)


def common(name):
    return ("Common", name)


def caption_button(name, sprite, caption, icon=None, *, size=(260, 120), position=(-30, 0), caption_name="Text"):
    """A rounded button on the row's right edge: an optional icon and a caption."""
    width, height = size
    children = []
    if icon is not None:
        children.append(ui.element("Icon", "left", (80, 80), (18, 4), components=[ui.image(WHITE, common(icon))]))
        children.append(ui.label(caption_name, caption, "stretch", (-110, 0), (45, 4), font=44))
    else:
        children.append(ui.label(caption_name, caption, "stretch", (0, 0), (0, 4), font=48))
    return ui.element(name, "right", size, position,
                      components=[ui.image(WHITE, common(sprite), raycast=True, sliced=True), ui.button()],
                      children=children)


def shop_item():
    """One skin row: icon, name, and the state marker or the one button its state offers."""
    icon = ui.element("IconBg", "left", (150, 150), (20, 0),
                      components=[ui.image("#EEF1FAFF", common("Tile_Bg"), sliced=True)],
                      children=[ui.element("Icon", "center", (128, 128), components=[ui.image(WHITE)])])
    name = ui.label("EquipName", "", "left", (380, 80), (200, 20), font=48, colour_value=INK,
                    alignment="Left")
    sign = ui.element("SignImage", "left", (48, 48), (200, -42),
                      components=[ui.image("#B8BED6FF", common("Icon_Skin"))])
    equipped = ui.element("EquippedState", "right", (260, 120), (-30, 0), children=[
        ui.element("Icon", "left", (72, 72), (20, 0), components=[ui.image(WHITE, common("Icon_Check"))]),
        ui.label("Text", "使用中", "stretch", (-100, 0), (45, 0), font=44, colour_value="#3CB371FF"),
    ])
    row = ui.element(
        "ShopItem", "top", ROW_SIZE, (0, 0), pivot=(0.5, 0.5),
        components=[ui.image(WHITE, common("Row_Bg"), raycast=True, sliced=True), ui.button(),
                    ui.container([
                        ("ShopItem", "", "Button"),
                        ("EquipBtn", "EquipBtn", "Button"),
                        ("GoldBtn", "GoldBtn", "Button"),
                        ("ADEquipBtn", "ADEquipBtn", "Button"),
                        ("Icon", "IconBg/Icon", "Image"),
                        ("SelectImage", "SelectImage", "Image"),
                        ("EquipName", "EquipName", "Text"),
                        ("GoldNumText", "GoldBtn/GoldNumText", "Text"),
                        ("EquippedState", "EquippedState"),
                        ("SignImage", "SignImage"),
                    ])],
        children=[
            ui.element("SelectImage", "stretch", (0, 0),
                       components=[ui.image("#FFC93C40", common("Row_Bg"), sliced=True)]),
            icon,
            name,
            sign,
            equipped,
            caption_button("EquipBtn", "Btn_Green", "装备"),
            caption_button("GoldBtn", "Btn_Yellow", "0", "Icon_Gold", caption_name="GoldNumText"),
            caption_button("ADEquipBtn", "Btn_Pink", "解锁", "Icon_Ad"),
        ])
    return row


def shop_panel():
    card = ui.node(
        "ListBg",
        rect={"anchorsMin": [0.5, 0.0], "anchorsMax": [0.5, LIST_TOP], "pivot": [0.5, 0.0],
              "anchoredPosition": [0.0, float(LIST_BOTTOM)], "sizeOffset": [1020.0, -float(LIST_BOTTOM)]},
        components=[ui.image("#F7F8FCFF", common("Panel_Bg"), raycast=True, sliced=True)],
        children=[
            ui.element("ShopList", "stretch", (-20, -40),
                       components=[ui.image("#00000000", raycast=True), ui.clip(), ui.scroll_area("Content", "")],
                       children=[ui.element("Content", "stretch_top", (0, 0))]),
        ])
    return ui.panel("ShopPanel", [
        ("ShopList", "ListBg/ShopList"),
        ("Content", "ListBg/ShopList/Content"),
    ], [card])


def write_all(output):
    output.json("Panel/ShopPanel", ui.check_container(shop_panel()))
    output.json("Panel/ShopItem", ui.check_container(shop_item()))
