#include "src/ui/framework/ShowTip.h"

#include "src/core/MessageManager.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

void ShowTip(const std::string& text) {
    UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    // Sent even when the tip panel did not subscribe, so that the bus reports the missing listener.
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", text);
}

}  // namespace lumatrek
