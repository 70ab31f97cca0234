// The single persistent instance rule of the advertising objects: the first one made registers
// itself and survives scene loads; a copy that a later scene brings destroys itself when it is
// created and never serves a request.
#pragma once

#include "platform/engine.h"

namespace jc {

template <class T>
void KeepSingleInstance(Ref<T>& instance, T& self) {
    if (!instance) {
        instance = Ref<T>(self);
        DontDestroyOnLoad(self.gameObject());
    } else if (instance.get() != &self) {
        Destroy(self.gameObject());
    }
}

}  // namespace jc
