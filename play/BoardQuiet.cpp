// The quiet test, cheapest conditions first: it runs every frame while the bot waits.
#include "play/BoardQuiet.h"

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "play/JewelSpawn.h"
#include "play/Process.h"

namespace jc {

bool IsBoardQuiet() {
    if (Process::DropTimer > 0 || GameEditor::down) return false;
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& ref : column) {
            const Jewel* j = ref.get();
            if (!j) continue;
            const Vec3& p = j->object().localPosition;
            if (j->isMove || j->baseY != -1 || j->checksPending > 0) return false;
            // A swap target on the jewel's own line is never run and stays set; only a target
            // still ahead counts.
            if ((j->X != -1 && j->X != p.x) || (j->Y != -1 && j->Y != p.y)) return false;
        }
    // The drop that follows the timer runs in the drop timer's next step.
    if (Ref<SceneObject> screen = Find("Screen"))
        if (const Process* process = screen->GetComponent<Process>().get())
            return process->isdroped;
    return true;
}

}  // namespace jc
