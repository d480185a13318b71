#pragma once

namespace quorrin {

/// The feature that asks for a rewarded video. The numbers go to the server.
enum class VideoRequestors {
    X2Boost = 1,
    X2BoostCity,
    WelcomeBack,
    WelcomeBackCity,
    Blockade,
    ZezoBonus,
    FreeChest,
    QuestReload,
    Forge,
    ZezoBonusCity,
    ContinentBoost,
};

inline constexpr int videoRequestorCount = 11;

} // namespace quorrin
