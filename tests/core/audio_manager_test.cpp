#include "core/audio/audio_manager.hpp"

#include "core/core_test.hpp"
#include "platform/services/audio.hpp"

namespace quorrin {
namespace {

using Sound = CoreTest;

TEST_F(Sound, TheMuteSwitchOutlastsARestartAndAVideoOnlyHoldsTheMusic) {
    const Layout scene = bareScene().holding({group("AudioManager").with<AudioManager>()});
    show(scene);
    EXPECT_TRUE(AudioManager::instance()->firstMusic()->wasPlayed());
    AudioManager::instance()->MuteSound();
    frame();

    restart();
    show(scene);
    AudioManager& audio = *AudioManager::instance();
    EXPECT_EQ(audio.firstSound()->volume(), 0);
    EXPECT_EQ(audio.firstMusic()->volume(), 0.1f);
    audio.MuteSound();
    EXPECT_EQ(audio.firstSound()->volume(), 0.5f);

    GameManager::PauseMusic();
    frame();
    EXPECT_TRUE(audio.firstMusic()->isMuted());
    EXPECT_FALSE(audio.firstSound()->isMuted());
    GameManager::ResumeMusic();
    frame();
    EXPECT_FALSE(audio.firstMusic()->isMuted());
}

} // namespace
} // namespace quorrin
