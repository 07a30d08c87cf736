/*
 * Plays the shared button click at fixed settings through AudioManager.
 */
#include "src/ui/panels/ClickSound.h"

#include "src/gameplay/AudioManager.h"

namespace lumatrek {

void PlayClickSound() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

}  // namespace lumatrek
