// The random player. A gesture is written out as pointer steps when it starts and played one
// step a frame, so a drag takes several frames with the pointer held down, as a finger's does.
#include "tools/players/monkey.h"

#include "clearing/Jewel.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/BoardRoot.h"
#include "play/Supporter.h"

namespace jc {

namespace {

// A new gesture starts on about one idle frame in twelve: several a second, mostly while the
// board is still busy with the last one.
constexpr int kStartOneIn = 12;

}  // namespace

Monkey::Monkey(Engine& engine, HeadlessBackend& backend, std::uint64_t seed)
    : engine_(engine), backend_(backend), rng_(seed ^ 0x6a09e667f3bcc909ull) {}

bool Monkey::PointAt(int x, int y, Vec2& pixel) const {
    const SceneObject* root = BoardRoot();
    if (!root) return false;
    const Vec2 world = root->worldTransform().Apply({static_cast<float>(x), static_cast<float>(y)});
    pixel = engine_.camera().WorldToScreen(world);
    return true;
}

void Monkey::TapPixel(Vec2 pixel) {
    backend_.Press(pixel);
    backend_.Release(pixel);
}

void Monkey::BeforeFrame() {
    // While paused the board lies under the pause panel, whose buttons leave the screen: only
    // the back key, which closes it, is pressed then. (Until there is a pause panel the back
    // key pauses nothing, and this waits for nothing.)
    if (Touch::isPause) {
        steps_.clear();
        if (resumeIn_ > 0) --resumeIn_;
        if (resumeIn_ == 0) {
            backend_.Back();
            resumeIn_ = 20 + Below(40);
        }
        return;
    }
    if (next_ < steps_.size()) {
        const Step& s = steps_[next_++];
        switch (s.kind) {
            case Step::Press:
                backend_.Press(s.pixel);
                break;
            case Step::Move:
                backend_.MoveTo(s.pixel);
                break;
            case Step::Release:
                backend_.Release(s.pixel);
                break;
            case Step::Tap:
                TapPixel(s.pixel);
                break;
        }
        return;
    }
    if (Below(kStartOneIn) == 0) Start();
}

void Monkey::Start() {
    steps_.clear();
    next_ = 0;
    static constexpr Gesture kMix[20] = {
        Gesture::FinderMove, Gesture::FinderMove, Gesture::FinderMove, Gesture::FinderMove,
        Gesture::FinderMove, Gesture::FinderMove, Gesture::Tap,        Gesture::Tap,
        Gesture::Tap,        Gesture::Tap,        Gesture::Drag,       Gesture::Drag,
        Gesture::Drag,       Gesture::Drag,       Gesture::Drag,       Gesture::TapBusy,
        Gesture::TapBusy,    Gesture::TapBusy,    Gesture::TapBusy,    Gesture::Back,
    };
    const Gesture g = kMix[Below(20)];
    Vec2 pixel;
    switch (g) {
        case Gesture::FinderMove: {
            // Whenever it comes, quiet board or not: the pair is pressed where it is now.
            Supporter finder;
            const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
            for (const Ref<Jewel>& j : move) {
                const Jewel* p = j.get();
                if (!p) return;
                const Vec3 at = p->object().position();
                steps_.push_back({Step::Tap, engine_.camera().WorldToScreen({at.x, at.y})});
            }
            ++moves_;
            break;
        }
        case Gesture::Tap: {
            // One draw after the other: the order of a call's arguments is the compiler's.
            const int x = Below(kColumns);
            const int y = Below(kRows);
            if (!PointAt(x, y, pixel)) return;
            steps_.push_back({Step::Tap, pixel});
            break;
        }
        case Gesture::Drag: {
            // From a random position one to three cells on, diagonals too, two moves a cell,
            // now and then lingering with the pointer down.
            int x = Below(kColumns), y = Below(kRows);
            if (!PointAt(x, y, pixel)) return;
            steps_.push_back({Step::Press, pixel});
            const int dx = Below(3) - 1, dy = Below(3) - 1;
            const int cells = 1 + Below(3);
            Vec2 from = pixel;
            for (int i = 0; i < cells && OnBoard(x + dx, y + dy); ++i) {
                x += dx;
                y += dy;
                Vec2 to;
                PointAt(x, y, to);
                steps_.push_back({Step::Move, (from + to) * 0.5f});
                steps_.push_back({Step::Move, to});
                for (int linger = Below(4) == 0 ? 1 + Below(20) : 0; linger > 0; --linger)
                    steps_.push_back({Step::Move, to});
                from = to;
            }
            steps_.push_back({Step::Release, from});
            break;
        }
        case Gesture::TapBusy: {
            // A jewel that is falling, gliding or vanishing, where it is drawn now.
            const SceneObject* root = BoardRoot();
            if (!root) return;
            std::vector<Vec3> busy;
            for (int i = 0; i < root->childCount(); ++i) {
                const SceneObject* o = root->Child(i).get();
                if (!o || o->name().find("Jewel") == std::string::npos) continue;
                if (const Jewel* j = o->GetComponent<Jewel>().get();
                    j && (j->isMoving() || j->isDestroy))
                    busy.push_back(o->position());
            }
            if (busy.empty()) return;
            const Vec3 at = busy[static_cast<std::size_t>(Below(static_cast<int>(busy.size())))];
            steps_.push_back({Step::Tap, engine_.camera().WorldToScreen({at.x, at.y})});
            break;
        }
        case Gesture::Back:
            backend_.Back();
            resumeIn_ = 20 + Below(40);
            break;
    }
}

}  // namespace jc
