/*
 * Carries the dialog's choice to the payer through a preference, as a fixed prefix followed by the
 * number of the choice. `give` writes it, and `take` reads it once and turns it into a factor.
 */
#include "core/offline/welcome_back_answer.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/preferences.hpp"

namespace quorrin::WelcomeBackAnswer {
namespace {

constexpr auto answerKey = "FactorAnswerFromWelcomeBack";
constexpr auto returnAnswerFactor = "DO_NOT_TRANSLATE_WelcomeBackAnswer:Factor";

std::string textOf(int choice) {
    return returnAnswerFactor + std::to_string(choice);
}

} // namespace

void give(int choice) {
    Preferences::setString(answerKey, textOf(choice));
}

std::optional<double> take(double videoFactor) {
    const std::string answer = Preferences::getString(answerKey);
    if (answer.empty()) return std::nullopt;
    // Cleared before it is compared, so an unknown answer is used up too; that one gives 0, not
    // the empty result of a missing answer.
    forget();
    if (answer == textOf(1)) return 1;
    if (answer == textOf(2)) return videoFactor;
    if (answer == textOf(diamondFactor)) return diamondFactor;
    OrvelLogger::Error("Wrong answer received from WelcomeBack Scene");
    return 0;
}

void forget() {
    Preferences::deleteKey(answerKey);
}

} // namespace quorrin::WelcomeBackAnswer
