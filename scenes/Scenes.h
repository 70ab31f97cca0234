// Registers the five scenes of the game with their builders.
#pragma once

namespace jc {

class Engine;

void RegisterGameScenes(Engine& engine);

}  // namespace jc
