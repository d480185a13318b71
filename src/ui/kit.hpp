#pragma once

// Everything that a scene's layout is written with.

#include "platform/animation/motions.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "ui/availability.hpp"
#include "ui/buttons.hpp"
#include "ui/dialog.hpp"
#include "ui/pieces.hpp"
