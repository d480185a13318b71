#pragma once

#include "support/harness.hpp"

namespace quorrin {

/// A game that is played in order to be photographed. Each tour gets a new one, booted on an empty folder.
class Gallery : public Harness {
public:
    using Tour = void (*)(Gallery&);

    Gallery(std::string outputFolder, std::string language) : outputFolder(std::move(outputFolder)) {
        options.systemLanguage = std::move(language);
    }

    /// Lets things come to rest, then writes <name>.png and adds what it shows too small to the report.
    void picture(const std::string& name, double restSeconds = .5);
    /// The shown texts drawn lower than the look allows, and the tappable buttons narrower, one a line.
    std::string smallParts() const;

    /// The shown texts that run out of their label or the box they are written on, and the wrapped ones that leave
    /// one short word on their last line, one a line.
    std::string textFit() const;
    /// More than one hand on screen, and the labels that a hand or a hint box lies over, one a line.
    std::string pointerProblems() const;
    /// From now on looks at the hands in every frame, and adds to the pointers' report each stop, as `stop` names it,
    /// at which more than one shows, or none while a hint says to follow it.
    void watchHands(std::function<std::string()> stop);

    /// Beside the pictures, for each picture: its name, then its small parts.
    static constexpr const char* smallPartsFile = "small-text.txt";
    /// Beside the pictures, for each picture with texts that do not fit: its name, then those texts.
    static constexpr const char* textFitFile = "text-fit.txt";
    /// Beside the pictures, for each picture with hands or hints in the way: its name, then what they cover.
    static constexpr const char* pointersFile = "pointers.txt";

    static std::map<std::string, Tour>& tours();

private:
    void reportSmallParts(const std::string& picture) const;
    void reportTextFit(const std::string& picture) const;
    void reportPointerProblems(const std::string& picture) const;

    std::string outputFolder;
};

/// Adds a tour: `const GalleryTour shop("shop", [](Gallery& game) { ... });` in any file of this folder.
struct GalleryTour {
    GalleryTour(const std::string& name, Gallery::Tour tour) { Gallery::tours()[name] = tour; }
};

} // namespace quorrin
