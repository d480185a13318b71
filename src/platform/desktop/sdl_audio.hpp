#pragma once

#include "platform/services/audio.hpp"

#include <map>

struct Mix_Chunk;

namespace quorrin {

/// Sound through SDL_mixer. With no audio device, or none wanted, it stays silent.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(bool audible);
    ~SdlAudio() override;

    int play(const std::string& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void stop(int voice) override;
    /// Closes the device while the game is paused, since an open one keeps a thread busy mixing silence.
    void setPaused(bool paused);

private:
    struct Voice {
        int id = -1;
        std::string clip;
        float volume = 0;
        bool loop = false;
    };
    void open();
    void close();
    void start(int channel);
    int channelOf(int voice) const;

    bool audible;
    bool isOpen = false;
    int nextVoice = 0;
    std::vector<Voice> channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> clips;
};

} // namespace quorrin
