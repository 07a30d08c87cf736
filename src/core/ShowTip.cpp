#include "src/core/ShowTip.h"

#include "src/core/BusMessages.h"
#include "src/core/MessageManager.h"
#include "src/core/Panels.h"

namespace lumatrek {

void ShowTip(const std::string& text) {
    OpenPanel(PanelType::TipPanel);
    // Sent even when the tip panel did not subscribe, so that the bus reports the missing listener.
    MessageManager::BroadMessage(BusMessages::OnHandleTipMessage, text);
}

}  // namespace lumatrek
