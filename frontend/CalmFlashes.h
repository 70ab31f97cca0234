// The calmer flashes switch, for players sensitive to flashing light: kept in the store under
// "calmflashes" as "ON" or "OFF" (off when absent), as the music and sound switches are. The
// play screen reads it when it is built and draws its lightning, beams, explosions and the
// colour bomb's sweep with their calm looks; it changes no timing and no rule.
#pragma once

namespace jc {

inline constexpr const char* kCalmFlashesKey = "calmflashes";

bool CalmFlashesOn();
void SetCalmFlashes(bool on);

}  // namespace jc
