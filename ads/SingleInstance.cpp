// The engine's side of the single instance rule.
#include "ads/SingleInstance.h"

#include "platform/engine.h"

namespace jc {

void KeepAcrossSceneLoads(Component& self) {
    DontDestroyOnLoad(self.gameObject());
}

void DestroyLaterCopy(Component& self) {
    Destroy(self.gameObject());
}

}  // namespace jc
