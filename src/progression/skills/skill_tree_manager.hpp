#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"
#include "progression/skills/skilltree_info.hpp"

#include <array>
#include <map>

namespace quorrin {

struct SkilltreeSaveData;

/// The skill tree: every skill's level, the unspent points and the locks. It outlasts scenes, and the rest of the
/// game feels it only through getSkillFactor.
class SkillTreeManager : public Component {
public:
    static SkillTreeManager& Instance();

    /// The product of all skills of a type. For scene skills, those of the production scene that was loaded last.
    IdleNumber getSkillFactor(SkillItemType type) const;
    /// How much longer a scene's video boost lasts: both longer-video skills together.
    double getVideoBoostLengthFactor() const;
    /// Told after every recalculation of the factors. Whoever keeps a value worked out from one must listen.
    Signal<> ValueChanged;

    // Points and prices.
    /// The cash price of a continent's observatory, which opens its constellation.
    static IdleNumber getUnlockCosts();
    int getSkillpoints(SkillConstellations colour) const;
    void setSkillpoints(SkillConstellations colour, int points);
    /// All points of the colour ever owned, spent or not. Logs the count, for where the player buys or looks.
    int getSkillpointsBought(SkillConstellations colour) const;
    /// By how much the price rises after the point of this number, counted from 0.
    static double getSkillPointFactor(int point);
    static IdleNumber getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready);
    IdleNumber getCashMoneyNeededToBuy(int howMany, SkillConstellations colour) const;
    /// The same price without a word in the log, for checks made whenever a button is drawn.
    IdleNumber getCashMoneyNeededToBuyQuietly(int howMany, SkillConstellations colour) const;
    static IdleNumber getDiamondsNeededToBuy(int howMany);

    // Locks.
    bool chocIsLocked() const { return chocLocked; }
    bool iceIsLocked() const { return iceLocked; }
    void setChocLocked(bool locked) { chocLocked = locked; }
    void setIceLocked(bool locked) { iceLocked = locked; }
    /// The lock of the current location's constellation.
    bool isLocked() const;

    // Skills.
    bool hasSkillInfo(std::string_view name) const { return getSkillInfo(name) != nullptr; }
    /// Null for an unknown name. Valid until the next skill is registered.
    const SkilltreeInfo* getSkillInfo(std::string_view name) const;
    /// Does not recalculate. A known name keeps its record unless `replace` is set.
    void CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(const std::string& name, const SkilltreeInfo& info,
                                                            bool replace);
    void ClearSkillsDict() { skills.clear(); }
    /// Learns every node of both lanes, keeping the levels of those already known, and recalculates.
    void registerLanes();
    void incrementLevel(const std::string& name, bool decrement);
    void setDirty(bool calculationChanges);

    // Life cycle.
    std::string getLastSceneID() const;
    void LoadSkilltree();
    void SaveSkilltree();
    void Reset(bool saveITso);
    /// Reads the file anew after a restore; `sceneId` is the restored game's active scene.
    void Reload(const std::string& sceneId);

protected:
    void onCreate() override;
    void onDestroy() override { SaveSkilltree(); }

private:
    struct Skill {
        std::string name;
        SkilltreeInfo info;
    };

    void setLastSceneId(const std::string& sceneName);
    int pointsOwned(SkillConstellations colour) const;
    static IdleNumber cashPriceOfPoints(int howMany, int boughtAlready);
    void calcFactorInfos();
    void takeSaveData(const SkilltreeSaveData& data);
    SkilltreeSaveData makeSaveData() const;

    std::vector<Skill> skills;
    std::map<SkillConstellations, int> skillpoints;
    bool chocLocked = true;
    bool iceLocked = true;
    std::map<std::string, IdleNumber> factorOfScene;
    std::array<IdleNumber, skillItemTypeCount> factorOfType;
    std::string lastSceneId;
    /// A tree that has not seen its file must not overwrite it.
    bool isLoaded = false;
};

} // namespace quorrin
