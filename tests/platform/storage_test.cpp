/*
 * Checks how records turn into JSON and back, and how saves, settings and preferences come through
 * damage, full disks and kills. A test writes through files(), then changes the folder behind its
 * back with writeFile() or filesystem calls, boots again where a start matters, and compares what
 * files() serves with what lies on disk. A new text first goes to a .tmp file, the version before
 * is kept as .bak, unusable files move to .corrupt, and saving.journal lists a set that is being
 * put in place. Errors are claimed with expectError() after the step that causes them.
 */
#include "platform/storage/files.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "support/game_test.hpp"
#include "support/small_disk.hpp"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorrin {
namespace {

namespace fs = std::filesystem;

struct Sample {
    std::int64_t ticks = 0;
    float factor = 1;
    double amount = 0;
    std::vector<int> levels;

    // The same description serves writing and reading. A field that the text lacks keeps its
    // member's default, so an empty record reads with a factor of 1.
    void describe(Fields& f) {
        f("ticks", ticks);
        f("factor", factor);
        f("amount", amount);
        f("levels", levels);
    }
};

using Storage = GameTest;

Files& files() {
    return service<Files>();
}

TEST(Records, KeepKeyOrderAndEveryDigitAndSurviveNumbersThatJsonLacks) {
    // The ticks lie above 2^53, about 9.0e15, where a double could no longer hold the final 1, so
    // they must pass as an integer. JSON has no NaN, which is written as 0.0.
    const std::string text = toJson(Sample{640'714'356'000'000'001, .1f, NAN, {3}}, JsonStyle::Compact);
    EXPECT_EQ(text, R"({"ticks":640714356000000001,"factor":0.1,"amount":0.0,"levels":[3]})");
    EXPECT_EQ(fromJson<Sample>(text)->ticks, 640'714'356'000'000'001);
    // Infinity has no JSON form either, but it must come back huge and not as zero.
    EXPECT_GT(fromJson<Sample>(toJson(Sample{.amount = INFINITY}))->amount, 1e308);
    EXPECT_EQ(fromJson<Sample>(R"({"unknown":1})")->factor, 1);
}

TEST(Records, AValueOfTheWrongTypeIsNamedAndEitherRefusesTheTextOrReadsAsMissing) {
    const std::string text = R"({"ticks": null, "factor": "high", "amount": 2.5, "levels": [1, "two", 3]})";
    // Without mending, a single misfit refuses the whole record, yet the findings still list all
    // of them by their path in the text, with array elements by index.
    Fields::Findings strict;
    EXPECT_FALSE(fromJson<Sample>(text, &strict));
    EXPECT_THAT(strict.misfits, ElementsAre("/ticks", "/factor", "/levels/1"));

    // Mending keeps what fits and gives each misfit its default. A bad array element becomes 0 and
    // stays in its place, so the 3 behind it does not move up.
    Fields::Findings mending{.mendsMisfits = true};
    const Sample sample = fromJson<Sample>(text, &mending).value();
    EXPECT_EQ(sample.ticks, 0);
    EXPECT_EQ(sample.factor, 1);
    EXPECT_EQ(sample.amount, 2.5);
    EXPECT_THAT(sample.levels, ElementsAre(1, 0, 3));
    EXPECT_THAT(mending.corrections,
                ElementsAre("ticks was null and is read as missing", "factor was \"high\" and is read as missing",
                            "levels[1] was \"two\" and is read as missing"));
    // What is no record at all is never mended into one.
    Fields::Findings list{.mendsMisfits = true};
    EXPECT_FALSE(fromJson<Sample>("[1, 2]", &list));
}

TEST_F(Storage, AnUnreadableFileIsSetAsideAndTheVersionBeforeServes) {
    // The ways of being unreadable: empty, cut off, not text, an array instead of an object, a
    // wrong type where the backup has a good value, a number beyond the range of int (1e12 against
    // about 2.1e9), and nesting deep enough to exhaust a parser that recurses without a limit.
    const std::string damages[] = {"",
                                   R"({"ticks": 2, "fac)",
                                   "\xff\xfejunk",
                                   "[]",
                                   R"({"ticks":"two"})",
                                   R"({"levels":[1e12]})",
                                   std::string(100'000, '[')};
    int number = 0;
    for (const std::string& damage : damages) {
        const std::string name = std::to_string(++number) + ".json";
        files().write(name, toJson(Sample{1}));
        files().write(name, toJson(Sample{2}));
        files().write(name, toJson(Sample{2})); // Unchanged, so the backup stays.
        writeFile(name, damage);
        EXPECT_EQ(files().load<Sample>(name).value().ticks, 1) << name;
        expectError(name + " cannot be read");
        // The damaged text is kept for inspection, and the version before is also put back on
        // disk, not merely returned.
        EXPECT_EQ(fileText(name + ".corrupt"), damage);
        EXPECT_EQ(fileJson(name)["ticks"].asInt64(), 1);
    }
}

TEST_F(Storage, WithNoBackupItCountsAsMissingAndEarlierWrecksAreKept) {
    for (const char* damage : {"first", "second"}) {
        writeFile("a.json", damage);
        // Asking whether the file exists already reads it, so this call is what sets the wreck
        // aside. The second wreck gets a number, so that it does not overwrite the first.
        EXPECT_FALSE(files().exists("a.json"));
        expectError("a.json cannot be read");
    }
    EXPECT_EQ(fileText("a.json.corrupt"), "first");
    EXPECT_EQ(fileText("a.json.2.corrupt"), "second");
}

TEST_F(Storage, AValueOfTheWrongTypeComesFromTheVersionBeforeIfItHasOneAndElseReadsAsMissing) {
    files().write("a.json", R"({"ticks": 1})");
    files().write("a.json", R"({"ticks": 2, "levels": [4]})");
    // The version before has no levels to give.
    const std::string misfit = R"({"ticks": 3, "levels": null})";
    // writeFile() leaves the backup alone, so the version before is still the one with ticks 1 and
    // no levels. Falling back to it would lose ticks 3 and gain nothing, so the newer text is used
    // without its levels.
    writeFile("a.json", misfit);
    for (int load = 0; load < 2; ++load) {
        const Sample sample = files().load<Sample>("a.json").value();
        EXPECT_EQ(sample.ticks, 3);
        EXPECT_TRUE(sample.levels.empty());
    }
    // Both loads read the same text, which is told of once.
    expectError("a.json has values that are incomplete or of the wrong type, which are read as missing");
    EXPECT_EQ(std::ranges::count(logLines(), "a.json: levels was null and is read as missing"), 1);
    // Here .corrupt is a copy: the file itself stays as it was, and the second load of the same
    // text makes no second copy.
    EXPECT_EQ(fileText("a.json.corrupt"), misfit);
    EXPECT_FALSE(fileExists("a.json.2.corrupt"));
    EXPECT_EQ(fileText("a.json"), misfit);

    // It has the ticks.
    writeFile("a.json", R"({"ticks": "three", "levels": [5]})");
    // Now the backup can supply the misfit, so it replaces the file as a whole. The levels of the
    // damaged text are given up with it.
    EXPECT_EQ(files().load<Sample>("a.json").value().ticks, 1);
    expectError("a.json cannot be read and is set aside as .corrupt; the version before takes its place");
    EXPECT_EQ(fileJson("a.json")["ticks"].asInt64(), 1);
}

TEST_F(Storage, WhatStandsAtTheGamesNamesWithoutBeingItsFileIsSetAsideUnreadAndTheSavesGoOn) {
    const TemporaryFolder outer;
    const std::string outside = outer.path() + "/other.json";
    std::ofstream(outside) << R"({"ticks": 99})";
    // Each plant puts something at the given path that a plain read would handle badly: a pipe
    // blocks without a writer, /dev/zero has no end, and the links lead to a file outside the
    // folder that must be neither served nor changed.
    const std::function<void(const std::string&)> plants[] = {
        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
        [&](const std::string& path) { fs::create_symlink(outside, path); },
        [&](const std::string& path) { fs::create_hard_link(outside, path); },
        [](const std::string& path) { fs::create_directories(path + "/inside"); },
        [](const std::string& path) {
            sockaddr_un address{.sun_family = AF_UNIX};
            // One byte less than the array is copied, so the zero from the initializer still ends
            // the path.
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            // Closing the socket does not remove its name from the folder, and that name is what
            // the test needs.
            close(listener);
        },
    };
    for (const char* name : {"a.json", "a.json.bak", "a.json.tmp", "saving.journal", "saving.journal.tmp"}) {
        for (int kind = 0; kind < std::ssize(plants); ++kind) {
            SCOPED_TRACE(fmt::format("{} of kind {}", name, kind));
            // The game is stopped before the folder is emptied and started after it, so that
            // nothing from the previous case carries over.
            kill();
            for (const auto& entry : fs::directory_iterator(dataFolder()))
                fs::remove_all(entry);
            boot();
            files().write("a.json", toJson(Sample{1}));
            files().write("a.json", toJson(Sample{2}));
            fs::remove(files().pathOf(name));
            plants[kind](files().pathOf(name));
            boot();
            const bool isTheFile = name == std::string("a.json");
            // Only a plant in place of a.json itself costs the newest version, and the backup
            // gives 1. At the other names a.json is untouched and gives 2. A missing file shows as
            // -1 instead of throwing.
            EXPECT_EQ(files().load<Sample>("a.json").value_or(Sample{-1}).ticks, isTheFile ? 1 : 2);
            expectError(isTheFile
                            ? "a.json cannot be read and is set aside as .corrupt; the version before takes its place"
                            : fmt::format("{} is no file of the game's and is set aside as .corrupt", name));
            // symlink_status looks at the link itself; exists() on the path alone would follow it
            // to its target.
            EXPECT_TRUE(fs::exists(fs::symlink_status(files().pathOf(name) + ".corrupt")));

            {
                // A set of two files needs the temporary, backup and journal names again, which
                // shows that the planted thing no longer stands in the way.
                const Files::Together together;
                files().write("a.json", toJson(Sample{3}));
                files().write("b.json", toJson(Sample{3}));
            }
            boot();
            for (const char* written : {"a.json", "b.json"})
                EXPECT_EQ(files().load<Sample>(written).value().ticks, 3) << written;
            EXPECT_EQ(readWholeFile(outside), R"({"ticks": 99})");
        }
    }
    // Nor is a file read that is larger than any the game writes.
    files().write("a.json", toJson(Sample{4}));
    files().write("a.json", toJson(Sample{5}));
    // Growing the file pads it with zero bytes, so it goes one byte over the limit without the
    // test writing that much.
    fs::resize_file(files().pathOf("a.json"), Files::largestFile + 1);
    EXPECT_EQ(files().load<Sample>("a.json").value().ticks, 4);
    expectError("a.json cannot be read and is set aside as .corrupt");
}

TEST_F(Storage, TheSecondNamesThatTheGameGivesItsOwnFilesAreRead) {
    files().write("a.json", toJson(Sample{1}));
    files().write("a.json", toJson(Sample{2}));
    const std::string path = files().pathOf("a.json");
    kill();
    // As a kill leaves a file between keeping the version before and putting the new text in its place, and between
    // setting it aside and putting the version before in its place.
    fs::remove(path + ".bak");
    // Hard links made by the game itself must be told from the foreign one in the test above: here
    // a.json has three names, all of them the game's own, and is read as usual.
    fs::create_hard_link(path, path + ".bak");
    fs::create_hard_link(path, path + ".corrupt");
    boot();
    EXPECT_EQ(files().load<Sample>("a.json").value().ticks, 2);
    files().write("a.json", toJson(Sample{3}));
    EXPECT_EQ(fileJson("a.json.bak")["ticks"].asInt64(), 2);
    EXPECT_TRUE(fileExists("a.json.corrupt"));
}

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFile) {
    files().write("a.json", "{}");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 10 bytes, which "{}" fits and the sample does not; the hard
    // limit stays, so the old value can be restored.
    const rlimit fullDisk{10, before.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = files().write("a.json", toJson(Sample{}));
    // The limit holds for the whole process, so it is lifted before anything else, such as a
    // report of a failed check, needs to write.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    expectError("a.json could not be written");
    EXPECT_EQ(fileText("a.json"), "{}");
    EXPECT_FALSE(fileExists("a.json.tmp"));
    // A file over the size limit is neither a lack of room nor a read-only folder. The text is
    // held meanwhile, so retry() needs no arguments.
    EXPECT_EQ(files().trouble(), Files::Trouble::Other);
    EXPECT_TRUE(files().retry());
    EXPECT_EQ(fileText("a.json"), toJson(Sample{}));
}

TEST_F(Storage, WhatCannotReachAFullOrReadOnlyFolderIsHeldAndGoesWithTheNextWrite) {
    const TemporaryFolder outer;
    SmallDisk disk(outer.path() + "/data");
    if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
    options.dataFolder = disk.path();
    boot();
    files().write("a.json", R"({"n":0})");
    // One way of stopping writes: set(true) brings the trouble on, set(false) ends it, and the
    // other two are what the game must report for it.
    struct Stop {
        std::function<void(bool)> set;
        Files::Trouble trouble;
        const char* error;
    };
    const Stop stops[] = {{[&](bool full) { full ? disk.fill() : disk.makeRoom(); }, Files::Trouble::NoRoom,
                           "a.json could not be written: No space left on device"},
                          {[&](bool readOnly) { disk.setReadOnly(readOnly); }, Files::Trouble::ReadOnly,
                           "a.json could not be written: Read-only file system"}};
    int run = 0;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.error);
        // The runs chain: the first goes from n 0 to n 1, the second from n 1 to n 2, so each
        // starts with the text that the one before left on disk. The doubled braces are fmt's
        // escape for single ones.
        const std::string before = fmt::format(R"({{"n":{}}})", run), after = fmt::format(R"({{"n":{}}})", run + 1);
        // It has to be on disk before the trouble starts, so that its removal is something that
        // can be held back.
        files().write("gone.json", "{}");
        EXPECT_EQ(files().trouble(), Files::Trouble::None);
        stop.set(true);
        EXPECT_FALSE(files().write("a.json", after));
        expectError(stop.error);
        EXPECT_EQ(files().trouble(), stop.trouble);
        // From here on run equals the expected count, and the failures that follow until the disk
        // recovers must not raise it.
        EXPECT_EQ(files().troubleCount(), ++run);
        // The game reads what it wrote, though the disk still has the old.
        EXPECT_EQ(files().read("a.json"), after);
        EXPECT_EQ(fileText("a.json"), before);
        {
            const Files::Together together;
            files().write("b.json", after);
            files().remove("gone.json");
        }
        expectError("could not be written");
        EXPECT_FALSE(files().exists("gone.json"));
        EXPECT_FALSE(files().retry());
        expectError("could not be written");
        EXPECT_EQ(files().troubleCount(), run) << "one run of failures";

        stop.set(false);
        // Writing an unrelated file takes everything held along with it: a.json, b.json and the
        // removal of gone.json.
        EXPECT_TRUE(files().write("c.json", after));
        EXPECT_EQ(files().trouble(), Files::Trouble::None);
        for (const char* name : {"a.json", "b.json", "c.json"})
            EXPECT_EQ(fileText(name), after) << name;
        // The repeated attempts did not push the last good text out of the backup.
        EXPECT_EQ(fileText("a.json.bak"), before);
        EXPECT_FALSE(fileExists("gone.json") || fileExists("saving.journal"));
    }
}

TEST_F(Storage, FilesArePrivateDeletedWithTheirBackupAndClosedToASecondGame) {
    using std::filesystem::perms;
    files().write("a.json", "{}");
    // The added space makes this a different text, so a backup exists for remove() to delete.
    files().write("a.json", "{ }");
    EXPECT_EQ(std::filesystem::status(files().pathOf("a.json")).permissions(), perms::owner_read | perms::owner_write);
    files().remove("a.json");
    EXPECT_FALSE(fileExists("a.json.bak"));
    // The running game holds the folder, so a second Files on it must refuse to be made.
    EXPECT_THROW(Files{dataFolder()}, std::runtime_error);
}

TEST_F(Storage, ASetOfFilesReachesTheFolderAtItsEndOrNotAtAll) {
    files().write("a.json", R"({"n":1})");
    files().write("gone.json", "{}");
    {
        const Files::Together together;
        files().write("a.json", R"({"n":2})");
        files().write("b.json", R"({"n":2})");
        files().remove("gone.json");
        // Within the set, reads and exists() already answer with the pending changes while the
        // folder still holds the old text. The end of the scope is what puts them on disk.
        EXPECT_EQ(files().read("a.json"), R"({"n":2})");
        EXPECT_FALSE(files().exists("gone.json"));
        EXPECT_EQ(fileText("a.json"), R"({"n":1})");
    }
    EXPECT_EQ(fileText("a.json"), R"({"n":2})");
    EXPECT_EQ(fileText("b.json"), R"({"n":2})");
    EXPECT_FALSE(fileExists("gone.json"));

    // A full disk stops the whole set.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit fullDisk{10, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    {
        const Files::Together together;
        files().write("a.json", R"({"n":3})");
        files().write("b.json", R"({"n":3, "long": "longer than the disk holds"})");
        // The limit falls just before the set ends. The text for a.json has 7 bytes and would fit
        // into 10, that for b.json would not, so neither may change.
        setrlimit(RLIMIT_FSIZE, &fullDisk);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    expectError("b.json could not be written");
    expectError("The save could not be written");
    EXPECT_EQ(fileText("a.json"), R"({"n":2})");
    EXPECT_EQ(fileText("b.json"), R"({"n":2})");
    // Only saves and their backups may be left: no temporary file and no journal that a later
    // start would act on.
    for (const auto& entry : fs::directory_iterator(dataFolder()))
        EXPECT_TRUE(entry.path().extension() == ".json" || entry.path().extension() == ".bak") << entry.path();
}

TEST_F(Storage, ASetCutShortBetweenTwoFilesIsFinishedAtTheNextStart) {
    files().write("a.json", R"({"n":1})");
    files().write("b.json", R"({"n":1})");
    // As a kill leaves the set just after a's new text has taken its place: b's waits beside its file.
    files().write("a.json", R"({"n":2})");
    writeFile("b.json.tmp", R"({"n":2})");
    // A plus names a file whose .tmp is to take its place. For a.json there is no .tmp any more,
    // since its step is done, and finishing the set must accept that.
    writeFile("saving.journal", "+a.json\n+b.json\n");
    writeFile("c.json.tmp", "{}"); // Left by a kill before its set was promised.
    boot();
    EXPECT_FALSE(fileExists("c.json.tmp") || fileExists("c.json") || fileExists("saving.journal"));
    EXPECT_EQ(fileText("a.json"), R"({"n":2})");
    EXPECT_EQ(fileText("b.json"), R"({"n":2})");
    EXPECT_EQ(fileText("a.json.bak"), R"({"n":1})");
    EXPECT_EQ(fileText("b.json.bak"), R"({"n":1})");
    // A second pass over the set would push the n 1 out of the backup.
    boot(); // Once finished, the set is done with.
    EXPECT_EQ(fileText("a.json.bak"), R"({"n":1})");
}

// A file that begins anew, as a restored game's files do, keeps no version before that could bring back what it
// replaced: also with the text that it had, and when a kill cuts its set short.
TEST_F(Storage, AFileWrittenAnewKeepsNoVersionBeforeThoughAKillCutsItsSetShort) {
    for (const char* name : {"a.json", "b.json", "c.json", "d.json"}) {
        files().write(name, R"({"n":1})");
        files().write(name, R"({"n":2})");
        ASSERT_TRUE(fileExists(std::string(name) + ".bak"));
    }
    {
        const Files::Together together;
        files().writeAnew("a.json", R"({"n":3})");
        // This is the text that the file already has. write() would leave such a file and its
        // backup alone, but writeAnew() must still drop the backup.
        files().writeAnew("b.json", R"({"n":2})");
    }
    files().write("a.json", R"({"n":4})");
    EXPECT_EQ(fileText("a.json.bak"), R"({"n":3})") << "a text of the new one's is its version before";
    EXPECT_EQ(fileText("b.json"), R"({"n":2})");
    EXPECT_FALSE(fileExists("b.json.bak"));

    // As a kill leaves the set just after d's new text has taken its place, and before its version before is gone.
    writeFile("c.json.tmp", R"({"n":3})");
    writeFile("d.json", R"({"n":3})");
    // An equals sign marks a file written anew, whose backup has to go as well. c.json still waits
    // in its .tmp, while d.json is in place and lacks just that last step.
    writeFile("saving.journal", "=c.json\n=d.json\n");
    boot();
    for (const char* name : {"c.json", "d.json"}) {
        EXPECT_EQ(fileText(name), R"({"n":3})") << name;
        EXPECT_FALSE(fileExists(std::string(name) + ".bak")) << name;
    }
    EXPECT_FALSE(fileExists("saving.journal"));
}

TEST_F(Storage, AJournalFromElsewhereReachesNoFileOutsideTheFolderAndChangesNoSave) {
    const TemporaryFolder outer;
    // The data folder lies one level down, so that "../" from it reaches files that the test can
    // watch.
    options.dataFolder = outer.path() + "/data";
    boot();
    const std::string outside = outer.path() + "/outside.txt";
    const auto writeOutside = [&](const std::string& name, const std::string& text) {
        std::ofstream(outer.path() + "/" + name) << text;
    };
    files().write("a.json", R"({"n":1})");
    // Names that leave the folder, by relative or absolute path, stand beside dots, empty names, a
    // backup's name, a stray carriage return, an unknown sign and a name with a space.
    const std::string badLines[] = {"-../outside.txt",
                                    "+../outside.txt",
                                    "-data/../../outside.txt",
                                    "-" + outside,
                                    "-..",
                                    "-.",
                                    "-",
                                    "",
                                    "-a.json.bak",
                                    "+a.json\r",
                                    "*a.json",
                                    "-a.json b.json"};
    for (const std::string& line : badLines) {
        SCOPED_TRACE(line);
        writeOutside("outside.txt", "keep");
        writeOutside("outside.txt.bak", "keep");
        // If the line "+../outside.txt" were obeyed, this text would replace the outside file.
        writeOutside("outside.txt.tmp", "replaced");
        writeFile("a.json.tmp", R"({"n":2})");
        // The good line comes first, so the test also shows that one bad line voids the whole
        // journal: a.json keeps n 1 and its waiting text is dropped.
        const std::string journal = "+a.json\n" + line + "\n";
        writeFile("saving.journal", journal);
        boot();
        expectError("saving.journal lists more than the game's own files");
        EXPECT_EQ(readWholeFile(outside), "keep");
        EXPECT_EQ(readWholeFile(outside + ".bak"), "keep");
        EXPECT_EQ(fileText("a.json"), R"({"n":1})");
        EXPECT_FALSE(fileExists("a.json.tmp") || fileExists("saving.journal"));
        EXPECT_EQ(fileText("saving.journal.corrupt"), journal);
        // Otherwise the next case's journal would be set aside under a numbered name.
        fs::remove(files().pathOf("saving.journal.corrupt"));
    }
    // Nor does the game itself write such a name into a journal.
    {
        const Files::Together together;
        // A refused name fails at once, even within a set that writes nothing until its end.
        EXPECT_FALSE(files().write("../outside.json", "{}"));
        EXPECT_FALSE(files().remove("../outside.txt"));
    }
    expectError("The game has no file named \"../outside.json\"");
    expectError("The game has no file named \"../outside.txt\"");
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(Storage, SettingsThatAreNoReadableFileOfAJsonObjectStopTheStartAtOnceAndSayWhy) {
    const TemporaryFolder folder;
    const auto at = [&](const std::string& name) { return folder.path() + "/" + name; };
    // make() creates the obstacle and returns its path, often by a comma expression, and why is
    // the end of the expected message. isNamed is passed on to load() and stays false except for
    // the missing file, which is an error only when it was asked for by name.
    const struct {
        const char* what;
        std::function<std::string()> make;
        std::string why;
        bool isNamed = false;
    } cases[] = {
        {"a folder", [&] { return fs::create_directory(at("folder")), at("folder"); }, "is not a regular file"},
        {"a pipe", [&] { return mkfifo(at("pipe").c_str(), 0600), at("pipe"); }, "is not a regular file"},
        {"a device", [] { return std::string("/dev/zero"); }, "is not a regular file"},
        {"a link to a device", [&] { return fs::create_symlink("/dev/zero", at("zero")), at("zero"); },
         "is not a regular file"},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX};
             at("socket").copy(address.sun_path, sizeof address.sun_path - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
             close(listener);
             return at("socket");
         },
         "is not a regular file"},
        {"a file larger than any settings",
         [&] {
             std::ofstream(at("large")) << "{}";
             // The file starts with valid JSON, so its size is what gets it refused.
             fs::resize_file(at("large"), Settings::largestFile + 1);
             return at("large");
         },
         "is larger than 1 MB"},
        {"a link to nothing", [&] { return fs::create_symlink(at("nothing"), at("dangling")), at("dangling"); },
         "cannot be read: No such file or directory"},
        {"a named file that is not there", [&] { return at("missing"); }, "cannot be read: No such file or directory",
         true},
        {"not JSON", [&] { return std::ofstream(at("text")) << "serverUrl", at("text"); }, "is not a JSON object"},
    };
    for (const auto& [what, make, why, isNamed] : cases) {
        SCOPED_TRACE(what);
        const std::string path = make();
        try {
            Settings::load(path, isNamed);
            // Reached only if load() returns. ADD_FAILURE does not throw, so the remaining cases
            // still run.
            ADD_FAILURE() << "read as settings";
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(refusal.what(), fmt::format("the settings file {} {}", path, why));
        }
    }
    // The usual file may be missing; a link to a file is followed.
    Settings::load(at("missing"));
    std::ofstream(at("settings.json")) << R"({"serverUrl": "https://example.org/api/V1/"})";
    fs::create_symlink(at("settings.json"), at("linked.json"));
    Settings::load(at("linked.json"), true);
    EXPECT_EQ(Settings::get("serverUrl"), "https://example.org/api/V1/");
}

TEST_F(Storage, PreferencesSurviveAKillAfterTheFrame) {
    Preferences::setInt("Count", 3);
    Preferences::setString("Name", "Zezo");
    // The frame is what brings the preferences to disk; no save is asked for before the boot.
    frame();
    boot();
    EXPECT_EQ(Preferences::getInt("Count"), 3);
    EXPECT_EQ(Preferences::getString("Name"), "Zezo");
    // A string under the key counts as no number, so the given default comes back.
    EXPECT_EQ(Preferences::getInt("Name", -1), -1);
}

} // namespace
} // namespace quorrin
