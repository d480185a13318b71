/*
 * Checks the sound manager in scenes that hold little else: what its switch and a pause change,
 * and what outlives a restart or a change of scene. The manager is reached through its single
 * instance, which must be fetched anew after a restart.
 */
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
    // Turns the sounds off by their volume and leaves the music at 0.1. The same call after the
    // restart turns them on again, so it is a toggle.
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

TEST_F(Sound, TheMusicPlaysOnFromSceneToScene) {
    for (const char* name : {"Choclate_City", "Icecream_City"})
        Scenes::catalogue()[name] = [] { return bareScene().holding({group("AudioManager").with<AudioManager>()}); };
    enter("Choclate_City");
    AudioSource* const music = AudioManager::instance()->firstMusic().get();
    enter("Icecream_City");
    enter("Choclate_City");
    // The same object, not merely the same tune: a new source would start the music over. Two null
    // pointers would be equal too, hence the check below.
    EXPECT_EQ(AudioManager::instance()->firstMusic().get(), music);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isMuted());
}

} // namespace
} // namespace quorrin
