// The GamePanel screen: its template's children, its buttons and what it shows on each opening.
#pragma once

#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class GamePanel : public BasePanel {};

}  // namespace lumatrek
