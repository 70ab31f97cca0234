// The level button's look. Its child 1 carries the number.
#include "progress/level.h"

#include <algorithm>

#include "platform/presentation.h"
#include "progress/CampaignShape.h"

namespace jc {

void level::OnCreate() {
    // A copy of the template still points at the template's star; take this button's own.
    if (star && star->parent().get() != &object()) star = object().FindChild(star->name());
    const Ref<Text> number = object().Child(1)->GetComponent<Text>();
    if (map->UnLocked) {
        // A stored star count outside 0..3 shows the nearest picture.
        const int stars = std::clamp(map->Stars, 0, 3);
        star->GetComponent<Sprite>()->sprite = starSprite[static_cast<std::size_t>(stars)];
        lvshow = Campaign::NumberInWorld(map->Level);
        number->text = std::to_string(lvshow);
    } else {
        GetComponent<Sprite>()->sprite = mapsprite.at(1);
        star->SetActive(false);
        GetComponent<BoxHitArea>()->SetEnabled(false);
        number->text.clear();
    }
}

}  // namespace jc
