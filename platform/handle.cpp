// The slot table behind every handle.
#include "platform/handle.h"

#include <cassert>

namespace jc {
namespace {
// One counter serves every table, so two live objects never share a generation until it wraps; the
// second increment steps over 0 at that wrap.
std::uint32_t nextGeneration() {
    static std::uint32_t counter = 0;
    if (++counter == 0) ++counter;  // 0 means "no object"
    return counter;
}
}  // namespace

HandleTable::HandleTable() {
    active_ = this;
}

HandleTable::~HandleTable() {
    // A table constructed later has already replaced active_, so destroying an older one must
    // leave the newer in place.
    if (active_ == this) active_ = nullptr;
}

void HandleTable::Add(Tracked& object) {
    assert(object.handle_.generation == 0 && "object registered twice");
    std::uint32_t index;
    // The slot freed last is reused first. If slot 3 held generation 7 and now gets 12, an old
    // handle {3, 7} still fails Lookup.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index] = {&object, nextGeneration()};
    object.handle_ = {index, slots_[index].generation};
}

void HandleTable::Remove(Tracked& object) {
    const HandleId id = object.handle_;
    assert(Lookup(id) == &object && "removing an object the table does not hold");
    slots_[id.index] = {};
    free_.push_back(id.index);
    object.handle_ = {};
}

}  // namespace jc
