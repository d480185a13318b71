#pragma once

#include "platform/scene/layout.hpp"
#include "ui/pieces.hpp"

namespace quorrin {

/// Zezo's speech over a dimmed scene, which both tutorials use. It stays until the player has tapped through it.
class GuidePanel : public Component {
public:
    /// The values of the integer "Emotion" of the animator on "Panel/Rora".
    enum class Emotion { Neutral, Happy, Worried };
    /// High is for talking about something that he would otherwise stand in front of. Beside is for something that
    /// lies too close below the top bar for either: he stands beside his words, under the top bar's goal.
    enum class Place { Low, High, Beside };

    /// Shows the panel with a text whose pages are separated by ';', and a sprite over the text if one is given.
    void explain(const std::string& text, Emotion emotion = Emotion::Neutral, const std::string& picture = {},
                 Place place = Place::Low);
    bool isExplaining() const { return object().isActive(); }

    /// "NextTextButton" turns the page. On the last one "NextStepButton" takes its place, and hides the panel.
    void OnNextTextToDisplayButtonClicked();
    void OnNextStepButtonClicked();

private:
    void arrange(Place place);

    std::vector<std::string> allZezoTexts;
    std::size_t textCounter = 0;
};

/// "ZezoTutorialPanel", hidden, with a GuidePanel on it. It swallows taps, so it belongs over the HUD.
/// The speech leaves so much of the bottom of the screen in view.
Layout guidePanel(float bottomRoom);

/// Zezo, standing on his pivot. His animator has the integer "Emotion".
Layout zezoFigure(std::string name);

/// A pointer on a glow, which sets the white glove off against tents, clouds and icing.
Layout glowingHand(std::string name, Pointing direction);

/// A short instruction in a bubble, with Zezo's face beside it. Its label is "HintText"; taps pass through it.
Layout hintBubble(std::string name, const std::string& textKey);

} // namespace quorrin
