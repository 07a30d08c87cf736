// A short message that slides up from the middle of the screen and closes itself when the slide ends. A new
// message replaces the text and starts the slide again.
#pragma once

#include <string>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class TipPanel : public BasePanel {
public:
    // How far the box rises, and in how many seconds.
    static constexpr float SlideHeight = 300.0f;
    static constexpr float SlideTime = 1.0f;

    void OnAwaken() override;
    void OnOpenPanel() override;

    void OnHandleTipMessage(const std::string& text);

private:
    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::RectTransform> tipRectTrans;
    engine::TweenHandle tipTweener;
};

}  // namespace lumatrek
