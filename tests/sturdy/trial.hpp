#pragma once

#include "support/harness.hpp"

#include <functional>
#include <string>
#include <vector>

namespace quorrin {

/// Whether the full forms are wanted, as by `scripts/test --long`.
bool isLongRun();

/// Rough handling of the game in a process of its own, so that a crash or a hang is one finding among others, and
/// comes with the steps that led to it.
class Trial {
public:
    /// Starts the process. It shares nothing with its parent from then on but the files.
    explicit Trial(const std::function<void(Trial&)>& work);

    // For the work.
    /// Says what is about to be done. A step that takes minutes counts as a hang.
    void step(const std::string& what);
    void fault(const std::string& what);

    // For the parent.
    void kill();
    /// Waits for the end, and gives each different fault with the last steps before it; empty if all went well.
    std::string faults();
    std::vector<std::string> steps() const;

private:
    void append(char kind, const std::string& text);
    std::string journalPath() const { return folder.path() + "/journal"; }

    TemporaryFolder folder;
    int process = 0;
    int journal = -1;
    bool wasKilled = false;
};

} // namespace quorrin
