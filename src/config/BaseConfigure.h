// The base of every table record: the table loader accepts only classes derived from it.
#pragma once

namespace lumatrek {

struct BaseConfigure {};

}  // namespace lumatrek
