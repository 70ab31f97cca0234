// The calmer flashes switch in the store.
#include "frontend/CalmFlashes.h"

#include "platform/store.h"

namespace jc {

bool CalmFlashesOn() {
    return Store::GetString(kCalmFlashesKey, "OFF") == "ON";
}

void SetCalmFlashes(bool on) {
    Store::SetString(kCalmFlashesKey, on ? "ON" : "OFF");
}

}  // namespace jc
