// quorrin-screens FOLDER [TOUR] [LANGUAGE] [WIDTHxHEIGHT]: photographs every scene and panel, or those of the tours
// whose names contain TOUR, at 540 x 960 unless a size is given. It fails if a tour gets stuck or logs an error.
#include "core/settings/languages.hpp"
#include "gallery.hpp"
#include "platform/text/strings.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace quorrin {

std::map<std::string, Gallery::Tour>& Gallery::tours() {
    static std::map<std::string, Tour> all;
    return all;
}

void Gallery::picture(const std::string& name, double restSeconds) {
    wait(restSeconds);
    const std::string path = outputFolder + "/" + name + ".png";
    shot(path);
    reportSmallParts(name);
    reportTextFit(name);
    reportPointerProblems(name);
    std::puts(path.c_str());
}

} // namespace quorrin

int main(int argc, char** argv) {
    using namespace quorrin;
    // A folder is named by a path; "--help" and the like are asked for the usage, not written into.
    if (argc > 5 || (argc > 1 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: quorrin-screens [FOLDER [TOUR [LANGUAGE [WIDTHxHEIGHT]]]]\n");
        return 2;
    }
    const std::string folder = argc > 1 ? argv[1] : "screens";
    const std::string filter = argc > 2 ? argv[2] : "";
    const std::string language = argc > 3 ? argv[3] : "English";
    if (std::ranges::none_of(Languages::choices, [&](const auto& choice) { return language == choice.name; })) {
        std::fprintf(stderr, "the language is named as the settings name it in English (German, Chinese ...), not %s\n",
                     language.c_str());
        return 2;
    }
    int width = 540, height = 960;
    if (argc > 4 && std::sscanf(argv[4], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "the size is written as 1080x1920, not %s\n", argv[4]);
        return 2;
    }
    std::filesystem::create_directories(folder);
    for (const char* report : {Gallery::smallPartsFile, Gallery::textFitFile, Gallery::pointersFile})
        std::ofstream(folder + "/" + report, std::ios::trunc);

    bool failed = false;
    for (const auto& [name, tour] : Gallery::tours()) {
        if (!contains(name, filter)) continue;
        Gallery game(folder, language);
        game.options.screenWidth = width;
        game.options.screenHeight = height;
        std::vector<std::string> problems;
        try {
            game.boot();
            tour(game);
        } catch (const std::exception& failure) {
            problems.emplace_back(failure.what());
        }
        std::ranges::move(game.takeErrors(), std::back_inserter(problems));
        for (const std::string& problem : problems)
            std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
        failed |= !problems.empty();
    }
    return failed ? 1 : 0;
}
