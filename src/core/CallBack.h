// The callback types the services use to report that something finished, or what it produced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/core/Delegate.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace lumatrek {

using CallBack = Delegate<>;
using IntCallBack = Delegate<int32_t>;
using BoolCallBack = Delegate<bool>;
using FloatCallBack = Delegate<float>;
using StringCallBack = Delegate<const std::string&>;
using TwoIntCallBack = Delegate<int32_t, int32_t>;
// A song's decoded audio, as the song loader hands it over.
using ClipCallBack = Delegate<const std::shared_ptr<engine::AudioClip>&>;

}  // namespace lumatrek
