// The list of static resets.
#include "platform/statics.h"

#include <vector>

namespace jc {
namespace {
std::vector<Statics::ResetFn>& resets() {
    static std::vector<Statics::ResetFn> list;
    return list;
}
}  // namespace

bool Statics::Register(ResetFn reset) {
    resets().push_back(reset);
    return true;
}

void Statics::ResetAll() {
    for (ResetFn reset : resets())
        reset();
}

}  // namespace jc
