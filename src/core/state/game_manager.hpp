#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/state/location.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/time.hpp"

#include <array>

namespace quorrin {

class AudioSource;
class BoostInfo;
struct SceneInfo;
enum class ShopItemsForDiamonds;
enum class TaskForEarningDiamonds;

/// The player's money and the state of the whole game. What is static outlasts scenes; the rest is filled from the
/// game file whenever a scene begins.
class GameManager : public Component {
public:
    using Location = quorrin::Location;
    using SceneInfos = std::vector<std::shared_ptr<SceneInfo>>;
    static constexpr auto X2BoostName = "x2Continent";

    GameManager();

    // Cash. Without a location, the active scene's continent is meant.
    IdleNumber getCashMoney() const { return getCashMoney(getCurrentLocation()); }
    IdleNumber getCashMoney(Location location) const;
    void setCashMoney(Location location, IdleNumber amount);
    void addCashMoney(IdleNumber amount);
    void addCashMoneyForIceContinent(IdleNumber amount);
    void removeCashMoney(IdleNumber amount);
    void removeCashMoneyInLocation(IdleNumber amount, Location location);
    bool hasEnoughCashMoneyToRemove(IdleNumber needed) const;
    bool hasEnoughCashMoneyInLocationToRemove(IdleNumber needed, Location location) const;
    bool hasEnoughCashMoneyToRemoveForLocation(IdleNumber needed, Location location) const {
        return hasEnoughCashMoneyInLocationToRemove(needed, location);
    }
    /// A shortfall too small to show counts as enough: what looks affordable is.
    static bool isEnoughMoneyToRemove(const IdleNumber& needed, const IdleNumber& available);

    // Super candies.
    IdleNumber getAmountOfSuperCandies() const { return getSuperCandy(getCurrentLocation()); }
    IdleNumber getSuperCandy(Location location) const;
    void setSuperCandies(Location location, IdleNumber amount);
    void addSuperCandies(IdleNumber amount);
    void addSuperCandiesForIceContinent(IdleNumber amount);
    void removeSuperCandies(IdleNumber amount);
    void removeSuperCandyInLocation(IdleNumber amount, Location location);
    bool hasEnoughSuperCandies(IdleNumber needed) const;

    // Diamonds. Amounts are rounded to whole ones, halves to even.
    static int getDiamonds();
    static void setDiamonds(IdleNumber amount);
    static void addDiamonds(int amount, TaskForEarningDiamonds reason);
    static bool HasEnoughDiamondsToRemove(IdleNumber amount);
    static void removeDiamonds(IdleNumber amount, ShopItemsForDiamonds item);

    // Where the player is: "B1" or a city's name, and empty before the first load.
    static const std::string& getActiveSceneId();
    static void setActiveSceneId(std::string sceneId);
    static Location getLocation(std::string_view sceneId) { return locationOf(sceneId); }
    static Location getCurrentLocation();
    static std::string getSceneNameFromSceneId(const std::string& sceneId);

    // The records of the production scenes.
    /// Null if there is none and none is to be made. The open scene's record may lag behind the scene.
    std::shared_ptr<SceneInfo> getSceneInfo(std::string_view sceneId, bool createIfNotAvailable);
    /// These two bring the open scene's record up to date first.
    const SceneInfos& getSceneInfos();
    std::vector<std::string> getAllScenesCurrentlyUnlocked();
    void SetSceneInfos(SceneInfos infos) { sceneInfos = std::move(infos); }
    void updateCurrentSceneInfo(std::shared_ptr<SceneInfo> info = nullptr);
    void createNewProductionsSceneData(const std::string& sceneName);
    bool hasEnoughResidentPlacesToUnlock(int places) const;

    // The daily reward and the daily quests.
    static int getDailyRewardStage();
    static void setDailyRewardStage(int stage);
    static Ticks getDailyRewardDate();
    static void setDailyRewardDate(Ticks date);
    static Ticks getDailyQuestDate();
    static void setDailyQuestDate(Ticks date);

    // What quests count.
    static IdleNumber getRecentlyEarnedCash();
    static void setRecentlyEarnedCash(IdleNumber amount);
    /// Adds to the earned cash while the story asks for it, and zeroes it otherwise.
    void setCurrentlyEarnedCash(IdleNumber amount);
    static IdleNumber getRecentlySpentDiamonds();
    static void setRecentlySpentDiamonds(IdleNumber amount);
    static void resetRecentlySpentDiamonds() { setRecentlySpentDiamonds(0); }
    static int getWelcomeBackBoostCounter();
    static void setWelcomeBackBoostCounter(int count);
    /// Adds a positive count; any other zeroes the counter.
    static void setOrAddWelcomeBackBoostCounter(int count);

    // The continent's x2 boost.
    void addBoostContinent();
    double getRemainingBoostTimeForContinentInSeconds();
    bool isVideoBoostCityActive() { return getRemainingBoostTimeForContinentInSeconds() > 0; }
    std::string getRemainingBoostContinentString();
    std::shared_ptr<BoostInfo> GetBoostInfo() const { return boostInfo; }
    void setBoostInfo(std::shared_ptr<BoostInfo> info);

    // Sound.
    static bool isSoundOn();
    static void setSoundOn(bool on);
    static bool isMusicOn();
    static void setMusicOn(bool on);
    /// Holds the music while a video plays.
    static void PauseMusic();
    static void ResumeMusic();
    static bool isMusicPaused();

    static std::string getRandomTip();

protected:
    void onStart() override;
    void onFrame() override;

private:
    /// One currency's balance on each continent.
    using Balances = std::array<IdleNumber, 3>;

    void earnCash(IdleNumber amount, Location location);

    Balances cash;
    Balances superCandies;
    SceneInfos sceneInfos;
    std::shared_ptr<BoostInfo> boostInfo;
    Handle<AudioSource> sound;
    Handle<AudioSource> music;
};

} // namespace quorrin
