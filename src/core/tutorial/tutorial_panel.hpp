#pragma once

#include "platform/scene/layout.hpp"

#include <array>

namespace quorrin {

class Label;

/// One explanation for a TutorialPanel, in five languages, with the face that goes with it.
struct TutorialStep {
    enum class EMOTIONS { neutral, happy, worried };
    enum class LANGUAGES { de, en, fr, es, it };

    EMOTIONS emotion = EMOTIONS::neutral;
    std::array<std::string, 5> text = {"Deutscher Tutorial Text", "Englischer Tutorial Text",
                                       "Französischer Tutorial Text", "Spanischer Tutorial Text",
                                       "Italienischer Tutorial Text"};
};

/// Shows a step page by page in its label "Text", and goes away after the last. "ScrollButton" shows while more
/// pages follow.
class TutorialPanel : public Component {
public:
    void setStep(TutorialStep newStep, TutorialStep::LANGUAGES newLanguage);
    void NextPage();

protected:
    void onStart() override;

private:
    void showPage(int page);

    TutorialStep step;
    TutorialStep::LANGUAGES language = TutorialStep::LANGUAGES::en;
    Handle<Label> text;
};

/// Opens a TutorialPanel for any of its steps, one panel at a time.
class TutorialPanelController : public Component {
public:
    Layout panelTemplate;
    std::vector<TutorialStep> tutorialSteps;
    TutorialStep::LANGUAGES language = TutorialStep::LANGUAGES::en;

    void CreatePanel(int step);

private:
    Handle<Object> activePanel;
};

} // namespace quorrin
