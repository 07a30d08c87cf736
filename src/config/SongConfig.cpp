/*
 * Tells the kinds named in BlockKind from other numbers: 13 gives true, while 14 falls through to
 * false.
 */
#include "src/config/SongConfig.h"

namespace lumatrek {

bool IsKnownBlockKind(int32_t type) {
    switch (static_cast<BlockKind>(type)) {
        case BlockKind::Plain:
        case BlockKind::ColourStep:
        case BlockKind::Moving:
        case BlockKind::Obstacle:
        case BlockKind::ObstacleReset:
            return true;
    }
    return false;
}

}  // namespace lumatrek
