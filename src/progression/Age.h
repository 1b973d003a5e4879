#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Math.h"

namespace smokestack {

class FactoryData;

// One era of the game: its identifier (part of the worker animation names), its display name,
// the factories authored with it and the background colour of the camera while it lasts.
struct Age : public Authored {
    std::string id;
    std::string ageName;
    // Authored with the age for reference; the game reads each age's catalogue from the
    // factory catalogue instead.
    std::vector<std::shared_ptr<FactoryData>> factories;
    eng::Color backgroundColor{0.2f, 0.25f, 0.3f, 1};
};

}  // namespace smokestack
