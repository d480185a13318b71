#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/service.hpp"

namespace quorrin {

/// Plays the clips of assets/audio, each on a voice of its own.
class Audio : public Service {
public:
    /// Returns the voice, or -1 if nothing can be heard.
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void stop(int voice) = 0;
};

/// One clip with its volume. It falls silent when it is destroyed.
class AudioSource : public Component {
public:
    /// `clip` names assets/audio/<clip>.wav.
    explicit AudioSource(std::string clip, float volume = 1, bool loop = false);

    /// From the beginning.
    void play();
    void stop();
    bool wasPlayed() const { return wasPlayed_; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);

protected:
    void onDestroy() override { stop(); }

private:
    float audibleVolume() const { return muted_ ? 0 : volume_; }

    std::string clip_;
    float volume_;
    bool loop_;
    bool muted_ = false;
    bool wasPlayed_ = false;
    int voice_ = -1;
};

} // namespace quorrin
