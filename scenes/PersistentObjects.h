// The single persistent objects every scene brings, so that whichever scene a run starts on has
// them: the sound cues, the music and the advertising. Copies made by later scenes destroy
// themselves when they are created.
#pragma once

namespace jc {

void AddPersistentObjects();

}  // namespace jc
