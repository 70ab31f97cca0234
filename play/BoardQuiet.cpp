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
            if (j->isMoving() || j->checksPending > 0) return false;
        }
    // The drop that follows the timer runs in the drop timer's next step.
    if (Ref<SceneObject> screen = Find("Screen"))
        if (const Process* process = screen->GetComponent<Process>().get())
            return process->isdroped;
    return true;
}

}  // namespace jc
