// The game's ten sound cues, played through the one persistent Sound object. Every caller goes
// through Sound::sound (test it first: it is empty until the first Sound is made); the first Sound
// made survives scene loads and later copies destroy themselves.
#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/statics.h"

namespace jc {

class Music;
class Sound;

// Sound's and Music's process-wide fields, with their values as the program starts.
struct SoundFields {
    Ref<Sound> sound{};    // the single live instance; empty before one exists
    bool isSound = false;  // cues are audible; set from the "sound" switch
};
struct MusicFields {
    Ref<Music> music{};
    bool isMusic = false;  // kept for the settings screen; the game does not read it
};

class Sound : public Behaviour<Sound> {
  public:
    static inline Ref<Sound>& sound = staticFields<SoundFields>.sound;
    static inline bool& isSound = staticFields<SoundFields>.isSound;

    // The clips by cue index (jewelclr, boom, bliz, elec, unSwap, icecash, lockcash, click,
    // pass, fail); set in the scene.
    std::array<std::string, 10> aclip;

    void OnCreate() override;

    void jewelclr() { Play(0); }
    void boom() { Play(1); }
    void bliz() { Play(2); }
    void elec() { Play(3); }
    void unSwap() { Play(4); }
    void icecash() { Play(5); }
    void lockcash() { Play(6); }
    void click() { Play(7); }
    void pass() { Play(8); }
    void fail() { Play(9); }

  private:
    void Play(int index);
};

// The background music: one persistent looping source, switched by muting so that it keeps
// its place in the track.
class Music : public Behaviour<Music> {
  public:
    static inline Ref<Music>& music = staticFields<MusicFields>.music;
    static inline bool& isMusic = staticFields<MusicFields>.isMusic;

    void OnCreate() override;
    void MusicON();
    void MusicOFF();
};

}  // namespace jc
