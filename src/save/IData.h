// Empty base of the records that the save store keeps.
#pragma once

namespace lumatrek {

struct IData {};

}  // namespace lumatrek
