"""The timing calibration reached from the settings menu: a pulse that beats with a click track (or, in
the second step, blocks that flash in silence) above a large pad to tap on, the offset measured with its
one-millisecond adjusters and reset, and the buttons to measure again and go on."""

from .. import ui
from .dialogs import INK, SETTING_BLUE, SOFT_INK, TRACK, common, dialog, mask

PULSE = "#5B8CFFFF"
BLOCK = "#FFB347FF"


def block(index):
    return ui.element(f"Block{index}", "center", (110, 60), ((index - 1.5) * 150, -135), active=False,
                      components=[ui.image(BLOCK, common("Row_Bg"), sliced=True)])


def tap_pad():
    """The area that takes taps; the pulse and the blocks draw on it and take none themselves."""
    return ui.element("TapPad", "top", (780, 560), (0, -290),
                      components=[ui.image(TRACK, common("Row_Bg"), raycast=True, sliced=True)],
                      children=[
                          ui.element("Pulse", "center", (220, 220), (0, 40),
                                     components=[ui.image(PULSE, common("Circle"))]),
                          *[block(i) for i in range(4)],
                          ui.label("CountText", "0/16", "bottom", (400, 70), (0, 20), font=44,
                                   colour_value=SOFT_INK),
                      ])


def small_button(name, caption, x):
    return ui.sprite_button(name, common("Btn_Blue"), "center", (150, 100), (x, 0), sliced=True, caption=caption,
                            font=44)


def calibrate_panel():
    # Step texts and the offset line are the code's: they change with the step and the value.
    card = dialog((880, 1400), SETTING_BLUE, "节拍校准", [
        ui.label("StepText", "", "top", (780, 110), (0, -165), font=42, colour_value=INK),
        tap_pad(),
        ui.label("OffsetText", "", "top", (780, 80), (0, -880), font=48, colour_value=INK),
        ui.element("Adjust", "top", (780, 110), (0, -980), children=[
            small_button("MinusBtn", "-1", -250),
            small_button("PlusBtn", "+1", -80),
            ui.sprite_button("ResetBtn", common("Btn_Yellow"), "center", (260, 100), (170, 0), sliced=True,
                             caption="重置", font=44),
        ]),
        ui.sprite_button("AgainBtn", common("Btn_Blue"), "bottom", (340, 130), (-190, 60), sliced=True,
                         caption="再测一次", font=46),
        ui.sprite_button("NextBtn", common("Btn_Green"), "bottom", (340, 130), (190, 60), sliced=True,
                         caption="下一步", font=46),
        # Plays the click track; it starts past the output's latency, so its beats are heard on time.
        ui.element("ClickTrack", components=[{"type": "AudioSource", "volume": 1, "loop": True,
                                              "compensateLatency": True}]),
    ])
    return ui.panel("CalibratePanel", [
        ("Dialog", "Dialog"),
        ("CloseBtn", "Dialog/CloseBtn", "Button"),
        ("StepText", "Dialog/StepText", "Text"),
        ("TapPad", "Dialog/TapPad"),
        ("Pulse", "Dialog/TapPad/Pulse", "Image"),
        ("Block0", "Dialog/TapPad/Block0"),
        ("Block1", "Dialog/TapPad/Block1"),
        ("Block2", "Dialog/TapPad/Block2"),
        ("Block3", "Dialog/TapPad/Block3"),
        ("CountText", "Dialog/TapPad/CountText", "Text"),
        ("OffsetText", "Dialog/OffsetText", "Text"),
        ("MinusBtn", "Dialog/Adjust/MinusBtn", "Button"),
        ("PlusBtn", "Dialog/Adjust/PlusBtn", "Button"),
        ("ResetBtn", "Dialog/Adjust/ResetBtn", "Button"),
        ("AgainBtn", "Dialog/AgainBtn", "Button"),
        ("NextBtn", "Dialog/NextBtn", "Button"),
        ("NextText", "Dialog/NextBtn/Text", "Text"),
        ("ClickTrack", "Dialog/ClickTrack", "AudioSource"),
    ], [mask(), card])


def write_all(output):
    output.json("Panel/CalibratePanel", ui.check_container(calibrate_panel()))
