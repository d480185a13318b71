#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

enum class Emotions { happy, hungry, bored, exhausted, sleepy, upgrade };

/// Shows short-lived bubbles over figures, in their child "Emotion".
class EmotionController : public Component {
public:
    using Emotions = quorrin::Emotions;

    void activateEmotion(Object& vovuv, Emotions emotion);
    /// Hides the figure's bubble once its time is up; the caller starts it.
    static Routine deactivateEmotions(Handle<Object> vovuv);
};

} // namespace quorrin
