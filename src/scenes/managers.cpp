#include "scenes/managers.hpp"

#include "city/decoration/emotion_controller.hpp"
#include "city/decoration/vovuv_animations.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "city/offline/city_offline_manager.hpp"
#include "city/state/city_manager.hpp"
#include "core/audio/audio_manager.hpp"
#include "core/congratulations/congratulations_manager.hpp"
#include "core/offline/offline_manager.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/settings/menu_manager.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/step_order.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/candy/candy_sprite_resolver.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/figures/worker_sprite_manager.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/ledger/production_scene.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/zezo/city_zezo_boost.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "quests/achievements/achievment_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/quest_tutorial.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/notifications/notification_manager.hpp"
#include "shop_online/notifications/push_notification_starter.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

namespace quorrin {
namespace {

/// Adds managers, which are created, and later started, in the order in which they are added.
template <class... Managers>
Layout withManagers(Layout scripts) {
    ((scripts = scripts.with<Managers>().stepOrder(StepOrder::managers)), ...);
    return scripts;
}

Layout withAccount(const Layout& scripts, std::string sceneLabel) {
    return scripts.with<UserController>(std::move(sceneLabel)).stepOrder(StepOrder::managers);
}

/// What every full scene has. The game file is loaded before any manager asks where the player is, but after the
/// shop's file, to whose purchases it may add.
Layout basicScripts() {
    const Layout audio = group("AudioManager").with<AudioManager>();
    return withManagers<GameManager, ShopItemsManager, SaveLoadManager, SceneChangeManager, PlayerDataController,
                        PlayerSessionsController, NotificationManager, AttributionScript>(group("Scripts", {audio}));
}

/// What production scenes and cities share. The ledger comes after all that it needs for the time away: the quests
/// that travel in its file, the happiness, the city's supplies and the outfits.
Layout playScripts() {
    Layout scripts =
        withManagers<ChestManager, QuestManager, DailyQuestManager, HappinessController, EmotionController, CityManager,
                     WorkerSpriteManager, OutfitManager, ProductionContinentManager, SCMElementManager,
                     CongratulationsManager, MenuManager, AchievmentManager>(basicScripts());
    // On a slow connection the start screen is over before the account has been made.
    if (!UserController::isUserAlreadyCreated()) scripts = withAccount(scripts, "game");
    return scripts.with<TutorialController>().stepOrder(StepOrder::tutorial);
}

} // namespace

Layout startScreenScripts() {
    return withManagers<PushNotificationStarter>(withAccount(basicScripts(), "loading"));
}

Layout productionScripts() {
    // Elements keep the first values that they work out, so the candy's factors are set before anything asks for one.
    return withManagers<CandySpriteResolver, IdleManager, GameSceneManager, BlockadeController, ProductionScene,
                        OfflineManager, SwitchCamera, ZezoBonusController, QuestTutorial>(playScripts());
}

Layout cityScripts() {
    return withManagers<CityOfflineManager, CityZezoBoost, VovuvAnimations>(playScripts());
}

} // namespace quorrin
