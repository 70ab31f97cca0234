// The sound cues and the music, as scene objects.
#include "scenes/AudioObjects.h"

#include "frontend/Sound.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace jc {

// Builds the sound effect player with its ten clips, and a looping music source that starts by
// itself.
void AddAudioObjects() {
    Ref<SceneObject> s = CreateObject("Sound");
    s->AddComponent<AudioSource>();
    Sound& sound = s->AddComponent<Sound>();
    // Order matters: name i fills aclip[i], so "click" is clip 7, and a name inserted earlier
    // would shift it.
    const char* cues[10] = {"jewelclr", "boom",     "bliz",  "elec", "unSwap",
                            "icecash",  "lockcash", "click", "pass", "fail"};
    for (std::size_t i = 0; i < 10; ++i)
        sound.aclip[i] = std::string("Sound/") + cues[i];

    Ref<SceneObject> m = CreateObject("Music");
    AudioSource& source = m->AddComponent<AudioSource>();
    source.clip = "Sound/music";
    source.loop = true;
    source.playOnStart = true;
    m->AddComponent<Music>();
}

}  // namespace jc
