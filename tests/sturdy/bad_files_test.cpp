/*
 * Damages the game's save files in many ways and checks that the game still starts, plays and
 * saves, sets aside what it cannot read and leaves the other files alone. BadFiles first plays a
 * game to get a sound set of files, kept as text in sound, and each try puts that set back before
 * it spoils something. The game runs inside a Trial with a RandomPlayer at the controls; problems
 * come back through faults(), the rest is read from the folder. The table saveFiles supplies the
 * parameters for the tests that go file by file.
 */
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/text/strings.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "sturdy/damage.hpp"
#include "sturdy/random_player.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorrin {
namespace {

namespace fs = std::filesystem;
using Doors = std::vector<const char*>;

struct SaveFile {
    std::string name;
    /// Keys that the game has written into every file of this kind since there were any. The preferences have none
    /// by name, and only ever a file that holds some.
    std::vector<std::string> always;
    /// Something in it that the player would miss, and that merely starting the game does not change.
    std::string treasure;
    /// The buttons to the panels that show what is in it.
    Doors inProduction, inCity;
};

// The order matters in one place: the test of planted files takes the row of City_save.json by its
// index, 2. A treasure is a path with slashes for valueAt(), and an empty one is left out when the
// files are compared.
const SaveFile saveFiles[] = {
    {"Game_save.json",
     {"savedActiveSceneId"},
     "savedSuperCashMoney/value",
     {"PowerUp", "BoostButton/Button", "ChestButton", "BottomNavBar/QuestButton", "CandyShopButton", "PrestigeButton",
      "MapButton"},
     {"Townhall"}},
    {"Scene_A1_save.json",
     {"savedFloorIdles"},
     "SavedCarIdleProps/idleLevel",
     {"CarManager", "Floor0/FloorManager", "Floor0/LevelButton", "IdleCashTextField"}},
    {"City_save.json",
     {"_ChoclateCity"},
     "_ChoclateCity/_housesData",
     {"InhabitantsTextField"},
     {"Townhall", "Bakery", "Cinema", "BoostButton/Button"}},
    {"Continents_save.json",
     {"ProductionSceneDatas"},
     "totalHouseCapacityInChocolateContinent",
     {"IdleCashTextField", "QuickInfoPanel", "MapButton"},
     {"Townhall"}},
    {"IcecreamContinent_save.json",
     {"ProductionSceneDatas"},
     "totalHouseCapacityInChocolateContinent",
     {"IdleCashTextField", "MapButton"}},
    {"SuperCandyMachine_save.json",
     {"FactoryBuildingIdle", "IceFactoryBuildingIdle"},
     "FactoryBuildingIdle/unlocked",
     {},
     {"SuperCandyMachine"}},
    {"OutfitsAndRessources_save.json",
     {"savedAmountOfRessources"},
     "savedAmountOfRessources",
     {"TailoringButton", "ChestButton"}},
    {"Skilltree_save.json",
     {"skilltreeInfos"},
     "pralineSkillpoints",
     {"Floor0/LevelButton"},
     {"Observatory/clickArea"}},
    {"QuestCounter_save.json",
     {"storyStageChocolate"},
     "storyStageChocolate",
     {"QuickInfoPanel", "BottomNavBar/QuestButton"},
     {"QuickInfoPanel"}},
    {"ShopItems_save.json", {"removeAds"}, "removeAds", {"BottomNavBar/Shop"}},
    {"PlayerSession_save.json", {"_totalSessions"}, "", {"BottomNavBar/Shop", "CarManager"}},
    {"notifications.json", {"notifications"}, ""},
    {"preferences.json",
     {},
     "BlockadeClicked",
     {"SettingsButton", "BoostButton/Button", "BottomNavBar/QuestButton", "BottomNavBar/Shop", "ChestButton",
      "MapButton"},
     {"Observatory/clickArea"}},
};

/// Texts that are JSON objects but hold nothing of what every file of the kind holds: an empty one, and the file
/// without its keys that are always there.
std::vector<std::string> formsWithoutAGame(const SaveFile& file, const std::string& sound) {
    std::vector<std::string> forms = {"{}"};
    // Without keys that are always there, the second form would be the sound file itself, so only
    // the empty object is left.
    if (file.always.empty()) return forms;
    Json lacking = *Json::parse(sound);
    for (const std::string& key : file.always)
        lacking.erase(key);
    forms.push_back(lacking.dump(JsonStyle::Pretty));
    return forms;
}

// GoogleTest finds this by the type of its argument and names the file in its messages instead of
// printing the bytes of the struct.
void PrintTo(const SaveFile& file, std::ostream* out) {
    *out << file.name;
}

/// The error lines by which the game says that it has refused or repaired something.
bool tellsOfDamage(const std::string& line, const SaveFile& file) {
    return contains(line, file.name) || contains(line, "is 0 in calculation") || contains(line, "Didnt found");
}

/// A folder with every kind of file in it. The game only ever runs in trials.
class BadFiles : public GameTest {
protected:
    void SetUp() override {
        // Everything later is compared with these files, so the set is only usable if the game
        // made it without a fault.
        ASSERT_EQ(Trial([&](Trial& trial) { makeFiles(trial); }).faults(), "");
        sound = folderContents();
        // The later starts come an hour after the files were made, so the clock does not run
        // backwards for them.
        options.clock = addSeconds(options.clock, 3600);
    }

    void makeFiles(Trial& trial) {
        SavedGame save(*this, Progress::MidGame, "A2");
        save.game.chestInfo = {.CommonChests = 3, .RareChests = 2, .EpicChests = 4, .LegendaryChests = 1};
        save.preferences.set("UpdateLog", 1);
        save.start();
        RandomPlayer player(*this, trial, 1);
        goTo("Choclate_City", player);
        // From here on, values are changed that the table lists as treasures, such as the 7 skill
        // points and the removed ads. A file begun anew would not hold them, which is how the
        // tests tell it from one that was kept.
        scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlock();
        SkillTreeManager::Instance().setChocLocked(false);
        SkillTreeManager::Instance().setSkillpoints(SkillConstellations::Praline, 7);
        ShopItemsManager::setRemoveAds(true);
        BoostManager::getInstance().addBoostToList({"Double", 3, 2, 86'400});
        BoostManager::getInstance().startBoostInList("Double");
        goTo("Scene_A1", player);
        for (const char* door : {"BoostButton/Button", "BottomNavBar/QuestButton", "ChestButton"})
            visit(door, player);
        quit();
    }

    /// Leaves only the sound files, and no earlier versions of them.
    void putBackSoundFiles() const {
        // Clears away everything, so that no .bak, .corrupt or journal from one try can influence
        // the next.
        for (const auto& entry : fs::directory_iterator(dataFolder()))
            fs::remove_all(entry);
        for (const auto& [name, text] : sound)
            writeFile(name, text);
    }

    std::map<std::string, std::string> folderContents() const {
        std::map<std::string, std::string> contents;
        // Versions before are left out, because the keys of this map are taken as the names of the
        // game's files when they are written back.
        for (const auto& entry : fs::directory_iterator(dataFolder()))
            if (entry.path().extension() != ".bak")
                contents[entry.path().filename()] = fileText(entry.path().filename());
        return contents;
    }

    void comeBack(RandomPlayer& player) {
        launch();
        player.findWayOn();
        player.idle(2);
        // Looks a second time, for whatever has opened during the two seconds.
        player.findWayOn();
    }

    void goTo(const std::string& scene, RandomPlayer& player) {
        // Saves before the scene is replaced, so that the next one finds on disk what was changed
        // in this one.
        scripts<SaveLoadManager>()->SaveAllJsons();
        Scenes::load(scene);
        player.idle(3);
        player.findWayOn();
    }

    /// False if the door is not there or leads nowhere, as may happen with a damaged file.
    bool visit(const char* door, RandomPlayer& player) {
        player.idle(.6);
        try {
            // A door out of view is brought into view first. If that or the tap fails with a
            // PlayError, the answer is false and the trial goes on.
            if (!canTap(door)) reveal(door);
            tapNow(door);
        } catch (const PlayError&) {
            return false;
        }
        player.idle(.6);
        // A panel is a scene laid over the base scene, so a count above 1 means that one has
        // opened. This must be read before rummage() and findWayOn(), which may close it again.
        const bool hasOpened = Scenes::count() > 1;
        player.rummage(6);
        player.findWayOn();
        return hasOpened;
    }

    /// Uses what is in the file. Gives the doors that did not open.
    Doors tour(const SaveFile& file, RandomPlayer& player, Trial& trial) {
        Doors shut;
        const auto visitAll = [&](const std::string& scene, const Doors& doors) {
            for (const char* door : doors) {
                // Checked before each door and not once for the whole list, because a door such as
                // MapButton can lead to another scene.
                if (Scenes::baseName() != scene) goTo(scene, player);
                trial.step(std::string("visit ") + door);
                if (!visit(door, player)) shut.push_back(door);
            }
        };
        visitAll("Scene_A1", file.inProduction);
        visitAll("Choclate_City", file.inCity);
        // Neither list of doors leads to Scene_A2, so for the ice cream file that scene is loaded
        // here.
        if (contains(file.name, "Icecream")) goTo("Scene_A2", player);
        // Leaving for ten minutes, coming back and quitting put the damaged values through those
        // paths too.
        away(600);
        player.idle(2);
        player.findWayOn();
        quit();
        return shut;
    }

    /// The treasures of the other files are as they were.
    void expectOthersKept(const SaveFile& file) {
        for (const SaveFile& other : saveFiles) {
            if (other.name == file.name || other.treasure.empty()) continue;
            // The values are compared as JSON text, so one that has gone missing or changed its
            // type counts as lost too.
            EXPECT_EQ(valueAt(fileJson(other.name), other.treasure).dump(),
                      valueAt(*Json::parse(sound.at(other.name)), other.treasure).dump())
                << other.name;
        }
    }

    std::map<std::string, std::string> sound;
};

// Runs its tests once for each row of the table. Tests that choose their files themselves use
// BadFiles directly and run once.
class EachFile : public BadFiles, public testing::WithParamInterface<SaveFile> {};

TEST_P(EachFile, IsSetAsideWhenUnreadableAndTheOthersStay) {
    const SaveFile& file = GetParam();
    const std::string& text = sound.at(file.name);
    // In turn: nothing at all, a file cut in half, bytes that are no text, and JSON that is no
    // object. The length 9 is given because the junk contains a zero byte, at which a plain C
    // string would end.
    std::vector<std::string> forms = {"", text.substr(0, text.size() / 2), std::string("\x89junk\0\xff{]", 9),
                                      "[1, 2]"};
    // A preference of the wrong type merely reads as unset. In a record it reads as missing, and with nothing of the
    // right type, the game file is like one from long ago that lacks its balances.
    const std::string wrongTypes = withWrongTypes(*Json::parse(text)).dump();
    if (file.name != "preferences.json") forms.push_back(wrongTypes);
    std::ranges::copy(formsWithoutAGame(file, text), std::back_inserter(forms));

    for (const std::string& form : forms) {
        SCOPED_TRACE("the file held: " + form.substr(0, 40));
        putBackSoundFiles();
        writeFile(file.name, form);
        Trial start([&](Trial& trial) {
            int complaints = 0;
            RandomPlayer player(*this, trial, 1);
            // Says which error lines are no fault, and counts as it goes: the increment gives at
            // least 1, so a line that names the file is accepted and noted.
            player.isExpected = [&](const std::string& line) {
                if (contains(line, file.name)) return ++complaints > 0;
                return form == wrongTypes && contains(line, "NO SUPERCASH MONEY FOUND!");
            };
            comeBack(player);
            // The SaveFile made here has a name but no doors, so the tour visits no panel. It only
            // goes to Scene_A2 for the ice cream file, leaves, returns and quits.
            tour({file.name}, player, trial);
            // With no such line the player's loss would go unmentioned; with two, the same damage
            // would have been met twice.
            if (complaints != 1) trial.fault(fmt::format("{} error lines name the file", complaints));
        });
        EXPECT_EQ(start.faults(), "");
        EXPECT_TRUE(fileExists(file.name + ".corrupt"));
        // What was set aside must be the damaged text unchanged, so that nothing of it is lost.
        EXPECT_EQ(fileText(file.name + ".corrupt"), form);
        // Only a file that was read as sound becomes the version before.
        if (fileExists(file.name + ".bak")) {
            EXPECT_NE(fileText(file.name + ".bak"), form);
        }
        expectOthersKept(file);
    }
}

TEST_P(EachFile, ThatHoldsNoGameGivesWayToTheVersionBeforeWhichStays) {
    const SaveFile& file = GetParam();
    const std::string& text = sound.at(file.name);
    for (const std::string& form : formsWithoutAGame(file, text)) {
        SCOPED_TRACE("the file held: " + form.substr(0, 40));
        putBackSoundFiles();
        // Unlike in the test before, a sound earlier version lies beside the damaged file, and the
        // game has to turn to it.
        writeFile(file.name + ".bak", text);
        writeFile(file.name, form);
        Trial start([&](Trial& trial) {
            int complaints = 0;
            RandomPlayer player(*this, trial, 1);
            // The whole sentence is compared, so a file that was set aside without the version
            // before taking its place is not accepted.
            player.isExpected = [&](const std::string& line) {
                return contains(line, file.name + " cannot be read and is set aside as .corrupt; the version before "
                                                  "takes its place") &&
                       ++complaints;
            };
            comeBack(player);
            // Loads the scene that uses the ice cream file, so that its complaint has come before
            // they are counted.
            if (contains(file.name, "Icecream")) goTo("Scene_A2", player);
            // Two saves, after each of which the version before is one that the game wrote.
            scripts<SaveLoadManager>()->SaveAllJsons();
            away(600);
            player.idle(2);
            quit();
            if (complaints != 1) trial.fault(fmt::format("{} error lines tell of the file", complaints));
        });
        EXPECT_EQ(start.faults(), "");
        EXPECT_EQ(fileText(file.name + ".corrupt"), form);
        // Saving moves the present file to .bak. If the damaged text were moved along, it would
        // push out the only sound version.
        EXPECT_NE(fileText(file.name + ".bak"), form);
        // A second file set aside would mean that the game refused the same name twice in one run.
        EXPECT_FALSE(fileExists(file.name + ".2.corrupt"));
        if (!file.treasure.empty()) {
            // The treasure can only come from the version before, since the damaged form held none
            // of the keys that are always there.
            EXPECT_EQ(valueAt(fileJson(file.name), file.treasure).dump(),
                      valueAt(*Json::parse(text), file.treasure).dump());
        }
        expectOthersKept(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, EachFile, testing::ValuesIn(saveFiles));

// Runs once for each pair of a file and a kind of damage.
class ValuesOutOfRange : public BadFiles, public testing::WithParamInterface<std::tuple<SaveFile, Damage>> {
protected:
    /// Damages all these places at once. A file that is refused whole tests nothing further, so then the places are
    /// tried in halves.
    void tryOut(std::span<const std::string> places) {
        const auto& [file, damage] = GetParam();
        putBackSoundFiles();
        writeFile(file.name, damaged(*Json::parse(sound.at(file.name)), damage, places).dump());
        const auto isRefused = [&] { return fileExists(file.name + ".corrupt"); };
        const std::string faults = Trial([&](Trial& trial) {
                                       // The number of the try seeds the player, so the tries
                                       // differ from each other but a repeated run plays the same
                                       // way.
                                       RandomPlayer player(*this, trial, static_cast<unsigned>(tries));
                                       player.isExpected = [&](const auto& line) { return tellsOfDamage(line, file); };
                                       comeBack(player);
                                       // Once the file is refused, the game no longer plays with
                                       // the damaged values, so a tour would say nothing about
                                       // them.
                                       if (!isRefused()) tour(file, player, trial);
                                       kill();
                                   }).faults();
        ++tries;
        // A refusal of many places at once does not tell which one caused it, and its faults are
        // not reported here. Of 8 places the first 4 are tried, then the last 4, and each half is
        // split again if it is refused too. A single place is not split, and its faults are
        // reported even when the file was refused.
        if (isRefused() && places.size() > 1) {
            // Stops the splitting, but a second half that is already due still gets its one try,
            // so the count can end a little above ten.
            if (tries >= mostTriesInHalves) return;
            tryOut(places.first(places.size() / 2));
            tryOut(places.subspan(places.size() / 2));
        } else if (!faults.empty()) {
            ADD_FAILURE() << fmt::format("with {} {} at {}:\n{}", file.name, damage.name, fmt::join(places, ", "),
                                         faults);
        }
    }

    /// Keeps the short form short. The full form tries every place by itself anyway.
    static constexpr int mostTriesInHalves = 10;
    int tries = 0;
};

TEST_P(ValuesOutOfRange, AreMendedOrRefused) {
    const auto& [file, damage] = GetParam();
    const std::vector<std::string> places = placesFor(damage, *Json::parse(sound.at(file.name)));
    // A damage may find nothing to change in a file; then no trial runs and 0 is printed.
    if (!places.empty()) tryOut(places);
    // A single place is never split, so the limit on tries does not cut this loop short.
    if (isLongRun())
        for (const std::string& place : places)
            tryOut({&place, 1});
    fmt::print("{} damaged files were tried\n", tries);
}

INSTANTIATE_TEST_SUITE_P(Sturdy, ValuesOutOfRange,
                         testing::Combine(testing::ValuesIn(saveFiles), testing::ValuesIn(damages())));

// Keeps the table above true as the game changes.
TEST_P(EachFile, IsListedWithItsTreasureAndDoorsThatOpen) {
    // The check in the other direction: a new kind of file that the game writes must get a row in
    // the table. Scene files are excepted, as Scene_A1 stands for them.
    for (const auto& [name, text] : sound)
        EXPECT_TRUE(name.starts_with("Scene_") || std::ranges::count(saveFiles, name, &SaveFile::name)) << name;
    const SaveFile& file = GetParam();
    EXPECT_FALSE(valueAt(*Json::parse(sound.at(file.name)), file.treasure).isNull());
    Trial look([&](Trial& trial) {
        RandomPlayer player(*this, trial, 1);
        comeBack(player);
        // Here the file is sound, so a door that stays shut is a fault. With damaged files the
        // same list is ignored.
        for (const std::string door : tour(file, player, trial))
            trial.fault(door + " does not open");
    });
    EXPECT_EQ(look.faults(), "");
}

/// What a folder copied from elsewhere may hold at a place where the game keeps a file.
struct Plant {
    std::string name;
    std::function<void(const std::string& path)> make;
};

// The path is captured by value, so the functions do not depend on the caller's string.
std::vector<Plant> plants(const std::string& outside) {
    // Opening a pipe waits until somebody opens its other end, and /dev/zero never comes to an
    // end. The two links lead out of the folder; the hard link looks like an ordinary file and can
    // be told only by its number of names.
    return {{"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
            {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
            {"a link to a file outside", [=](const std::string& path) { fs::create_symlink(outside, path); }},
            {"a second name of a file outside", [=](const std::string& path) { fs::create_hard_link(outside, path); }},
            {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }}};
}

TEST_F(BadFiles, WhatIsPlantedWhereTheGameKeepsAFileIsSetAsideAndTheGamePlaysAndSavesOn) {
    const TemporaryFolder outer;
    const std::string outside = outer.path() + "/secret.json";
    // A readable game with a balance of its own, so that reading it by mistake would succeed and
    // not be stopped by its contents.
    std::ofstream(outside) << R"({"savedSuperCashMoney": {"value": 12345}})";
    const std::string places[] = {"saving.journal",     "Game_save.json",     "Game_save.json.tmp",
                                  "saving.journal.tmp", "City_save.json.bak", "preferences.json"};
    for (const std::string& place : places) {
        for (const Plant& plant : plants(outside)) {
            // The short form tries the plants that were seen to hang, crash, stop the saves or be read.
            const bool isShortForm = place == "saving.journal" || plant.name == "a second name of a file outside" ||
                                     (place == "Game_save.json" && plant.name != "a folder") ||
                                     (place.ends_with(".tmp") && plant.name == "a folder");
            if (!isShortForm && !isLongRun()) continue;
            SCOPED_TRACE(fmt::format("{} as {}", plant.name, place));
            putBackSoundFiles();
            // The version before is there to take the place of a file that cannot be read.
            for (const auto& [name, text] : sound)
                writeFile(name + ".bak", text);
            // The name must be free first, because neither a pipe nor a link can be made over an
            // existing file.
            fs::remove(dataFolder() + "/" + place);
            plant.make(dataFolder() + "/" + place);
            const std::string faults =
                Trial([&](Trial& trial) {
            // Reading a device to its end would take all the memory there is.
#ifndef __SANITIZE_ADDRESS__
                    constexpr rlimit memory{4ul << 30, 4ul << 30};
                    // The limit is 4 GiB of address space. AddressSanitizer reserves far more than
                    // that for itself, so its builds run without one.
                    setrlimit(RLIMIT_AS, &memory);
#endif
                    int complaints = 0;
                    RandomPlayer player(*this, trial, 1);
                    player.isExpected = [&](const std::string& line) {
                        // The count rises only for a line that names the place and also says that
                        // it was set aside; other error lines are not expected.
                        return contains(line, place) && contains(line, "set aside") && ++complaints;
                    };
                    comeBack(player);
                    // A balance that neither the sound file nor the one outside is meant to hold,
                    // so finding 777 at the end proves that this save went through.
                    GameManager::setDiamonds(777);
                    scripts<SaveLoadManager>()->SaveAllJsons();
                    player.idle(2);
                    quit();
                    if (complaints != 1) trial.fault(fmt::format("{} error lines tell of it", complaints));
                }).faults();
            EXPECT_EQ(faults, "");
            // Looks at the entry itself and does not follow it, since what was set aside may be a
            // link.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dataFolder() + "/" + place + ".corrupt")));
            EXPECT_EQ(valueAt(fileJson("Game_save.json"), "savedSuperCashMoney/value").asDouble(), 777);
            // Index 2 is the row of City_save.json. Its treasure must survive even when the plant
            // took the place of the .bak beside it.
            EXPECT_EQ(valueAt(fileJson("City_save.json"), saveFiles[2].treasure).dump(),
                      valueAt(*Json::parse(sound.at("City_save.json")), saveFiles[2].treasure).dump());
            // Writing through either link would have changed this file.
            EXPECT_EQ(readWholeFile(outside), R"({"savedSuperCashMoney": {"value": 12345}})");
        }
    }
}

TEST_F(BadFiles, AFullOrReadOnlyDiskLeavesTheOldSaves) {
    const auto fill = [] {
        // Room for the trial's journal, and for the beginning of a save.
        constexpr rlimit room{2048, 2048};
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write merely fails, as it does on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
    };
    const auto protect = [&] {
        constexpr uid_t nobody = 65534;
        for (const auto& entry : fs::directory_iterator(dataFolder()))
            fs::permissions(entry, fs::perms(0444));
        // The files being read-only is not enough: making, renaming and deleting files depends on
        // the rights of the folder.
        fs::permissions(dataFolder(), fs::perms(0555));
        // The permissions do not bind root, so the trial gives up its effective user. The real
        // user stays root, which lets it be taken back later.
        if (geteuid() == 0 && seteuid(nobody) != 0) throw PlayError("cannot give up the right to write anywhere");
    };
    for (const auto& spoilDisk : std::initializer_list<std::function<void()>>{fill, protect}) {
        putBackSoundFiles();
        Trial play([&](Trial& trial) {
            RandomPlayer player(*this, trial, 1);
            comeBack(player);
            away(1);
            // Taken inside the trial, after the game has come back and been left once, since those
            // saves may already have changed the files.
            const auto before = folderContents();
            spoilDisk();
            int complaints = 0;
            player.isExpected = [&](const auto& line) {
                return contains(line, "could not be written") && ++complaints;
            };
            // Gives the game a change that it will want to save but cannot. The last check expects
            // more than 1, so the old balance must still be in the file.
            GameManager::setDiamonds(1);
            away(600);
            player.idle(2);
            player.findWayOn();
            quit();
            // Takes back the user that protect may have given up; where none was given up this
            // changes nothing. At least one complaint is needed here, not exactly one, as several
            // files can fail.
            if (seteuid(getuid()) != 0 || complaints == 0) trial.fault("the log tells nothing of it");
            // Under the limit of 2048 bytes a small file can still be saved, so up to 2000 bytes
            // it only has to be readable. A larger one cannot be written whole and must be just as
            // it was.
            for (const auto& [name, text] : folderContents())
                if (!Json::parse(text) || (text.size() > 2000 && text != before.at(name)))
                    trial.fault(name + " is not as it was");
        });
        EXPECT_EQ(play.faults(), "");
        // Gives the folder its rights back, without which putBackSoundFiles() could not delete
        // anything in the next round.
        fs::permissions(dataFolder(), fs::perms::owner_all);
        EXPECT_GT(valueAt(fileJson("Game_save.json"), "savedSuperCashMoney/value").asDouble(), 1);
    }
}

} // namespace
} // namespace quorrin
