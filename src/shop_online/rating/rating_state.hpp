#pragma once

#include <string>

namespace quorrin {

/// How the player has answered the rating prompt. The game file keeps the text.
class RatingState {
public:
    static constexpr const char* neverAsked = "";
    static constexpr const char* later = "later";
    static constexpr const char* declined = "declined";
    static constexpr const char* rated = "true";

    static const std::string& getRatedGameString();
    static void setRatedGameString(const std::string& status);
    /// Neither of these undoes a rating or a refusal.
    static void rateLater();
    static void declineRating();

private:
    std::string ratedGameString;
};

} // namespace quorrin
