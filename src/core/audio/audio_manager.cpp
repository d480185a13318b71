/*
 * Plays sounds and music by name from two groups of clips, each clip with its own audio source.
 * The first manager of a run registers itself and builds the sources; later ones destroy
 * themselves. On start the stored mute settings are applied before the main theme plays.
 */
#include "core/audio/audio_manager.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/log.hpp"
#include "platform/storage/preferences.hpp"

namespace quorrin {
namespace {

struct AudioState {
    Handle<AudioManager> instance;
};

} // namespace

Handle<AudioManager> AudioManager::instance() {
    return runState<AudioState>().instance;
}

void AudioManager::onCreate() {
    // A later manager returns before the loop below, so its clips get no sources.
    if (instance()) {
        object().destroy();
        setEnabled(false);
        return;
    }
    runState<AudioState>().instance = this;
    // The first manager of a run outlives its scene, so that the music plays on from scene to scene rather than
    // starting again with every journey.
    object().setParent(Scenes::persistent());
    for (Group* group : {&sounds, &music})
        for (Clip& clip : group->clips)
            clip.source = object().add<AudioSource>(clip.name, group->volume, group->loops);
}

void AudioManager::onStart() {
    for (Group* group : {&music, &sounds})
        group->setMuted(Preferences::getInt(group->preferenceKey) != 0);
    PlayMusic("MainTheme");
}

void AudioManager::Play(const std::string& name) {
    if (!sounds.play(name)) Log::warning("Sound: " + name + " not found!");
}

// Unlike Play, it drops an unknown name without a warning.
void AudioManager::PlayMusic(const std::string& name) {
    music.play(name);
}

void AudioManager::MuteSound() {
    sounds.setMuted(!sounds.muted);
}

void AudioManager::MuteMusic() {
    music.setMuted(!music.muted);
}

Handle<AudioSource> AudioManager::firstSound() const {
    // The group must hold at least one clip.
    return sounds.clips.front().source;
}

Handle<AudioSource> AudioManager::firstMusic() const {
    return music.clips.front().source;
}

// Where clips share a name, only the first plays.
bool AudioManager::Group::play(const std::string& name) const {
    for (const Clip& clip : clips) {
        if (clip.name != name) continue;
        clip.source->play();
        return true;
    }
    return false;
}

void AudioManager::Group::setMuted(bool mute) {
    muted = mute;
    Preferences::setInt(preferenceKey, mute);
    // Muting sets the volume to 0 and stops nothing, so play still returns true for a muted clip.
    for (const Clip& clip : clips)
        clip.source->setVolume(mute ? 0 : volume);
}

} // namespace quorrin
