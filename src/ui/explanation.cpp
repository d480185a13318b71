/*
 * Makes a help sheet out of an ordinary dialog, with one band of picture and text for each point,
 * in the given order, and a single button below them.
 */
#include "ui/explanation.hpp"

#include "ui/kit.hpp"

namespace quorrin {

Layout explanationPoint(const ExplanationPoint& point) {
    return band("", {image(point.sprite).size(120), paragraph("Text", point.text, theme::body.sized(34).left())});
}

// The sheet has no cross and the button does nothing but call `close`, so `close` has to hide the
// sheet itself.
Layout explanationSheet(std::string name, Caption title, const std::vector<ExplanationPoint>& points,
                        std::function<void(Object& button)> close) {
    Layouts content;
    for (const ExplanationPoint& point : points)
        content.push_back(explanationPoint(point));
    content.push_back(primaryButton("GotItButton", Text{"OK"}).onClicked(std::move(close)));
    return dialog(std::move(name), std::move(title), content, {.width = 880, .exitButton = "", .gap = 18}).hidden();
}

Layout infoCorner(std::string name) {
    return imageButton(std::move(name), "icons/info").size(112).anchor(Anchor::TopLeft, -26, -40);
}

} // namespace quorrin
