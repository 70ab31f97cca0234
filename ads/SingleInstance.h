// The single persistent instance rule of the advertising objects: the first one made registers
// itself and survives scene loads; a copy that a later scene brings destroys itself when it is
// created and never serves a request.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

// The two ends of the rule for `self`'s object: kept across scene loads, or destroyed.
void KeepAcrossSceneLoads(Component& self);
void DestroyLaterCopy(Component& self);

template <class T>
void KeepSingleInstance(Ref<T>& instance, T& self) {
    if (!instance) {
        instance = Ref<T>(self);
        KeepAcrossSceneLoads(self);
    } else if (instance.get() != &self) {
        DestroyLaterCopy(self);
    }
}

}  // namespace jc
