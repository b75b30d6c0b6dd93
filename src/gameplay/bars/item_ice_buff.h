#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "gameplay/bars/item_time_second.h"
#include "ui/panels/panel.h"

namespace velmora {

// The freeze overlay: it holds the level timer while its own countdown runs, then fades and goes.
class ItemIceBuff : public Panel<ItemIceBuff> {
public:
    static inline Ref<ItemIceBuff> i;

    Ref<SceneObject> _anima;  // plays the overlay clips
    Ref<ItemTimeSecond> _timeSecond;

    static void Describe(TypeBuilder<ItemIceBuff>& type);
    static ItemIceBuff* Create(SceneObject* parent);
    void SetInit();
    void TimeUpEnd();

private:
    void Disappear();
};

}  // namespace velmora
