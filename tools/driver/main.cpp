// Plays the game from standard input, one command a line, and answers each with a line of JSON.
#include "platform/storage/json.hpp"
#include "platform/text/strings.hpp"
#include "support/harness.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

using namespace quorrin;

namespace {

/// Cuts the first word off the text.
std::string takeWord(std::string& text) {
    // With no blank, find gives npos, which min turns into the text's length: the whole text is
    // the word and nothing is left. From "hold 2 Floor0/LevelButton" it returns "hold" and leaves
    // "2 Floor0/LevelButton", so later calls can go on cutting from the same text.
    const size_t blank = std::min(text.find(' '), text.size());
    const std::string word = text.substr(0, blank);
    text = trim(text.substr(blank));
    return word;
}

double takeSeconds(std::string& text, bool mayBeNegative = false) {
    const std::string word = takeWord(text);
    double seconds = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The error is tested first, which also refuses an empty word. A std::string ends in a null
    // character, so reading *end is valid even when the whole word was used, and "2s" is refused
    // because end stops at the "s". from_chars accepts "inf" and "nan", hence the test for a
    // finite number.
    if (error != std::errc() || *end != '\0' || !std::isfinite(seconds) || (seconds < 0 && !mayBeNegative))
        throw PlayError("\"" + word + "\" is not a number of seconds");
    return seconds;
}

Json listOf(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts)
        list.push(text);
    return list;
}

Json objectsOnShow(const Harness& game) {
    Json list = Json::array();
    for (const auto& [path, text, tappable, grey] : game.look())
        list.push(Json::object().set("path", path).set("text", text).set("tappable", tappable).set("grey", grey));
    return list;
}

void perform(Harness& game, const std::string& command, std::string arguments) {
    // Built anew on each call, since the entries capture this call's game and arguments by
    // reference. "look" and "where" do nothing here but must be listed, or they would be refused
    // as unknown; answer does their work.
    const std::map<std::string, std::function<void()>> commands = {
        {"wait", [&] { game.wait(takeSeconds(arguments)); }},
        {"away", [&] { game.away(takeSeconds(arguments, true)); }},
        {"tap", [&] { game.tapNow(arguments); }},
        {"hold",
         [&] {
             // Taken in a statement of its own because it cuts the number off arguments, and the
             // order in which a call's arguments are evaluated is not fixed.
             const double seconds = takeSeconds(arguments);
             game.hold(seconds, arguments);
         }},
        {"reveal", [&] { game.reveal(arguments); }},
        {"back", [&] { game.backNow(); }},
        {"key", [&] { game.key(arguments); }},
        {"look", [] {}},
        {"where", [] {}},
        {"shot", [&] { game.shot(arguments); }},
        {"quit", [&] { game.quit(); }},
    };
    const auto found = commands.find(command);
    if (found == commands.end()) throw PlayError("there is no command \"" + command + "\"");
    found->second();
}

Json answer(Harness& game, std::string line) {
    const std::string command = takeWord(line);
    Json result = Json::object().set("ok", true);
    // A PlayError becomes part of the answer and the session goes on. Other exceptions pass
    // through to main, which ends the program with 1.
    try {
        perform(game, command, line);
    } catch (const PlayError& refusal) {
        result.set("ok", false).set("why", refusal.what());
    }
    if (command == "where") { // The centre of a thing on the canvas, where a tap on it lands.
        try {
            const Vec2 centre = game.object(line).drawnRect().centre();
            result.set("at", Json::array().push(centre.x).push(centre.y));
        } catch (const PlayError& refusal) {
            result.set("ok", false).set("why", refusal.what());
        }
    }
    // Stays null for other commands, which leaves "objects" out of their answers; a look that
    // finds nothing still gives an empty array.
    const Json objects = command == "look" ? objectsOnShow(game) : Json();
    result.set("scenes", listOf(game.scenes())).set("errors", listOf(game.takeErrors()));
    if (!objects.isNull()) result.set("objects", objects);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    Harness game;
    std::string clock = "2031-03-14T09:00:00";
    CLI::App app("Plays Quorrin with no window. Commands: wait S, away S, tap PATH, hold S PATH, reveal PATH, back, "
                 "key K, look, where PATH, shot FILE, quit.");
    app.add_option("--data", game.options.dataFolder, "The folder of the saves")->required();
    app.add_option("--settings", game.options.settingsFile, "The settings file")->check(CLI::ExistingFile);
    app.add_option("--clock", clock, "The local time at the start")->capture_default_str();
    app.add_option("--seed", game.options.seed, "The seed of all chance")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        const auto start = DateTime::parse(clock);
        if (!start) throw std::runtime_error("the clock must read like 2031-03-14T09:00:00");
        // The options must be complete before launch, so the clock is parsed and set first.
        game.options.clock = start->ticks();
        game.options.echoLog = true;
        game.launch();
        // isRunning is asked before getline, so that after "quit" no further line is waited for.
        // Blank lines get no answer. endl flushes, so a program on the other end of a pipe can
        // read each answer before it sends its next command.
        for (std::string line; game.isRunning() && std::getline(std::cin, line);)
            if (!trim(line).empty()) std::cout << answer(game, trim(line)).dump() << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "quorrin-drive: " << failure.what() << "\n";
        return 1;
    }
}
