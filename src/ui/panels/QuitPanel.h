// The question the top screen asks before the game ends: quitting ends it (the save is already on disk),
// cancelling, the close button, a touch beside the dialog or the back key again keep playing.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class QuitPanel : public BasePanel {
public:
    void OnAwaken() override;
    void OnOpenPanel() override;
    bool OnBack() override;

private:
    void OnHandleQuitBtn();
    void OnHandleCancelBtn();

    engine::Handle<engine::RectTransform> dialogTrans;
};

}  // namespace lumatrek
