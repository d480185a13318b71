/*
 * Plays the street of houses, train and ship, and checks that money, workers and view behave as a
 * player would see them. Money passes from a house's bucket to the wagon, the station, the harbour
 * workers, the quay and at last the cash, and the helpers of the fixture read each of these stops.
 * Without managers nothing moves until it is tapped; with them the chain runs by itself. Two
 * longer tests play the same scene twice, with and without rests, and compare the records line by
 * line. The last tests follow the view along the strip and the arrows that lead to a plot.
 */
#include "city/buildings/building_tables.hpp"
#include "city/decoration/emotion_controller.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "core/save/file_type.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <numeric>

namespace quorrin {
namespace {

constexpr auto firstWorker = "Floor0/Worker/FloorWorker/clickarea";
constexpr auto train = "Train_rig Variant/ClickArea";
constexpr auto ship = "Boat_rig Variant/ClickArea";

class Strip : public GameTest {
protected:
    // Returned before it is started, so a test can still change the save. Cash begins at zero,
    // which lets a test take the first cash above zero as a payout.
    SavedGame sceneWith(int floors, int level, bool managed, const std::string& id = "A1") {
        SavedGame save(*this, Progress::TutorialDone, id);
        save.buildScene(id, floors, level, managed);
        save.game.savedCashMoney = 0.0;
        return save;
    }

    // Goes through a full stop and start, so only what had been saved comes back.
    void reopen() {
        quit();
        boot();
        Scenes::load("Scene_A1");
        waitForScene("Scene_A1");
    }

    static IdleManager& hub() { return *scripts<IdleManager>(); }
    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    static double bucket(int floor) { return hub().productionIdlesProps[floor].basketMoney; }
    static double wagon() { return hub().carIdleProps.totalMoneyInLift; }
    static double station() { return hub().harbourIdleProps.getCarEntranceMoney(); }
    static double quay() { return GameSceneManager::getMoneyInTransferStation(); }
    // The harbour workers each hold their own load, so the loads are summed.
    static double carried() {
        const auto& loads = hub().harbourIdleProps._transportWorkerMoneyList;
        return std::accumulate(loads.begin(), loads.end(), 0.0);
    }
    // All money between the first house and the cash. It leaves out the other buckets, so the sum
    // is complete for a scene with one house.
    static double onTheRoad() { return bucket(0) + wagon() + station() + carried() + quay(); }
    static float viewX() { return find<ScrollView>("Street_Panel/ScrollView")->offset().x; }
};

TEST(Bucket, FillsInStagesOfOneUnit) {
    // The step up isn't taken right at the unit: 1,001 is still stage 1 and 1,100 is stage 2.
    // Beyond nine units the last stage comes at once, with 9,001, and no amount goes past 10.
    const std::pair<double, int> stages[] = {{1, 1}, {1000, 1}, {1001, 1}, {1100, 2}, {9000, 9}, {9001, 10}, {1e9, 10}};
    for (const auto& [cash, stage] : stages)
        EXPECT_EQ(bucketFillStage(cash, 1000), stage) << cash;
}

TEST_F(Strip, ATapSendsAWorkerOnExactlyOneTrip) {
    sceneWith(1, 0, false).start();
    tap(firstWorker);
    const double began = Time::now();
    // The worker is already on the way, so this tap must not add a second trip.
    tap(firstWorker);
    waitUntil([] { return bucket(0) > 0; });
    // The walk takes 2 / (1.5 × 1.25) = 1.07 seconds and the work 4, so the money lands after
    // about 5.07.
    EXPECT_NEAR(Time::now() - began, 2 / (1.5 * 1.25) + 4, 0.15);
    // Time enough for two more trips, yet the bucket must still hold a single load.
    wait(12);
    EXPECT_DOUBLE_EQ(bucket(0), hub().calculateWorkerCapacity(0, 0));
    EXPECT_EQ(text("Floor0/MoneyBucket/MBText"), IdleNumber(bucket(0)).ToString());
    EXPECT_TRUE(isShown("TrainArrow"));
}

TEST_F(Strip, AFarBucketReadsItsAmountOnlyOnceItComesIntoView) {
    constexpr auto farText = "Floor25/MoneyBucket/MBText";
    sceneWith(30, 100, true).start();
    // Both buckets must have money, so that the near text can show the writing at work while the
    // far one is still left alone.
    waitUntil([] { return bucket(25) > 0 && bucket(0) > 0; });
    wait(1);
    EXPECT_EQ(text("Floor0/MoneyBucket/MBText"), IdleNumber(bucket(0)).ToString());
    EXPECT_NE(text(farText), IdleNumber(bucket(25)).ToString()) << "an amount off screen was formatted";

    reveal(farText);
    // Scrolling there is not enough for this text; it is written when the bucket is drawn.
    draw();
    EXPECT_EQ(text(farText), IdleNumber(bucket(25)).ToString());
}

TEST_F(Strip, AFarLevelButtonIsWorkedOutOnlyOnceItComesIntoViewAndThenAtOnce) {
    const std::string farButton = "Floor25/LevelFastButton";
    sceneWith(30, 100, true).start();
    FloorIdle& far = *hub().getFloorIdle(25);
    wait(1);
    // Changes the level behind the button's back, so its text is out of date until someone looks
    // at it.
    hub().productionIdlesProps[25].idleLevel += 5;
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    wait(1);
    EXPECT_NE(text(farButton + "/LevelNumber"), far.getLevelText()) << "a level off screen was formatted";

    reveal(farButton);
    // No frame or drawing in between: the button must be right as soon as it has been brought into
    // view.
    EXPECT_EQ(text(farButton + "/LevelNumber"), far.getLevelText());
    EXPECT_EQ(text(farButton + "/LevelCost"), far.getLevelUpCost().ToString());
    EXPECT_TRUE(looksGrey(farButton));
    scripts<GameManager>()->setCashMoney(Location::Location1, far.getLevelUpCost() * 2);
    EXPECT_TRUE(canTap(farButton)) << "the price is compared with the cash of the moment";
    EXPECT_FALSE(looksGrey(farButton));
}

TEST_F(Strip, MoneyTravelsFromBucketToCashAcrossRestartsWithNothingLostOrDoubled) {
    SavedGame save = sceneWith(1, 0, false);
    // Money put straight into the bucket, so the amount to follow is known and no worker has to be
    // sent.
    save.scenes["A1"].savedFloorIdles[0].basketMoney = 300;
    save.start();
    EXPECT_EQ(text("Floor0/MoneyBucket/MBText"), "300");

    tap(train);
    waitUntil([] { return wagon() > 0; });
    // Stopped with the money in the wagon. It must be there again and nowhere else, which the sum
    // over all stops confirms.
    reopen();
    EXPECT_EQ(wagon(), 300);
    EXPECT_EQ(onTheRoad(), 300);

    tap(train);
    waitUntil([] { return carried() > 0; });
    reopen();
    // Loads in the workers' hands are not given back to them after a restart but lie on the quay,
    // and still once.
    EXPECT_EQ(quay(), 300);
    // An empty ride, which must neither bring new money nor move the 300.
    tap(train);
    wait(15);
    EXPECT_EQ(onTheRoad(), 300);

    revealAndTap(ship);
    waitUntil([] { return cash() > 0; });
    // Waits on after the first payout, so that a second one for the same load would show.
    wait(20);
    EXPECT_DOUBLE_EQ(cash(), 300 * hub().getTotalBoostsFactor(true));
    EXPECT_EQ(onTheRoad(), 0);
}

TEST_F(Strip, TheTrainTakesWhatFitsAndHandsBackAnExcess) {
    SavedGame save = sceneWith(3, 0, false);
    SaveData& scene = save.scenes["A1"];
    scene.savedFloorIdles[1].basketMoney = scene.savedFloorIdles[2].basketMoney = 1e5;
    // More than the train may carry. With a capacity of 600, for example, the surplus of 4,400
    // would go to the second house's bucket, making 104,400, and the station would get 600. The
    // third house isn't touched, as there is no room left.
    scene.SavedCarIdleProps.totalMoneyInLift = 5000;
    save.start();
    const double capacity = hub().getTrainIdle()->getCurrentIdleCapacity();
    tap(train);
    waitUntil([] { return !find<CarControler>("CarObjects")->carActive; }, 60);
    EXPECT_EQ(bucket(0), 0);
    EXPECT_NEAR(bucket(1), 1e5 + 5000 - capacity, 0.01);
    EXPECT_EQ(bucket(2), 1e5);
    EXPECT_NEAR(station(), capacity, 0.01);
}

TEST_F(Strip, TheShipLoadsOneCapacityForEachWorkerAndPaysBeforeItSails) {
    sceneWith(1, 19, false).start();
    reveal(ship);
    const double capacity = hub().getShipIdle()->getCurrentIdleCapacity();
    // At level 19 the harbour has two workers, so two of these three loads go aboard and one stays
    // on the quay.
    GameSceneManager::setMoneyInTransferStation(3 * capacity);
    tap(ship);
    // Nothing has been paid after 3.7 seconds and all of it after 4.2, while the ship is still
    // busy with its voyage.
    wait(3.7);
    EXPECT_EQ(cash(), 0);
    wait(0.5);
    EXPECT_DOUBLE_EQ(cash(), 2 * capacity * hub().getTotalBoostsFactor(true));
    EXPECT_DOUBLE_EQ(quay(), capacity);
    EXPECT_TRUE(find<ShipControler>("ShipObjects")->shipActive);
}

/// What the slowest link carries in a second when it never has to wait, from the length of each leg and stop.
double slowestLinkRate(IdleManager& hub, int floors) {
    using enum IdleTypeIds;
    // Reads a stat at the element's present level, with the live factors included.
    const auto stat = [](IdleBase& element, IdleTypeIds id) -> double {
        return element.getIdleValue(id, element.getIdleLevel());
    };
    // Happiness hurries the harbour workers, but not the floor workers, the train or the ship.
    const double happiness = scripts<HappinessController>()->getHappinessFactor();
    // The speed stat already contains the happiness, so multiplying the way by the same factor
    // cancels it out for those whom it does not hurry.
    const auto thereAndBack = [&](IdleBase& element) { return 2 * happiness / stat(element, MOVE_TIME); };
    double houses = 0;
    for (int floor = 0; floor < floors; ++floor) {
        IdleBase& house = *hub.getFloorIdle(floor);
        // The walk both ways and the time to earn one load: at the start 20 / 5 = 4 seconds.
        const double trip = thereAndBack(house) + stat(house, CAPACITY) / stat(house, EARN_TIME);
        houses += stat(house, AMOUNT_MONEY_MOVERS) * stat(house, CAPACITY) / trip;
    }
    IdleBase &car = *hub.getTrainIdle(), &port = *hub.getShipIdle();
    // Each floor lengthens the ride by its way there and back and a stop of 0.1 seconds. The load
    // is paid for in time twice, once going in and once coming out.
    const double ride = floors * (thereAndBack(car) + 0.1) + 2 * stat(car, CAPACITY) / stat(car, LOAD_SPEED);
    const double voyage = thereAndBack(port) + 2 * stat(port, CAPACITY) / stat(port, LOAD_SPEED);
    const double errand = 2.5 / stat(port, MOVE_TIME) + 0.6;
    // Ship and workers take turns waiting for each other, so the slower of the two sets the cycle.
    // The errand uses the speed stat as it is, happiness included.
    const double harbour = stat(port, AMOUNT_MONEY_MOVERS) * stat(port, CAPACITY) / std::max(voyage, errand);
    return std::min({houses, stat(car, CAPACITY) / ride, harbour});
}

TEST_F(Strip, AManagedSceneEarnsWhatItsSlowestLinkCarries) {
    // The first three rows keep the houses, the train and the harbour in turn at level 0, and the
    // others run at high levels, up to the last.
    const struct {
        int floors, houseLevel, trainLevel, harbourLevel;
    } cases[] = {{1, 0, 60, 60},       {3, 30, 0, 60},       {3, 30, 60, 0},
                 {1, 799, 2399, 2399}, {30, 799, 400, 2399}, {30, 799, 2399, 2399}};
    for (const auto& levels : cases) {
        SavedGame save = sceneWith(levels.floors, levels.houseLevel, true);
        save.buildCity(Location::Location1, 10, 3, maxBuildingLevel);
        save.scenes["A1"].SavedCarIdleProps.idleLevel = levels.trainLevel;
        save.scenes["A1"].SavedBaseIdleProps.idleLevel = levels.harbourLevel;
        save.start();
        // The cash is captured when the wait begins, so each call ends with the next payout after
        // it.
        const auto waitForPayout = [&] { waitUntil([before = cash()] { return cash() > before; }, 120); };
        // Lets the chain fill up first. The measurement then begins and ends at a payout, because
        // cash comes in whole loads and a span cut at any other moment would count part of a cycle
        // without its money.
        wait(60);
        waitForPayout();
        const double before = cash(), began = Time::now();
        wait(180);
        waitForPayout();
        // The boosts are divided out, as slowestLinkRate knows nothing of them.
        const double rate = (cash() - before) / (Time::now() - began) / hub().getTotalBoostsFactor(true);
        EXPECT_NEAR(rate / slowestLinkRate(hub(), levels.floors), 1, 0.04)
            << levels.houseLevel << " " << levels.trainLevel << " " << levels.harbourLevel;
    }
}

TEST_F(Strip, AHouseThatCannotBePaidOrStaffedOpensTheMatchingPanel) {
    SavedGame save = sceneWith(4, 0, false);
    save.game.savedSuperCashMoney = 0.0;
    save.start();
    // Makes the question for a rating due, so the purchase that goes through at the end can be
    // told by its panel.
    RatingState::setRatedGameString(RatingState::neverAsked);
    const auto panelAfter = [&](const std::string& button) {
        revealAndTap("Floor4/FloorLockedSymbol/" + button);
        // Read before back() closes the panel, so that the next button can be reached again.
        const std::string panel = scenes().back();
        back();
        return panel;
    };
    EXPECT_EQ(panelAfter("UnlockWithCashButton"), "NotEnoughCash");
    EXPECT_EQ(panelAfter("UnlockWithSCButton"), "NotEnoughDiamonds");

    GameManager::setDiamonds(1e6);
    const auto ledger = scripts<ProductionContinentManager>();
    // Leaves five free places, one fewer than the house needs. Taking one worker away again makes
    // six, and the same tap succeeds.
    ledger->addWorkersToSceneAndContinent(ledger->getAmountOfFreeResidentPlaces() - 5);
    EXPECT_EQ(panelAfter("UnlockWithSCButton"), "NotEnoughInhabitantSpaces");
    EXPECT_EQ(GameManager::getDiamonds(), 1e6);

    ledger->addWorkersToSceneAndContinent(-1);
    EXPECT_EQ(panelAfter("UnlockWithSCButton"), "RateGame");
    wait(2);
    // This was the fifth house, so the first barrier now stands where the next plot would be.
    EXPECT_TRUE(isShown("Blockade1"));
}

TEST_F(Strip, ABoughtHouseIsBuiltSavedAndStaffed) {
    SavedGame save = sceneWith(1, 0, false);
    save.game.savedCashMoney = 1000;
    save.start();
    revealAndTap("Floor1/FloorLockedSymbol/UnlockWithCashButton");
    EXPECT_EQ(cash(), 200);
    EXPECT_TRUE(isShown("Floor1/AnimationPanel"));
    // Saved with the purchase, while the building animation is still playing, so stopping the game
    // now would not lose the house.
    EXPECT_TRUE(fileJson(fileNameOf(fileTypeNamed("A1")))["savedFloorIdles"][1]["unlocked"].asBool());
    // The worker is still missing after 2.2 seconds and there after 3.7.
    wait(2.2);
    EXPECT_FALSE(isShown("Floor1/Worker"));
    wait(1.5);
    EXPECT_TRUE(isShown("Floor1/Worker/FloorWorker"));
    EXPECT_EQ(text("Floor2/FloorLockedSymbol/UnlockWithCashButton/PriceText"), "28K");
    // Just one plot is offered ahead of the houses that are open.
    EXPECT_FALSE(isShown("Floor3"));
}

TEST_F(Strip, WorkersHiredDuringPlayComeOutOfTheDoor) {
    sceneWith(1, 8, true).start();
    // At level 49 the house has two workers more, and at 19 the harbour has its second. The levels
    // are set directly, so the scene has to notice them by itself.
    hub().productionIdlesProps[0].idleLevel = 49;
    hub().harbourIdleProps.idleLevel = 19;
    // Early enough to catch them still indoors; a worker that popped up on the spot would be seen
    // here.
    wait(0.3);
    const char* newcomers[] = {"Floor0/Worker/FloorWorker2", "Floor0/Worker/FloorWorker3", "TransportWorker2"};
    for (const char* newcomer : newcomers)
        EXPECT_FALSE(isShown(newcomer)) << newcomer;
    wait(1.5);
    for (const char* newcomer : newcomers)
        EXPECT_TRUE(isShown(newcomer)) << newcomer;
}

/// Workers rest between frames while they cook or stand at the bucket, and their animators while nothing can happen
/// in their clips. Played once with rests and once with every component stepped in every frame, the same scene must
/// pay the same, put every worker at the same spot and every rig at the same point of the same clip, also while
/// newcomers join the queue and the pace of work changes.
TEST(WorkersAtRest, MoveAndPayAsIfSteppedInEveryFrame) {
    const auto play = [](bool ignoresRests) {
        std::vector<std::string> seen;
        // Lives inside the lambda, so the first game is torn down before the second starts and the
        // two share no scene.
        Harness game;
        game.options.ignoresRests = ignoresRests;
        SavedGame save(game, Progress::TutorialDone);
        save.buildScene("A1", 3, 8, true);
        save.start();
        for (int sample = 0; sample < 120; ++sample) {
            // Ten seconds in, when the scene has been running for 40 samples of a quarter second.
            if (sample == 40) {
                // A new level wakes the floor, as a purchase does.
                scripts<IdleManager>()->productionIdlesProps[1].idleLevel = 49;
                scripts<IdleManager>()->getFloorIdle(1)->wake();
            }
            game.wait(0.25);
            std::string line = IdleNumber(scripts<GameManager>()->getCashMoney()).ToString();
            // Positions are printed without rounding, so the smallest difference makes the lines
            // unequal.
            for (const auto& worker : game.object("Floors").getAllInChildren<VovuvController>())
                line += fmt::format(" {}:{},{}", worker->name(), worker->object().position().x,
                                    worker->object().position().y);
            for (Scene* scene : Scenes::loaded())
                for (const auto& rig : scene->root().getAllInChildren<Animator>())
                    line += fmt::format(" {}:{}@{}", rig->object().path(), rig->stateName(), rig->progress());
            seen.push_back(line);
        }
        return seen;
    };
    const std::vector<std::string> resting = play(false), stepped = play(true);
    // Keeps the loop below from reading past the end of the shorter record.
    ASSERT_EQ(resting.size(), stepped.size());
    for (size_t sample = 0; sample < resting.size(); ++sample)
        ASSERT_EQ(resting[sample], stepped[sample]) << "after " << (sample + 1) * 0.25 << " s";
}

/// A worker on its way rests until it is due to arrive, and is only drawn along the way. Played once with rests and
/// once with every component stepped in every frame, each frame must pay the same, leave every worker where it
/// stands with the same bubble, and draw it in the same place and order, whatever befalls the workers on their way.
TEST(WalkersAtRest, ArriveAndPayInTheSameStepAsIfSteppedInEveryFrame) {
    // The event comes in frame 100 of 1200, which leaves the rest of the run for its effects to
    // show. Drawing is sampled every third frame.
    constexpr int frames = 1200, onTheWay = 100, drawnEvery = 3;
    // Looked up anew at each call, so newcomers that join during a run are included.
    const auto workers = [](Harness& game) { return game.object("Floors").getAllInChildren<VovuvController>(); };
    const auto exhaustEveryone = [] {
        for (const Handle<Object>& figure : scripts<IdleManager>()->getAllActiveWorkingRodive())
            scripts<EmotionController>()->activateEmotion(*figure, Emotions::exhausted);
    };
    struct Case {
        const char* what;
        bool isManaged;
        // Called before every frame with its number, and decides for itself when to act.
        std::function<void(Harness&, int frame)> befalls;
    };
    const Case cases[] = {
        {"a managed scene that opens in mid-stride", true, [](Harness&, int) {}},
        {"one trip for a tap", false,
         [&](Harness& game, int frame) {
             if (frame == onTheWay) workers(game).front()->OnVovuvButtonClicked();
         }},
        {"a new pace", true,
         [&](Harness& game, int frame) {
             if (frame == onTheWay)
                 for (const auto& worker : workers(game))
                     worker->setMoveSpeed(1.7f);
         }},
        // The second comes just after the first has gone, while a worker who saw the first late would still wait.
        {"a bubble over every head, twice", true,
         [&](Harness&, int frame) {
             if (frame == onTheWay || frame == onTheWay + 185) exhaustEveryone();
         }},
        {"newcomers joining the queue", true,
         [](Harness&, int frame) {
             if (frame != onTheWay) return;
             scripts<IdleManager>()->productionIdlesProps[0].idleLevel = 49;
             scripts<IdleManager>()->getFloorIdle(0)->wake();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto play = [&](bool ignoresRests) {
            std::vector<std::string> seen;
            Harness game;
            game.options.ignoresRests = ignoresRests;
            SavedGame save(game, Progress::TutorialDone);
            // The unmanaged case starts at level 0 with nobody walking, so the single trip is the
            // one that the tap sets off.
            save.buildScene("A1", 3, test.isManaged ? 8 : 0, test.isManaged);
            save.start();
            // Guards against an empty proof: if no worker were on the way in the frame of the
            // event, the two runs could agree without having been put to the test.
            bool wasAnyOnItsWay = false;
            for (int frame = 0; frame < frames; ++frame) {
                // Before the frame is stepped, so in both runs the event takes effect in the same
                // frame.
                test.befalls(game, frame);
                game.frame();
                const double cash = scripts<GameManager>()->getCashMoney();
                // Printed in full rather than as the rounded text that the player sees, so a
                // payout that is off by a fraction is caught.
                std::string line = fmt::format("{}", cash);
                for (const auto& floor : scripts<IdleManager>()->productionIdlesProps)
                    line += fmt::format(" {}", floor.basketMoney);
                for (const auto& worker : workers(game)) {
                    const Object& stands = worker->object();
                    // Records where the worker stands, which is not where it is drawn while on its
                    // way; the drawn place is added further down.
                    line += fmt::format(" {}:{},{}{}", stands.path(), stands.position().x, stands.position().y,
                                        stands.child("Rori/Emotion")->isActive() ? " with a bubble" : "");
                }
                if (frame % drawnEvery == 0 || frame == onTheWay) {
                    // Goes through what is drawn in its drawing order, and adds to the line in
                    // that order, so two workers that swap places in front of each other make a
                    // difference too.
                    DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
                        // Keeps to the pieces of this name, so that the rest of the scene does not
                        // swell the record.
                        if (drawn.name() != "clickarea") return;
                        const Vec2 centre = stamp.transform(stamp.rect.centre());
                        line += fmt::format(" drawn {}#{}:{},{}", drawn.parent()->name(), drawn.parent()->sortingOrder,
                                            centre.x, centre.y);
                    });
                }
                // Checked after the frame, since a worker sent off by the event moves away from
                // its standing place only in the step that follows.
                if (frame == onTheWay)
                    for (const auto& worker : workers(game))
                        wasAnyOnItsWay = wasAnyOnItsWay || worker->object().pose.offset != Vec2{};
                seen.push_back(line);
            }
            EXPECT_TRUE(wasAnyOnItsWay) << "nobody was on the way when it happened";
            return seen;
        };
        const std::vector<std::string> resting = play(false), stepped = play(true);
        ASSERT_EQ(resting.size(), stepped.size());
        // Stops at the first unequal frame, as the ones after it would differ merely as a result.
        for (size_t frame = 0; frame < resting.size(); ++frame)
            ASSERT_EQ(resting[frame], stepped[frame]) << "in frame " << frame;
    }
}

TEST_F(Strip, EverySkinRunsWithAllThirtyFloors) {
    for (const char* id : {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2"}) {
        startAt(*this, Progress::LateGame, id);
        draw();
        // With all floors open there is no plot left to offer, so the pointer is empty.
        EXPECT_FALSE(find<FloorControler>("Floors")->getFloorToUnlock()) << id;
        // Thirty floors with six workers each.
        EXPECT_EQ(hub().getAllWorkingRodive().size(), 180u) << id;
    }
}

TEST_F(Strip, ATouchStopsOnlyTheGlidesThatAllowIt) {
    sceneWith(5, 0, false).start();
    const auto camera = scripts<SwitchCamera>();
    tap("FastForwardRight");
    waitUntil([&] { return !camera->isGliding(); }, 5);
    EXPECT_NEAR(object("Floor4").screenRect().centre().x, 540, 1);

    camera->switchToLeftEnd();
    // The finger is put down and never lifted. The glide to the left survives the first 0.35
    // seconds of it and ends within the next tenth, short of the left end, so the offset is still
    // above zero.
    engine().input().fingerDown(1, {500, 400});
    wait(0.35);
    EXPECT_TRUE(camera->isGliding());
    wait(0.1);
    EXPECT_FALSE(camera->isGliding());
    EXPECT_GT(viewX(), 0);

    // The ship cannot be brought to the middle, yet the glide arrives.
    camera->scrollToObject(&object(ship));
    // The same finger is still down, and this time the glide runs on past the moment at which the
    // last one stopped.
    wait(0.5);
    EXPECT_TRUE(camera->isGliding());
    waitUntil([&] { return !camera->isGliding(); }, 5);
    EXPECT_EQ(viewX(), 0);
}

// Scrolled to its end, the strip shows its last piece whole near the window's right edge: the plot for sale with its
// name and both prices, a barrier, or the last house.
TEST_F(Strip, TheEndOfTheStripShowsItsLastPieceWhole) {
    // Looks at the left and right edges alone, as the strip scrolls sideways.
    const auto isInView = [](const Rect& rect) {
        return rect.origin.x >= 0 && rect.origin.x + rect.size.x <= canvasSize.x;
    };
    // Houses built, the piece expected at the end, and whether it is a plot for sale. With one
    // house open the last piece is Floor1, the second plot; with five it is the barrier; with
    // thirty there is nothing left to sell.
    const std::tuple<int, std::string, bool> ends[] = {
        {1, "Floor1", true}, {3, "Floor3", true}, {5, "Blockade1", false}, {30, "Floor29", false}};
    for (const auto& [floors, last, isForSale] : ends) {
        sceneWith(floors, 10, true).start();
        ScrollView& view = *find<ScrollView>("Street_Panel/ScrollView");
        view.setOffset(view.maxOffset());
        const Rect piece = object(last).screenRect();
        EXPECT_TRUE(isInView(piece)) << last;
        // Being in view is not enough: an end with too much empty street behind the last piece
        // would pass the check above but not this one.
        EXPECT_GT(piece.origin.x + piece.size.x, canvasSize.x - 150) << last << " stands far from the end";
        if (!isForSale) continue;
        for (const char* button : {"UnlockWithCashButton", "UnlockWithSCButton"})
            EXPECT_TRUE(isInView(object(last + "/FloorLockedSymbol/" + button).screenRect())) << last << " " << button;
    }
}

// The arrow to an affordable plot leads the way only while some of that plot is out of sight; once earned it stays
// when the cash dips again.
TEST_F(Strip, TheArrowToAnAffordablePlotShowsOnlyWhileThePlotIsOutOfSight) {
    SavedGame save = sceneWith(3, 10, true);
    save.game.savedCashMoney = 1e12;
    save.start();
    ScrollView& view = *find<ScrollView>("Street_Panel/ScrollView");
    // Needs a frame after scrolling, because the arrow is worked out anew from the view as the
    // game steps.
    const auto isArrowShownAt = [&](float x) {
        view.setOffset({x, 0});
        frame();
        return isShown("NextFloorArrow");
    };
    const float end = view.maxOffset().x;
    ASSERT_FALSE(isArrowShownAt(end));
    // Scrolled back from the end by more than this, the plot's right edge leaves the window.
    const float room = canvasSize.x - object("Floor3").screenRect().end().x;
    // The views below lie 5 short of the edge and 20 beyond it, so there must be more room than
    // that small margin.
    ASSERT_GT(room, 10);
    // From far left, with the plot out of sight, to just before its right edge is cut off, to just
    // after, and to the end again.
    const std::pair<float, bool> views[] = {{0, true}, {end - room + 5, false}, {end - room - 20, true}, {end, false}};
    for (const auto& [x, isShown] : views)
        EXPECT_EQ(isArrowShownAt(x), isShown) << "view at " << x;

    // The plot can no longer be paid for, yet the arrow stays, as it was earned before.
    scripts<GameManager>()->removeCashMoney(cash());
    EXPECT_TRUE(isArrowShownAt(0));
    tap("NextFloorArrow");
    // Once followed, the arrow is used up: it stays away even with the plot out of sight again.
    EXPECT_FALSE(isArrowShownAt(0));
}

TEST_F(Strip, TheIceCreamIntroPointsAtTheFirstPlotUntilItIsBuilt) {
    SavedGame save = sceneWith(0, 0, false, "A2");
    // Zero marks the intro as still to be played; the tap on the plot ends it and sets the value
    // to 1.
    save.preferences.set("A2Intro", 0);
    save.start();
    waitUntil([&] { return isShown("A2Intro/ArrowImage"); }, 10);
    tap("Floor0/FloorLockedSymbol/UnlockWithCashButton");
    EXPECT_FALSE(isShown("A2Intro/ArrowImage"));
    EXPECT_EQ(Preferences::getInt("A2Intro"), 1);
}

} // namespace
} // namespace quorrin
