#pragma once

#include "platform/scene/component.hpp"

#include <cstdint>

namespace quorrin {

/// The survey prompt. It remembers when it was first seen, and that it was answered.
class Feedback : public Component {
public:
    /// Three days have passed since the prompt was first seen.
    bool IsButtonReady() const;
    /// What is left of those days, as text.
    std::string CheckTime() const;
    void openFeedback();
    void closeFeedback();

protected:
    void onStart() override;
    bool onBackKey() override;

private:
    static constexpr float msToWait = 2.592e8f;
    std::uint64_t lastButtonClick = 0;
};

} // namespace quorrin
