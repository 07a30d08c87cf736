"""The small panels of the menus and the run: the sound and control dialog, the menu's top bar with its tabs,
the sliding tip, the song download progress, the settings menu, the rating dialog, the question before quitting
and the ring of the focused button. Laid out at 1080 x 1920; bars stick to the screen's edges and dialogs to
its centre, so taller and wider canvases still fit."""

from .. import ui

DIM = "#000000B4"
INK = "#33384DFF"
SOFT_INK = "#7A8099FF"
WHITE = "#FFFFFFFF"
CLEAR = "#FFFFFF00"
ROW = "#EEF0F7FF"
TRACK = "#E3E6F0FF"
BAR_NIGHT = "#141A33E6"
SETTING_BLUE = "#5B8CFFFF"
RATE_GOLD = "#FFB347FF"

# The slider's range: whole steps around the saved default of 8.
SENSITIVITY_MIN = 1
SENSITIVITY_MAX = 15
SENSITIVITY_DEFAULT = 8


def common(name):
    return ("Common", name)


def dialog(size, header_colour, title, children):
    """A rounded white card that takes the touches on it, with a coloured header strip and its title."""
    return ui.element("Dialog", "center", size, (0, 0),
                      components=[ui.image(WHITE, common("Panel_Bg"), raycast=True, sliced=True)],
                      children=[
                          ui.element("Header", "stretch_top", (0, 150), (0, 0),
                                     components=[ui.image(header_colour, common("Panel_Header"), sliced=True)],
                                     children=[ui.label("Title", title, "stretch", (-240, 0), font=72)]),
                          ui.sprite_button("CloseBtn", common("Icon_Close"), "top_right", (110, 110), (-20, -20)),
                          *children,
                      ])


# The caption's room in a row with a volume slider: the slider's handle starts just after it.
VOLUME_CAPTION = 150


def mask():
    """The dim backdrop behind a dialog; it takes the touches that miss the dialog."""
    return ui.element("MaskObj", "stretch", components=[ui.image(DIM, raycast=True)])


def row(name, icon, caption, top, children=(), *, height=150, width=780, caption_width=360):
    """A light card in a dialog with an icon and a caption on its left, in its top 150 units; the caption
    has `caption_width` of room, up to what the row's other parts leave it."""
    lift = (height - 150) / 2
    return ui.element(name, "top", (width, height), (0, -top),
                      components=[ui.image(ROW, common("Row_Bg"), sliced=True)],
                      children=[
                          ui.element("Icon", "left", (96, 96), (30, lift),
                                     components=[ui.image(WHITE, common(icon))]),
                          ui.label("Text", caption, "left", (caption_width, 80), (150, lift), font=48, colour_value=INK,
                                   alignment="MiddleLeft"),
                          *children,
                      ])


def switch(name, sprite):
    """A switch button whose first child is its dot: the picture that says on or off."""
    return ui.element(name, "right", (200, 100), (-30, 0),
                      components=[ui.image(CLEAR, raycast=True), ui.button()],
                      children=[ui.element("Dot", "stretch", components=[ui.image(WHITE, ("Setting", sprite))])])


def bar_slider(name, anchor, size, position, minimum, maximum, value, whole, handle):
    """A slider drawn as a bar filled up to its value with a round handle there."""
    fraction = (value - minimum) / (maximum - minimum)
    slider = ui.element(
        name, anchor, size, position,
        components=[ui.image(TRACK, common("Bar_Bg"), raycast=True, sliced=True),
                    ui.slider(minimum, maximum, value, whole=whole)],
        children=[
            ui.element("Fill", "stretch", components=[ui.image(WHITE, common("Bar_Fill"), filled="Horizontal",
                                                               fill_amount=fraction)]),
            ui.element("Handle", "center", (handle, handle), (0, 0), components=[ui.image(WHITE, common("Circle"))]),
        ])
    knob = ui.find(slider, "Handle")
    knob["rect"]["anchorsMin"] = [round(fraction, 4), 0.5]
    knob["rect"]["anchorsMax"] = [round(fraction, 4), 0.5]
    return slider


def volume_slider(name):
    """A row's volume, 0 to 1, between its caption (VOLUME_CAPTION wide) and its switch, its handle clear of
    both at either end."""
    return bar_slider(name, "right", (170, 40), (-270, 0), 0, 1, 1, False, 72)


def game_setting_panel():
    on = "GameSetting_Dot_001"
    slider = bar_slider("Slider", "bottom", (660, 56), (0, 40), SENSITIVITY_MIN, SENSITIVITY_MAX,
                        SENSITIVITY_DEFAULT, True, 96)
    languages = [ui.sprite_button("ChineseBtn", common("Btn_Green"), "right", (170, 100), (-215, 0), sliced=True,
                                  caption="中文", font=40),
                 ui.sprite_button("EnglishBtn", common("Btn_Blue"), "right", (170, 100), (-30, 0), sliced=True,
                                  caption="English", font=40)]
    card = dialog((880, 1300), SETTING_BLUE, "游戏设置", [
        row("MusicRow", "Icon_Music", "音乐", 200, [volume_slider("VolumeSlider"), switch("MusicBtn", on)],
            caption_width=VOLUME_CAPTION),
        row("SoundRow", "Icon_Sound", "音效", 370, [volume_slider("VolumeSlider"), switch("SoundBtn", on)],
            caption_width=VOLUME_CAPTION),
        row("VibrationRow", "Icon_Vibrate", "振动", 540, [switch("VibrationBtn", on)]),
        row("SensitivityRow", "Icon_Hand", "灵敏度", 710, [
            ui.label("SensitivityValueText", str(SENSITIVITY_DEFAULT), "top_right", (160, 90), (-30, -25),
                     font=56, colour_value=INK, alignment="MiddleRight"),
            slider,
        ], height=260),
        row("LanguageRow", "Icon_Settings", "语言", 1000, languages),
    ])
    return ui.panel("GameSettingPanel", [
        ("MaskObj", "MaskObj"),
        ("Dialog", "Dialog"),
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("MusicBtn", "Dialog/MusicRow/MusicBtn", "Button"),
        ("SoundBtn", "Dialog/SoundRow/SoundBtn", "Button"),
        ("VibrationBtn", "Dialog/VibrationRow/VibrationBtn", "Button"),
        ("Slider", "Dialog/SensitivityRow/Slider", "Slider"),
        ("SliderFill", "Dialog/SensitivityRow/Slider/Fill", "Image"),
        ("SliderHandle", "Dialog/SensitivityRow/Slider/Handle"),
        ("SensitivityValueText", "Dialog/SensitivityRow/SensitivityValueText", "Text"),
        ("MusicVolume", "Dialog/MusicRow/VolumeSlider", "Slider"),
        ("MusicVolumeFill", "Dialog/MusicRow/VolumeSlider/Fill", "Image"),
        ("MusicVolumeHandle", "Dialog/MusicRow/VolumeSlider/Handle"),
        ("EffectsVolume", "Dialog/SoundRow/VolumeSlider", "Slider"),
        ("EffectsVolumeFill", "Dialog/SoundRow/VolumeSlider/Fill", "Image"),
        ("EffectsVolumeHandle", "Dialog/SoundRow/VolumeSlider/Handle"),
        ("ChineseBtn", "Dialog/LanguageRow/ChineseBtn", "Button"),
        ("EnglishBtn", "Dialog/LanguageRow/EnglishBtn", "Button"),
    ], [mask(), card])


def tab(name, icon_name, sprite, caption, x, scale):
    button = ui.element(name, "center", (400, 170), (x, 0),
                        components=[ui.image(CLEAR, raycast=True), ui.button()],
                        children=[
                            ui.element(icon_name, "center", (112, 112), (0, 20),
                                       components=[ui.image(WHITE, ("Song", sprite))]),
                            ui.label("Text", caption, "bottom", (300, 56), (0, 8), font=40),
                        ])
    button["scale"] = scale
    return button


def icon_button(name, icon, x):
    return ui.element(name, "right", (120, 120), (x, 0),
                      components=[ui.image("#00000066", common("Tile_Bg"), raycast=True, sliced=True), ui.button()],
                      children=[ui.element("Icon", "center", (96, 96), components=[ui.image(WHITE, common(icon))])])


def common_panel():
    # The root and its strips draw nothing that takes touches, so the screen below stays usable between them.
    top_bar = ui.element("TopBar", "stretch_top", (0, 140), (0, -ui.SAFE_MARGIN), children=[
        ui.element("GoldBtn", "left", (360, 112), (40, 0),
                   components=[ui.image("#00000066", common("Row_Bg"), raycast=True, sliced=True), ui.button()],
                   children=[
                       ui.element("Icon", "left", (96, 96), (12, 0), components=[ui.image(WHITE, common("Icon_Gold"))]),
                       ui.label("GoldText", "0", "stretch", (-150, 0), (40, 0), font=56, alignment="MiddleRight"),
                   ]),
        ui.element("VIPBtn", "right", (120, 120), (-320, 0), active=False,
                   components=[ui.image("#00000066", common("Tile_Bg"), raycast=True, sliced=True), ui.button()]),
        icon_button("SignBtn", "Icon_Calendar", -180),
        icon_button("SettingBtn", "Icon_Settings", -40),
    ])
    tabs = ui.element("TabBar", "stretch_bottom", (0, 200), (0, ui.SAFE_MARGIN),
                      components=[ui.image(BAR_NIGHT, common("Panel_Bg"), raycast=True, sliced=True)],
                      children=[ui.element("Tabs", "center", (1080, 200), children=[
                          ui.element("SelectTrans", "center", (400, 170), (-270, 0),
                                     components=[ui.image(WHITE, common("Tab_On"), sliced=True)]),
                          tab("HomeBtn", "HomeIcon", "Home_001a", "首页", -270, 1.2),
                          tab("ShopBtn", "ShopIcon", "Shop_001b", "商店", 270, 1),
                      ])])
    return ui.panel("CommonPanel", [
        ("HomeBtn", "TabBar/Tabs/HomeBtn", "Button"),
        ("ShopBtn", "TabBar/Tabs/ShopBtn", "Button"),
        ("HomeIcon", "TabBar/Tabs/HomeBtn/HomeIcon", "Image"),
        ("ShopIcon", "TabBar/Tabs/ShopBtn/ShopIcon", "Image"),
        ("SelectTrans", "TabBar/Tabs/SelectTrans"),
        ("VIPBtn", "TopBar/VIPBtn", "Button"),
        ("SettingBtn", "TopBar/SettingBtn", "Button"),
        ("SignBtn", "TopBar/SignBtn", "Button"),
        ("GoldBtn", "TopBar/GoldBtn", "Button"),
        ("GoldText", "TopBar/GoldBtn/GoldText", "Text"),
    ], [top_bar, tabs])


def tip_panel():
    # Nothing here takes touches: a tip never stands in the player's way.
    # Room for two lines: failure texts from the network can be long.
    box = ui.element("TipMask", "center", (960, 200), (0, 0), active=False,
                     components=[ui.image(BAR_NIGHT, common("Panel_Bg"), sliced=True)],
                     children=[ui.label("Tip", "", "stretch", (-80, -40), font=42)])
    return ui.panel("TipPanel", [
        ("TipMask", "TipMask"),
        ("Tip", "TipMask/Tip", "Text"),
    ], [box])


def download_panel():
    card = ui.element("Dialog", "center", (860, 600), (0, 0),
                      components=[ui.image(WHITE, common("Panel_Bg"), raycast=True, sliced=True)],
                      children=[
                          ui.element("Icon", "top", (128, 128), (0, -40),
                                     components=[ui.image(WHITE, common("Icon_Music_Note"))]),
                          ui.element("ProgressBg", "top", (700, 56), (0, -210),
                                     components=[ui.image(TRACK, common("Bar_Bg"), sliced=True)],
                                     children=[ui.element("ProgressBar", "stretch", (-8, -8),
                                                          components=[ui.image(WHITE, common("Bar_Fill"),
                                                                               filled="Horizontal",
                                                                               fill_amount=0)])]),
                          ui.label("ProgressText", "Loading...0%", "top", (700, 80), (0, -300), font=44,
                                   colour_value=INK),
                          # A stalled or slow download must never hold the player: this gives up on it.
                          ui.sprite_button("CancelBtn", common("Btn_Blue"), "bottom", (360, 120), (0, 40),
                                           sliced=True, caption="取消", font=46),
                      ])
    # The dim takes every touch, so no other song can be started while this one arrives; the cancel button
    # leads back to the song list.
    return ui.panel("DownLoadPanel", [
        ("ProgressBar", "Dialog/ProgressBg/ProgressBar", "Image"),
        ("ProgressText", "Dialog/ProgressText", "Text"),
        ("CancelBtn", "Dialog/CancelBtn", "Button"),
    ], [mask(), card])


def menu_item(name, icon, caption, top):
    item = row(name, icon, caption, top, [
        ui.element("Arrow", "right", (72, 72), (-30, 0), components=[ui.image(SOFT_INK, common("Icon_Next"))]),
    ], height=160, caption_width=500)
    item["components"] = [ui.image(ROW, common("Row_Bg"), raycast=True, sliced=True), ui.button()]
    return item


def setting_panel():
    card = dialog((880, 1345), SETTING_BLUE, "设置", [
        menu_item("ShopItem", "Icon_Shop", "皮肤商店", 200),
        menu_item("SettingItem", "Icon_Settings", "声音与操作", 385),
        menu_item("RateItem", "Icon_Rate", "给我们评分", 570),
        menu_item("PrivacyItem", "Icon_Privacy", "隐私政策", 755),
        menu_item("CalibrateItem", "Icon_Music_Note", "节拍校准", 940),
        ui.label("VersionText", "", "bottom", (780, 70), (0, 50), font=36, colour_value=SOFT_INK),
    ])
    return ui.panel("SettingPanel", [
        ("Dialog", "Dialog"),
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("ShopItem", "Dialog/ShopItem", "Button"),
        ("SettingItem", "Dialog/SettingItem", "Button"),
        ("RateItem", "Dialog/RateItem", "Button"),
        ("PrivacyItem", "Dialog/PrivacyItem", "Button"),
        ("CalibrateItem", "Dialog/CalibrateItem", "Button"),
        ("VersionText", "Dialog/VersionText", "Text"),
    ], [mask(), card])


def rate_panel():
    # Five lit stars to begin with: the dialog opens on the rating it hopes for.
    stars = ui.element("Star", "top", (800, 150), (0, -360), children=[
        ui.element(str(i + 1), "center", (136, 136), ((i - 2) * 150, 0),
                   components=[ui.image(WHITE, ("Setting", "Rate_Star_001a"), raycast=True), ui.button()])
        for i in range(5)
    ])
    card = dialog((880, 900), RATE_GOLD, "给我们评分", [
        ui.label("Info", "喜欢这款游戏吗？给我们打个分吧！", "top", (800, 100), (0, -210), font=44,
                 colour_value=INK),
        stars,
        ui.sprite_button("RateBtn", common("Btn_Yellow"), "bottom", (480, 150), (0, 70), sliced=True,
                         caption="去评分", font=52),
    ])
    return ui.panel("RatePanel", [
        ("MaskObj", "MaskObj"),
        ("Dialog", "Dialog"),
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("RateBtn", "Dialog/RateBtn", "Button"),
        ("Star", "Dialog/Star"),
    ], [mask(), card])


def quit_panel():
    card = dialog((880, 520), SETTING_BLUE, "退出游戏?", [
        ui.sprite_button("CancelBtn", common("Btn_Blue"), "bottom", (340, 150), (-200, 110), sliced=True,
                         caption="取消", font=52),
        ui.sprite_button("QuitBtn", common("Btn_Yellow"), "bottom", (340, 150), (200, 110), sliced=True,
                         caption="退出", font=52),
    ])
    return ui.panel("QuitPanel", [
        ("MaskObj", "MaskObj"),
        ("Dialog", "Dialog"),
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("CancelBtn", "Dialog/CancelBtn", "Button"),
        ("QuitBtn", "Dialog/QuitBtn", "Button"),
    ], [mask(), card])


def focus_ring():
    """Laid over the button the keys or a pad have chosen, a little larger than it; it takes no touches."""
    return ui.element("FocusRing", "stretch", (36, 36),
                      components=[ui.image(WHITE, common("Focus_Ring"), sliced=True)])


def write_all(output):
    output.json("Panel/GameSettingPanel", ui.check_container(game_setting_panel()))
    output.json("Panel/CommonPanel", ui.check_container(common_panel()))
    output.json("Panel/TipPanel", ui.check_container(tip_panel()))
    output.json("Panel/DownLoadPanel", ui.check_container(download_panel()))
    output.json("Panel/SettingPanel", ui.check_container(setting_panel()))
    output.json("Panel/RatePanel", ui.check_container(rate_panel()))
    output.json("Panel/QuitPanel", ui.check_container(quit_panel()))
    output.json("Panel/FocusRing", focus_ring())
