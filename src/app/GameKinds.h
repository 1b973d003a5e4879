#pragma once

namespace smokestack::content {

class ContentRegistry;

// Registers every kind the game's content can author: each subsystem adds its own list here.
void registerGameKinds(ContentRegistry& registry);

}  // namespace smokestack::content
