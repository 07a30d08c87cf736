// Driver commands of the timing calibration: "calibrate start" opens it from the settings as the menu does
// (or starts its first step again when open); "calibrate result" answers where it is: the step ("sound" or
// "picture"), whether it is measuring, its clock and beat, the taps so far, the offset the step measured
// (offsetMs, null until it has one) and the device's kept offsets. Taps are the pointer's presses on the
// pad or the keys' ("press X Y", "key Space"), at the ticks the script chooses.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CalibratePanel.h"

namespace lumatrek {

namespace {

CalibratePanel* FindCalibratePanel() {
    const BaseLogic* logic = UIPanelManager::Instance().Find(PanelType::CalibratePanel);
    return logic != nullptr ? dynamic_cast<CalibratePanel*>(logic->uiPanel.get()) : nullptr;
}

nlohmann::json Report() {
    const CalibratePanel* panel = FindCalibratePanel();
    if (panel == nullptr || !UIPanelManager::Instance().IsOpen(PanelType::CalibratePanel))
        return nlohmann::json{{"open", false}};
    const DeviceOffsets kept = panel->Offsets();
    const std::optional<int> measured = panel->MeasuredMs();
    return nlohmann::json{{"open", true},
                          {"step", panel->Step() == CalibrationStep::Sound ? "sound" : "picture"},
                          {"measuring", panel->Measuring()},
                          {"clock", panel->Clock()},
                          {"firstBeat", CalibratePanel::firstBeat},
                          {"beatSeconds", CalibratePanel::beatSeconds},
                          {"taps", panel->Taps()},
                          {"offsetMs", measured ? nlohmann::json(*measured) : nlohmann::json(nullptr)},
                          {"device", panel->Device()},
                          {"audioMs", kept.audioMs},
                          {"displayMs", kept.displayMs}};
}

void RegisterCalibrateCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register(
        "calibrate", [](const std::vector<std::string>& arguments) -> engine::ScriptDriver::Answer {
            if (arguments.size() != 1 || (arguments[0] != "start" && arguments[0] != "result"))
                return engine::Failure("usage: calibrate start|result");
            if (arguments[0] == "start") {
                CalibratePanel* panel = FindCalibratePanel();
                if (panel != nullptr && UIPanelManager::Instance().IsOpen(PanelType::CalibratePanel)) {
                    panel->Measure(CalibrationStep::Sound);
                } else {
                    UIPanelManager::Instance().OpenPanel(PanelType::CalibratePanel);
                }
            }
            return Report();
        });
}

const bool registered = AddDriverExtension(&RegisterCalibrateCommands);

}  // namespace

}  // namespace lumatrek
