// Sound cues and music, with the single persistent instance rule.
#include "frontend/Sound.h"

#include "platform/audio.h"
#include "platform/engine.h"

namespace jc {

namespace {
// The first instance registers itself and survives scene loads; a later copy that a scene
// brings is destroyed at once and never serves a request.
template <class T>
void KeepSingle(Ref<T>& instance, T& self) {
    if (!instance) {
        instance = Ref<T>(self);
        DontDestroyOnLoad(self.gameObject());
    } else if (instance.get() != &self) {
        Destroy(self.gameObject());
    }
}
}  // namespace

void Sound::OnCreate() {
    KeepSingle(sound, *this);
}

void Sound::Play(int index) {
    if (!isSound || sound.get() != this) return;
    if (Ref<AudioSource> source = GetComponent<AudioSource>())
        source->PlayOneShot(aclip[static_cast<std::size_t>(index)]);
}

void Music::OnCreate() {
    KeepSingle(music, *this);
    // A player who switched the music off never hears it, not even on the loading screen
    // before the home menu applies the switch: the first instance takes it from the start.
    if (music.get() == this && Store::GetString("music", "ON") != "ON") MusicOFF();
}

void Music::MusicON() {
    if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->SetMute(false);
}

void Music::MusicOFF() {
    if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->SetMute(true);
}

}  // namespace jc
