#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

#include <functional>
#include <optional>

namespace quorrin {

/// Keeps a label on one of the player's balances. After each frame's play it reads the balance and writes the figure
/// anew when it has changed, so that the figure follows in that same frame whatever changed the balance: a purchase, a
/// reward, the income of the frame, a restore. No road that changes a balance has to tell the figures.
class BalanceFigure : public Component {
public:
    using Reading = std::function<IdleNumber()>;
    using Format = std::function<std::string(const IdleNumber&)>;

    /// Shows what `reading` gives, as `format` writes it (by default as the game writes amounts).
    void follow(Reading reading, Format format = {});

    // What the figures read.
    /// Cash of the continent of the scene that is open.
    static Reading cash();
    static Reading cashIn(Location location);
    /// Super candies of the continent of the scene that is open.
    static Reading superCandies();
    static Reading diamonds();
    /// Whole numbers, as diamonds, cards, chests and boosts are counted.
    static std::string whole(const IdleNumber& amount);

protected:
    // A label writes its own text when it is made, and a hidden one is not refreshed.
    void onStart() override { rewrite(); }
    void onEnable() override { rewrite(); }
    void onGui() override { refresh(); }
    void onLanguageChanged() override { rewrite(); }

private:
    void refresh();
    void rewrite() {
        shown.reset();
        refresh();
    }

    Reading reading;
    Format format;
    std::optional<double> shown;
    /// What the label was given, and whether that was a text the amount carried already (one read from a file).
    std::string shownText;
    bool shownCarriedText = false;
};

/// Makes the label follow a balance from now on, in place of what it followed before.
void showBalance(Object& label, BalanceFigure::Reading reading, BalanceFigure::Format format = {});
/// A label that follows a balance.
Layout showingBalance(const Layout& label, BalanceFigure::Reading reading, BalanceFigure::Format format = {});

} // namespace quorrin
