// The soft click every panel button plays before it does its work.
#pragma once

namespace lumatrek {

void PlayClickSound();

}  // namespace lumatrek
