"""The loading screen: the game's logo on a light backdrop, the pulsing login button, the loading bar with
its percentage, the age-rating badge and the notice it opens."""

from .. import ui

INK = "#2A3350"
SOFT_INK = "#5C6685"
BACKDROP = "#F2F6FF"

NOTICE = ("1. 本游戏是一款休闲音乐跑酷游戏，适合年满8周岁的用户。\n"
          "2. 游戏中没有暴力与恐怖内容，玩家需完成实名认证后方可进入游戏。\n"
          "3. 未成年玩家的游戏时段与时长遵守防沉迷规定，请合理安排游戏时间。")


def _progress():
    return ui.element("Progress", "bottom", (880, 200), (0, 360), children=[
        ui.label("ProgressText", "Loading...0%", "top", (880, 80), (0, 0), font=48, colour_value=INK),
        ui.element("ProgressBg", "bottom", (880, 72), (0, 0), components=[
            ui.image("#FFFFFFFF", ("Common", "Bar_Bg"), sliced=True)]),
        ui.element("ProgressBar", "bottom", (860, 52), (0, 10), components=[
            ui.image("#FFFFFFFF", ("Common", "Bar_Fill"), filled="Horizontal", fill_amount=0.0)]),
    ])


def _notice():
    """The age-rating notice over a dim backdrop that also takes the touches below it."""
    return ui.element("TipAnchor", "stretch", active=False, components=[ui.image("#0000008C", raycast=True)],
                      children=[
        ui.element("Dialog", "center", (920, 900), (0, 0), components=[
            ui.image("#FFFFFFFF", ("Common", "Panel_Bg"), raycast=True, sliced=True)], children=[
            ui.label("Title", "适龄提示", "top", (800, 110), (0, -50), font=72, colour_value=INK),
            ui.label("Body", NOTICE, "stretch", (-120, -360), (0, 10), font=44, colour_value=SOFT_INK,
                     alignment="TopLeft"),
            ui.sprite_button("CloseBtn", ("Common", "Btn_Blue"), "bottom", (420, 140), (0, 60), sliced=True,
                             caption="我知道了", font=48),
        ]),
    ])


def write_all(output):
    tree = ui.panel("LoadingPanel", [
        ("ProgressBar", "Progress/ProgressBar", "Image"),
        ("ProgressText", "Progress/ProgressText", "Text"),
        ("Progress", "Progress"),
        ("TipAnchor", "TipAnchor"),
        ("AgeBtn", "AgeBtn", "Button"),
        ("CloseBtn", "TipAnchor/Dialog/CloseBtn", "Button"),
        ("LoginBtn", "LoginBtn", "Button"),
    ], [
        ui.element("Bg", "stretch", components=[ui.image(BACKDROP, raycast=True)]),
        ui.element("Logo", "top", (440, 440), (0, -340), components=[ui.image("#FFFFFFFF", ("Common", "Logo"))]),
        ui.label("Title", "Lumatrek", "top", (900, 120), (0, -820), font=80, colour_value=INK),
        ui.label("Slogan", "跟着节奏，一路向前", "top", (900, 80), (0, -940), font=44, colour_value=SOFT_INK),
        ui.sprite_button("LoginBtn", ("Common", "Btn_Green"), "bottom", (560, 170), (0, 420), sliced=True,
                         caption="登录", font=56),
        _progress(),
        ui.sprite_button("AgeBtn", ("Common", "Age_Badge"), "top_left", (132, 168), (48, -80)),
        _notice(),
    ])
    output.json("Panel/LoadingPanel", ui.check_container(tree))
