// Registers the five scenes of the game with their builders.
#pragma once

#include <string>

namespace jc {

class Engine;

void RegisterGameScenes(Engine& engine);

// Builds the first scene: the loading screen, or with a mode ("classic" or "campaign") and a
// map name the play screen on that map at once, for trying a level and for measuring.
void StartGame(Engine& engine, const std::string& mode, const std::string& map);

}  // namespace jc
