/*
 * Shows an emotion bubble over a figure for three seconds. activateEmotion picks the sprite, pops
 * the bubble up and starts deactivateEmotions, the routine that hides it after the wait.
 */
#include "city/decoration/emotion_controller.hpp"

#include "platform/animation/motions.hpp"
#include "platform/widgets/image.hpp"

#include <array>

namespace quorrin {

namespace {

constexpr double bubbleSeconds = 3;

// In the order of the Emotions enum, whose values index this list, so a new emotion needs its
// sprite at the same position.
constexpr std::array emotionSprites{"figures/emotions/happy",  "figures/emotions/hungry",
                                    "figures/emotions/bored",  "figures/emotions/exhausted",
                                    "figures/emotions/sleepy", "figures/emotions/upgrade"};

} // namespace

void EmotionController::activateEmotion(Object& vovuv, Emotions emotion) {
    const auto index = static_cast<std::size_t>(emotion);
    const Handle<Object> bubble = vovuv.child("Emotion");
    bubble->get<Image>()->setSprite(index < emotionSprites.size() ? emotionSprites[index] : "");
    bubble->show();
    bubble->play(motion::popIn());
    startRoutine(deactivateEmotions(&vovuv));
    // Whoever carries the figure may be resting on its way, and sees to the bubble in its next step.
    if (const Handle<Object> holder = vovuv.parent())
        for (const auto& component : holder->components())
            component->wake();
}

Routine EmotionController::deactivateEmotions(Handle<Object> vovuv) {
    co_await seconds(bubbleSeconds);
    // The figure may have been destroyed during the wait.
    if (vovuv) vovuv->child("Emotion")->hide();
}

} // namespace quorrin
