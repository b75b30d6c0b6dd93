#pragma once

#include "engine/base/run_static.h"
#include "engine/scene/component.h"

namespace velmora {

// The logical interface canvas, in canvas units, and the screen's safe area. The values are set when
// a canvas carrying this component is made; whoever reads them earlier sees the first values.
// Screens less than twice as tall as wide get a canvas as wide as a 1920-high one (the canvas's
// scaler takes that width); taller ones keep 1080.
class CanvasWidth : public Component {
public:
    void OnCreated() override;

    static inline RunStatic<float> width{1080};
    static inline RunStatic<float> height{1920};
    // The height of the canvas below the top of the safe area.
    static inline RunStatic<float> safeHeight{1880};
    // The right and top edges of the safe area, as shares of the screen's width and height.
    static inline RunStatic<float> scaleWidth{1};
    static inline RunStatic<float> scaleHeight{1};
};

}  // namespace velmora
