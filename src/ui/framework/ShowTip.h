// Tells the player something went wrong: opens the tip panel and hands it the text.
#pragma once

#include <string>

namespace lumatrek {

// The panel opens first, so it is listening when the text is broadcast.
void ShowTip(const std::string& text);

}  // namespace lumatrek
