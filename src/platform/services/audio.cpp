/*
 * Plays a clip through the Audio service and keeps its voice number, which volume changes and
 * stopping need.
 */
#include "platform/services/audio.hpp"

#include "platform/services/log.hpp"
#include "platform/storage/assets.hpp"

namespace quorrin {

AudioSource::AudioSource(std::string clip, float volume, bool loop)
    : clip_(std::move(clip)), volume_(volume), loop_(loop) {
    if (!Assets::exists("audio/" + clip_ + ".wav")) Log::error("There is no sound \"" + clip_ + "\"");
}

void AudioSource::play() {
    stop();
    wasPlayed_ = true;
    voice_ = service<Audio>().play(clip_, audibleVolume(), loop_);
}

void AudioSource::stop() {
    // The voice is forgotten as it stops, so a second stop does nothing.
    if (voice_ >= 0) service<Audio>().stop(std::exchange(voice_, -1));
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (voice_ >= 0) service<Audio>().setVolume(voice_, audibleVolume());
}

void AudioSource::setMuted(bool muted) {
    // Sends the same volume again: 0.8 is heard as 0 while muted.
    if (std::exchange(muted_, muted) != muted) setVolume(volume_);
}

} // namespace quorrin
