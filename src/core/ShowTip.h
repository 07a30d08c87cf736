// Tells the player something went wrong: the tip panel opens (through the panel opener the user interface
// installs) and hears the text, so that any layer can tell the player without knowing the panels.
#pragma once

#include <string>

namespace lumatrek {

// The panel opens first, so it is listening when the text is broadcast.
void ShowTip(const std::string& text);

}  // namespace lumatrek
