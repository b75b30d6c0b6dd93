#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

class SceneCamera;

// Fits the level camera, which looks straight down, to the screen once before its first frame: it
// measures the field seen at height 0 and, on screens narrower than 9:16, widens the view so that a
// width of 8.6 fits. The results go to `Data` (field size, world scale, `Max_x`).
class GameCamera : public Component {
public:
    float designHeight = 0;
    float designWidth = 0;
    float designAspect = 0;
    Ref<SceneCamera> _camera;

    static void Describe(TypeBuilder<GameCamera>& type);
    void OnFirstFrame() override { FixScreen(); }

    void FixScreen();
    void PerspectiveFix(float aspect);
    void AdaptByWidth(float _width, float aspect);
};

}  // namespace velmora
