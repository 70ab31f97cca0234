// What "next" on the win panel does with a won campaign level: the level's record keeps its
// best score and stars, goes into the level table and the save, the following level opens,
// and play goes straight on with it.
#pragma once

#include <cstdint>

#include "progress/Player.h"

namespace jc {

// `current` is the play screen's record (MapLoader::MapPlayer), `score` the final score and
// `stars` (1..3) the rating of this play. The two saves of the table are one commit, and the
// saved best and stars only ever rise. On the last level, or for a record that is not the
// save's level of its number (another map), nothing is recorded and the home screen loads;
// otherwise `current` becomes the following level's record, freshly read from the save, and
// the play screen loads.
void RecordWonLevel(PlayerRef& current, std::int64_t score, std::int32_t stars);

}  // namespace jc
