/*
 * Forwards panel requests to the functions installed in the current game root. Each function is
 * tested before its call, because calling an empty std::function throws.
 */
#include "src/core/Panels.h"

#include <utility>

#include "src/core/GameRoot.h"

namespace lumatrek {

namespace {

PanelOpener& Installed() {
    return GameRoot::Current().Slot<PanelOpener>();
}

}  // namespace

void InstallPanelOpener(PanelOpener opener) {
    // Replaces all three functions at once; any left empty in the new opener stop working.
    Installed() = std::move(opener);
}

void OpenPanel(PanelType type) {
    if (const PanelOpener& opener = Installed(); opener.open) opener.open(type);
}

void ClosePanel(PanelType type) {
    if (const PanelOpener& opener = Installed(); opener.close) opener.close(type);
}

bool IsPanelOpen(PanelType type) {
    const PanelOpener& opener = Installed();
    return opener.isOpen && opener.isOpen(type);
}

}  // namespace lumatrek
