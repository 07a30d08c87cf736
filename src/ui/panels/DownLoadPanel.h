// Shows how far a song's audio has arrived while a run is being prepared: a bar and "Loading...46%", and a
// cancel button that gives the song up and returns to the song list.
#pragma once

#include <string>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class DownLoadPanel : public BasePanel {
public:
    void OnAwaken() override;
    void OnOpenPanel() override;
    // The back key gives the song up as the cancel button does.
    bool OnBack() override {
        OnHandleCancelBtn();
        return true;
    }

    // `p` from 0 to 1.
    void OnHandleDownLoad(float p);
    void OnHandleCancelBtn();

    // "Loading..." and the progress as a whole percentage; outside 0..1 (or not a number) it is held there.
    [[nodiscard]] static std::string ProgressText(float p);

private:
    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Button> cancelBtn;
};

}  // namespace lumatrek
