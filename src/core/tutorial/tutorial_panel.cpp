/*
 * Opens an explanation panel and pages through it: CreatePanel makes the panel and hands it a
 * step, onStart shows page 1, and NextPage advances until a call on the last page destroys the
 * panel.
 */
#include "core/tutorial/tutorial_panel.hpp"

#include "platform/animation/animator.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

// Only stores the step; onStart alone puts it on screen, so a call after that changes nothing
// visible.
void TutorialPanel::setStep(TutorialStep newStep, TutorialStep::LANGUAGES newLanguage) {
    step = std::move(newStep);
    language = newLanguage;
}

void TutorialPanel::onStart() {
    text = child<Label>("Text");
    text->setText(step.text[static_cast<int>(language)]);
    showPage(1);
    if (const auto face = object().getInChildren<Animator>())
        face->setInteger("Emotion", static_cast<int>(step.emotion));
}

void TutorialPanel::NextPage() {
    if (text->page() < text->pageCount())
        showPage(text->page() + 1);
    else
        object().destroy();
}

void TutorialPanel::showPage(int page) {
    text->setPage(page);
    child("ScrollButton")->setActive(page < text->pageCount());
}

void TutorialPanelController::CreatePanel(int step) {
    if (activePanel) return;
    // at() throws for a step outside the list, before any panel has been made.
    const TutorialStep& content = tutorialSteps.at(step);
    activePanel = object().instantiate(panelTemplate.fill());
    activePanel->show();
    activePanel->get<TutorialPanel>()->setStep(content, language);
}

} // namespace quorrin
