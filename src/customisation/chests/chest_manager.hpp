#pragma once

#include "customisation/chests/chest_info.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// The player's unopened chests, and how many were opened while a quest asked for it. Changes reach the disk with the
/// next save of the game file.
class ChestManager : public Component {
public:
    /// A kind's index is 0 Common, 1 Rare, 2 Epic or 3 Legendary.
    static constexpr int kindCount = 4;

    int commonchests = 0;
    int rarechests = 0;
    int epicchests = 0;
    int legendarychests = 0;

    bool hasAnyChest() const { return commonchests > 0 || rarechests > 0 || epicchests > 0 || legendarychests > 0; }

    void addCommonChest() { ++commonchests; }
    void addRareChest() { ++rarechests; }
    void addEpicChest() { ++epicchests; }
    void addLegendaryChest() { ++legendarychests; }

    // Each also counts the chest as opened.
    void removeCommonChest();
    void removeRareChest();
    void removeEpicChest();
    void removeLegendaryChest();

    void addOpenedChestAtIndex(int index);
    int getListOfCountersForOpeningChestsAtIndex(int index) const;
    void resetOpenedChestsForQuest();

    void initFromChestInfo(const ChestInfo& chestInfo);
    ChestInfo getChestInfo() const;

private:
    void countOpened(int index, bool isWanted);

    /// By kind; empty until a quest first counts a chest.
    std::vector<int> questCounterForOpeningDifferentChests;
};

} // namespace quorrin
