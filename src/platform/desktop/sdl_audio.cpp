/*
 * Plays clips on SDL_mixer channels, with one Voice record for each channel. Callers hold voice
 * numbers, which channelOf turns back into channels, so a number whose channel has been reused is
 * simply not found. The records outlive the device: closing it for a pause keeps them, and
 * reopening restarts the loops from their beginning.
 */
#include "platform/desktop/sdl_audio.hpp"

#include "platform/services/log.hpp"
#include "platform/storage/assets.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quorrin {
namespace {

// The format of the clips, so that they need no converting.
constexpr int sampleRate = 22050;
constexpr int mono = 1;

} // namespace

SdlAudio::SdlAudio(bool audible) : audible(audible), channels(MIX_CHANNELS) {
    open();
}

SdlAudio::~SdlAudio() {
    close();
}

void SdlAudio::open() {
    if (!audible || isOpen) return;
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, mono, 1024, nullptr, 0) == 0;
    if (!isOpen) Log::info("No audio device: the game runs silently");
    // A failed opening also clears the wish for sound, so later resumes do not try again.
    audible = isOpen;
}

void SdlAudio::close() {
    if (!std::exchange(isOpen, false)) return;
    Mix_HaltChannel(-1);
    // The chunks go before the mixer that loaded them closes, and are loaded again on demand.
    clips.clear();
    Mix_CloseAudio();
}

void SdlAudio::setPaused(bool paused) {
    if (paused) return close();
    if (isOpen) return;
    open();
    for (int channel = 0; isOpen && channel < MIX_CHANNELS; ++channel)
        if (channels[channel].loop) start(channel);
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    for (int channel = 0; isOpen && channel < MIX_CHANNELS; ++channel) {
        if (Mix_Playing(channel)) continue;
        // Recorded before start, which finds the channel by the voice's number when it sets the
        // volume.
        channels[channel] = {nextVoice, clip, volume, loop};
        start(channel);
        return nextVoice++;
    }
    return -1;
}

void SdlAudio::start(int channel) {
    const Voice& voice = channels[channel];
    auto& chunk = clips[voice.clip];
    // A clip that fails to load leaves an empty entry, so the next start tries again.
    if (!chunk) chunk.reset(Mix_LoadWAV((Assets::root() + "/audio/" + voice.clip + ".wav").c_str()), Mix_FreeChunk);
    setVolume(voice.id, voice.volume);
    if (chunk) Mix_PlayChannel(channel, chunk.get(), voice.loop ? -1 : 0);
}

int SdlAudio::channelOf(int voice) const {
    const auto found = std::ranges::find(channels, voice, &Voice::id);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

void SdlAudio::setVolume(int voice, float volume) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    channels[channel].volume = volume;
    // A volume of .5 becomes 64 of 128. While the device is closed only the record changes, and
    // start applies it later.
    if (isOpen) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudio::stop(int voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    // Cleared even while the device is closed, or a loop stopped during a pause would return on
    // resume.
    channels[channel] = {};
    if (isOpen) Mix_HaltChannel(channel);
}

} // namespace quorrin
