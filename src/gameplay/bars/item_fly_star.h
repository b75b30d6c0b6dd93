#pragma once

#include <string>
#include <string_view>

#include "core/component/my_behaviour.h"
#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics.h"

namespace velmora {

// A star icon that flies from where it was earned to the star counter, then goes.
class ItemFlyStar : public Component {
public:
    Ref<Image> m_goldIcon;

    static void Describe(TypeBuilder<ItemFlyStar>& type);
    // At the screen point of `from` through the main camera; scale 0.2.
    static ItemFlyStar* Create(const Transform& from);
    // At the world point (x, y, z); scale 0.2.
    static ItemFlyStar* Create(float x, float y, float z);
    // Grows, waits, then flies to `target` (the star counter when null).
    void SetInit(Transform* target = nullptr);
    void FlyEnd();
};

// A generic flying icon: a burst of copies of a template that fly to an interface element.
class ItemFly : public Component {
public:
    Ref<Image> Icon;
    Ref<SceneObject> target;
    // Unscaled clock seconds before which no new burst starts.
    static inline RunStatic<double> time{0.0};

    static void Describe(TypeBuilder<ItemFly>& type);
    // At most 12 icons of template `name`, one every 0.05 s of unscaled time.
    static void Create(std::string_view name, Transform& target, int count);
    static void ShopFly(float dur);
    void SetInit();
    void FlyEnd();
};

}  // namespace velmora
