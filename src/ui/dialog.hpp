#pragma once

#include "platform/widgets/label.hpp"

namespace quorrin {

struct DialogOptions {
    float width = 940;
    /// 0 fits the content. With a height, a child that fills (a scroll view) takes what is left. 1600 is the most.
    float height = 0;
    /// Empty for a dialog with no red cross.
    std::string exitButton = "ExitButton";
    float gap = 24;
    /// The names of the header and of the label in it.
    std::string headerName = "TitlePanel";
    std::string titleName = "TitleText";
};

/// A whole panel; its controller goes on the object that this returns. A backdrop that swallows taps, then a cream
/// frame that pops in, with the content in a column under "TitlePanel" ("TitleText" and the exit button).
///
///     return dialog("MessageBox", Text{"Notice"}, {paragraph("MessageText", ""), primaryButton("OKButton",
///     Text{"OK"})})
///         .with<MessageSceneController>();
Layout dialog(std::string name, Caption title, Layouts content, DialogOptions options = {});

/// Shrinks a dialog that was built with a height to what it holds now: `scroll`, a scroll view in its column, becomes
/// as tall as its content, up to the room that `fullHeight` leaves. The top edge stays where the full panel has it,
/// so that tabs stay under the finger while the panel grows and shrinks beneath them. Call it whenever the content
/// changes.
void fitDialogToContent(Object& dialog, Object& scroll, float fullHeight);

/// Dims the screen and swallows taps.
Layout backdrop();
/// The pink band with a dialog's title.
Layout titleRibbon(Caption title, std::string labelName = "TitleText");

} // namespace quorrin
