#pragma once

#include "engine/base/run_static.h"
#include "engine/scene/component.h"

namespace velmora {

// The logical interface canvas, in canvas units, and the screen's safe area. The values are set once
// when the root canvas is made; whoever reads them earlier sees the first values.
class CanvasWidth : public Component {
public:
    static inline RunStatic<float> width{1080};
    static inline RunStatic<float> height{1920};
    // The height of the canvas below the top of the safe area.
    static inline RunStatic<float> safeHeight{1880};
    // The right and top edges of the safe area, as shares of the screen's width and height.
    static inline RunStatic<float> scaleWidth{1};
    static inline RunStatic<float> scaleHeight{1};
};

}  // namespace velmora
