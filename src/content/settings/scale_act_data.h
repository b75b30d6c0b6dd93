#pragma once

// The scale record belongs to the effects; the settings assets read it from there.
#include "core/effects/scale_act_data.h"
