#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The pause panel of a level, also the settings dialog of the main menu.
class PanelPause : public Panel<PanelPause> {};

}  // namespace velmora
