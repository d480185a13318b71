// An element's life in the scene, its texts and buttons, and its managers.
#include "production/elements/idle_base.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "customisation/names/name_generator.hpp"
#include "platform/services/random.hpp"
#include "platform/widgets/button.hpp"
#include "production/elements/fast_level_button.hpp"
#include "production/elements/manager_seat.hpp"
#include "production/hub/idle_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

namespace quorrin {
namespace {

constexpr float refreshInterval = 0.3f;

struct Rank {
    int chanceInTen;
    ManagerTitle title;
    float coolDownTime;
    float effectTime;
};

// The chances add up to 10, which is the range drawRank draws from; a changed chance has to be
// balanced in another row.
constexpr Rank ranks[] = {
    {1, ManagerTitle::Sage, 360, 60},
    {3, ManagerTitle::Professional, 1040, 180},
    {6, ManagerTitle::Junior, 720, 120},
};

// Walks down the table, taking each row's chance off the draw until the rest falls within a row. A
// draw of 5 becomes 4 after the first row and 1 after the second, and 1 is below 6, so the result
// is Junior. The last row takes whatever is left, so the walk cannot leave the table.
const Rank& drawRank() {
    const Rank* rank = ranks;
    for (int draw = Random::range(0, 10); draw >= rank->chanceInTen && rank != std::end(ranks) - 1; ++rank)
        draw -= rank->chanceInTen;
    return *rank;
}

} // namespace

// Constructor and destructor are defined here because the header only declares FastLevelButton and
// ManagerSeat, and unique_ptr needs the complete types to destroy them.
IdleBase::IdleBase() = default;
IdleBase::~IdleBase() = default;

// Subclasses run this before their own setup, so their overrides that return the home object, the
// manager's object and the level button must already work by then.
void IdleBase::onCreate() {
    const Handle<Object> home = GetTransformOfIdle();
    const Handle<Object> seatObject = getManagerTransform();
    levelUpPossible = home->child("LevelUpPossible");
    fastButton = std::make_unique<FastLevelButton>(*this, *home->child("LevelFastButton"));
    seat = std::make_unique<ManagerSeat>(*this, *seatObject);
    refreshTimer.emplace(refreshInterval);
    getLevelButtonTransform()->get<Button>()->onClick.add(this, &IdleBase::OnLevelButtonClicked);
    seatObject->get<Button>()->onClick.add(this, &IdleBase::OnManagerButtonClicked);
}

void IdleBase::onStart() {
    // Later the sprite is set as boost levels are reached; here it is set for the level the
    // element starts with.
    setSpriteOnUpgrade(getIdleLevel());
    // This fills the caches and gives the figures their speed.
    for (IdleTypeIds stat : getSupportedIdleTypeIds())
        getIdleValue(stat, getIdleLevel());
    setManagerInfos();
    fastButton->refresh();
}

void IdleBase::onFrame() {
    UpdateManager();
    fastButton->handleFastlevelButton();
}

// Nothing is rewritten at once: the level button merely forgets what it last showed, and its next
// refresh builds the texts in the new language.
void IdleBase::onLanguageChanged() {
    fastButton->forgetTexts();
    seat->forgetTexts();
}

bool IdleBase::isLevelButtonHeld() const {
    return fastButton->isHeld();
}

// Looked up on first use and kept; if the handle has become empty, it is looked up again.
IdleManager& IdleBase::hub() const {
    if (!idleManager) idleManager = scripts<IdleManager>();
    return *idleManager;
}

int IdleBase::getIdleLevel() const {
    return getIdleManagerIdle().idleLevel;
}

std::string IdleBase::getIdleName(IdleTypeIds stat) const {
    if (stat == IdleTypeIds::CAPACITY) return ScriptTexts::Localize("Capacity");
    return stat == IdleTypeIds::AMOUNT_MONEY_MOVERS ? ScriptTexts::Localize("Workers") : "";
}

// Compares localised texts, so a name has to be in the language now in use; one fetched before a
// language change may find nothing. The first stat that matches wins.
std::optional<IdleTypeIds> IdleBase::getIdleTypeIdFromName(const std::string& idleStatName) const {
    for (int id = 0; id < idleTypeIdCount; ++id)
        if (getIdleName(static_cast<IdleTypeIds>(id)) == idleStatName) return static_cast<IdleTypeIds>(id);
    return std::nullopt;
}

std::string IdleBase::getLevelText() const {
    // Levels count from 0 but are shown from 1, so level 11 reads "Level 12".
    return ScriptTexts::Localize("Level") + " " + std::to_string(getIdleLevel() + 1);
}

void IdleBase::OnLevelButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    OrvelLogger::Info("OnLevelButtonClicked() for " + nameInLevelLog());
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<IdleBase>>("LevelScene", this));
}

void IdleBase::OnManagerButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    OrvelLogger::Info("OnManagerButtonClicked() for " + name());
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<IdleBase>>("RecruitManagerScene", this));
}

void IdleBase::OnEffectButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    ManagerObject* manager = getIdleManagerIdle().getManager();
    if (!manager) return;
    // Activation comes first, so that the idle cash and the seat, brought up to date below, meet
    // the effect already running. Calling setManagerInfos directly spares the player the wait for
    // the next refresh.
    manager->activateManager();
    hub().setIdleCashAfterHiringManager();
    IdleManager::addCounterForActivatingdManager();
    PlayerDataController::addActivatedManagersForSession({manager->effectType, manager->title, getIdleType()});
    setManagerInfos();
}

std::shared_ptr<ManagerObject> IdleBase::createManager(IdleNumber buyPrice) {
    auto manager = std::make_shared<ManagerObject>(this);
    manager->managerName = NameGenerator::CreateRandomName();
    manager->priceOfManager = buyPrice;
    const Rank& rank = drawRank();
    manager->title = rank.title;
    manager->coolDownTime = rank.coolDownTime;
    manager->effectTime = rank.effectTime;
    manager->spriteIndex = Random::range(0, ManagerObject::portraitsPerTitle);
    const std::span<const ManagerEffect> effects = getAllowedEffectTypes();
    // The list of allowed effects must not be empty, as an entry is picked from it without a test.
    // Title and effect both have to be settled before the effect value is looked up.
    manager->effectType = effects[Random::range(0, static_cast<int>(effects.size()))];
    manager->effectValue = getMinEffectValue(manager->title, manager->effectType);
    return manager;
}

// The price is only recorded on the manager; no cash is taken here. The index is read before the
// list grows, so with two managers hired the new one gets index 2.
int IdleBase::hireManagerAndReturnIndex(IdleNumber buyPrice) {
    IdlePropsBaseClass& props = getIdleManagerIdle();
    const int index = static_cast<int>(props.GetManagerList().size());
    props.GetManagerList().push_back(createManager(buyPrice));
    if (!props.hasManager()) props.managerIndex = index;
    return index;
}

void IdleBase::UpdateManager() {
    if (refreshTimer->tick()) setManagerInfos();
}

// Does nothing until onCreate has made the seat. The needsCalculation flag is tested last and
// cleared in the same step, so the idle cash is recalculated once when an effect has run out, not
// at every refresh. While the element is locked, the level mark is left as it is.
void IdleBase::setManagerInfos() {
    if (!seat) return;
    IdlePropsBaseClass& props = getIdleManagerIdle();
    ManagerObject* manager = props.getManager();
    seat->show(props.managerIndex, manager);
    // The idle cash drops back once the effect is over.
    if (manager && !manager->isActive() && manager->isCoolingDown() && std::exchange(manager->needsCalculation, false))
        hub().setIdleCashAfterHiringManager();
    // The mark stands by the button that buys one level, and promises what that button does.
    if (getUnlockStateForIdle()) levelUpPossible->setActive(canBuyOneLevel());
}

std::string IdleBase::getEffectPanelSprite(ManagerEffect effect) {
    switch (effect) {
    case ManagerEffect::CapacityIncrease: return "icons/capacity";
    case ManagerEffect::UpgradeCostDecrease: return "icons/discount";
    case ManagerEffect::LoadSpeedIncrease: return "icons/loadSpeed";
    case ManagerEffect::MoveSpeedIncrease: return "icons/walkSpeed";
    case ManagerEffect::EarnSpeedIncrease: return "icons/workSpeed";
    }
    return {};
}

} // namespace quorrin
