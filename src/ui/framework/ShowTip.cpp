#include "src/ui/framework/ShowTip.h"

#include "src/core/MessageManager.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

void ShowTip(const std::string& text) {
    UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    MessageManager::BroadMessageIfHeard<std::string>("OnHandleTipMessage", text);
}

}  // namespace lumatrek
