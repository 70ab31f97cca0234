// The persistent sound and music objects, which every scene brings so that whichever scene a
// run starts on has them; copies made by later scenes destroy themselves.
#pragma once

namespace jc {

void AddAudioObjects();

}  // namespace jc
