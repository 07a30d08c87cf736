#include "src/ui/framework/ShowTip.h"

#include "src/core/MessageManager.h"
#include "src/ui/framework/UIPanelManager.h"

namespace lumatrek {

void ShowTip(const std::string& text) {
    UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    if (MessageManager::IsExist("OnHandleTipMessage"))
        MessageManager::BroadMessage<std::string>("OnHandleTipMessage", text);
}

}  // namespace lumatrek
