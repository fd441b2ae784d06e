#pragma once
// The help window: shows one topic of the help file, modally over `parent`.
#include <optional>

#include "tools/HelpText.h"

class QWidget;

namespace pv {

// `top`: where some callers place the window's top edge, in pixels.
void ShowHelp(Session& session, const HelpTopic& topic, QWidget* parent, std::optional<int> top = {});

}  // namespace pv
