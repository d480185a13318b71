#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class AudioSource;

/// Plays the game's sounds and music by name, and keeps the two mute switches in the preferences.
class AudioManager : public Component {
public:
    /// The scene's manager, or an empty handle.
    static Handle<AudioManager> instance();

    /// "Click" or "Upgrade".
    void Play(const std::string& name);
    void PlayMusic(const std::string& name);
    /// Each switches its group off if it is on, and on if it is off.
    void MuteSound();
    void MuteMusic();

    Handle<AudioSource> firstSound() const;
    Handle<AudioSource> firstMusic() const;

protected:
    void onCreate() override;
    void onStart() override;

private:
    struct Clip {
        std::string name;
        Handle<AudioSource> source = {};
    };
    /// Clips that are muted together.
    struct Group {
        const char* preferenceKey;
        float volume;
        bool loops;
        std::vector<Clip> clips;
        bool muted = false;

        bool play(const std::string& name) const;
        void setMuted(bool mute);
    };

    Group sounds{"muteSound", 0.5f, false, {{"Click"}, {"Upgrade"}}};
    Group music{"muteMusic", 0.1f, true, {{"MainTheme"}}};
};

} // namespace quorrin
