// Driver command "misfits": the texts of the current frame that do not fit their rectangle (outside it, or
// with a word broken inside), each with its path, text, rectangle and drawn extent in pixels. Needs a
// window or a headless run with --render, which draw.
#include <cmath>
#include <string>
#include <vector>

#include "app/lumatrek/DesktopFrontEnd.h"
#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"

namespace lumatrek {

namespace {

// In whole pixels: x, y, width, height.
nlohmann::json RectJson(const engine::Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
            std::lround(rect.Size().y)};
}

void RegisterTextFitCommands(engine::ScriptDriver& driver, engine::Engine& /*engine*/) {
    driver.Register("misfits", [](const std::vector<std::string>& arguments) -> engine::ScriptDriver::Answer {
        if (!arguments.empty()) return engine::Failure("misfits takes no arguments");
        DesktopFrontEnd* frontEnd = DesktopFrontEnd::Active();
        if (frontEnd == nullptr) return engine::Failure("misfits needs a window or --headless --render");
        // Drawn afresh, so the answer is of the scene as it is now, whether or not the ticks draw.
        frontEnd->GetDesktop().Draw();
        nlohmann::json misfits = nlohmann::json::array();
        for (const engine::TextMisfit& misfit : frontEnd->GetDesktop().Renderer().Ui().TextMisfits()) {
            misfits.push_back({{"path", misfit.path},
                               {"text", misfit.text},
                               {"box", RectJson(misfit.box)},
                               {"drawn", RectJson(misfit.drawn)},
                               {"wordBroken", misfit.wordBroken}});
        }
        return nlohmann::json{{"misfits", std::move(misfits)}};
    });
}

const bool registered = AddDriverExtension(&RegisterTextFitCommands);

}  // namespace

}  // namespace lumatrek
