// Puts a named atlas sprite on an image. Until the atlas holds the sprite the image keeps its name and draws
// its plain colour, so what the panel meant to show stays readable.
#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace lumatrek {

void ShowSprite(engine::Image* image, const std::string& atlasName, const std::string& imgName);

}  // namespace lumatrek
