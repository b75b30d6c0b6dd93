#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "common/screen/screen_mapping.h"
#include "core/component/my_behaviour.h"
#include "core/screen/canvas_width.h"
#include "engine/base/run_static.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// Recycling of T items by their object's name. Nothing fills `m_sceneItem`, `m_group` or
// `m_recycleItem`; they stay empty unless a deriving class does.
template <class T>
class MyBehaviourLoop : public MyBehaviour {
public:
    using Items = std::vector<Ref<T>>;
    static inline RunStatic<Items> m_recycleItem;
    static inline RunStatic<std::map<int, Items>> m_group;
    static inline RunStatic<std::map<std::string, Items, std::less<>>> m_dic;
    static inline RunStatic<std::map<std::string, Items, std::less<>>> m_sceneItem;

    // A live item is switched off and listed idle under its object's name (repeats are not looked for).
    static void RecycleItem(const Ref<T>& item) {
        T* live = item.Get();
        if (!live) return;
        live->Object().SetActive(false);
        (*m_dic)[live->Object().Name()].push_back(live);
    }
    // Every live item ever made is switched off and listed idle once.
    static void RecycleAll() {
        for (const auto& [key, items] : *m_sceneItem) {
            for (const Ref<T>& item : items) {
                T* live = item.Get();
                if (!live) continue;
                live->Object().SetActive(false);
                Items& idle = (*m_dic)[live->Object().Name()];
                const bool listed = std::any_of(idle.begin(), idle.end(),
                                                [live](const Ref<T>& entry) { return entry.Get() == live; });
                if (!listed) idle.push_back(live);
            }
        }
    }
    static T* GetComponentLoop(const SceneObject& go) { return go.GetComponent<T>(); }
};

// How a position is put on screen: through the main camera, or as an overlay element's pixel.
enum class DragCanvasType { camera = 0, overlay = 1 };

// Drop targets: every enabled one is listed, so a dragged element can find the one it was let go
// over.
template <class T>
class MyBehaviourDragEnd : public MyBehaviour {
public:
    static inline RunStatic<std::vector<Ref<SceneObject>>> m_Items;

    void OnEnabled() override {
        const Ref<SceneObject> own(Object());
        if (std::find(m_Items->begin(), m_Items->end(), own) == m_Items->end()) m_Items->push_back(own);
    }
    void OnDisabled() override { std::erase(*m_Items, Ref<SceneObject>(Object())); }

    // The listed item nearest to `tra` on screen (the earlier one on a tie), when `tra` lies within
    // that item's rectangle there; otherwise null.
    static T* GetNearest(const Transform& tra, DragCanvasType type1, DragCanvasType type2) {
        const Vec2 p = Mapped(tra, type1);
        SceneObject* candidate = nullptr;
        Vec2 q{0, 0};
        for (const Ref<SceneObject>& item : *m_Items) {
            SceneObject* live = item.Get();
            if (!live) continue;
            const Vec2 point = Mapped(live->GetTransform(), type2);
            if (!candidate || glm::distance(p, q) > glm::distance(p, point)) {
                candidate = live;
                q = point;
            }
        }
        if (!candidate) return nullptr;
        const RectLayout* rect = candidate->GetComponent<RectLayout>();
        const Vec2 size = rect ? rect->Size() : Vec2(0, 0);
        const float halfWidth = 0.5f * size.x / *CanvasWidth::width;
        const float halfHeight = 0.5f * size.y / *CanvasWidth::height;
        const bool inside = q.x - halfWidth < p.x && p.x < q.x + halfWidth && q.y - halfHeight < p.y &&
                            p.y < q.y + halfHeight;
        return inside ? candidate->GetComponent<T>() : nullptr;
    }

private:
    static Vec2 Mapped(const Transform& transform, DragCanvasType type) {
        return type == DragCanvasType::camera ? Commonfun::UIScreenPos(&transform)
                                              : Commonfun::UIScreenPosOverlay(&transform);
    }
};

// An item of a pool that its user fills on taking it.
class PoolItemBase : public MyBehaviour {
public:
    virtual void SetInit(const std::any& /*obj*/) {}
};

namespace ProjectFun {

// Kept for templates that name it; it does nothing.
inline void ChooseItem(SceneObject* /*go*/) {}

}  // namespace ProjectFun

// A message's payload with the name of its kind.
class MyEventParam {
public:
    MyEventParam(std::vector<std::any> body, std::string valueType)
        : _valueType(std::move(valueType)), _body(std::move(body)) {}

    const std::string& getValueTypeString() const { return _valueType; }
    const std::vector<std::any>& getBody() const { return _body; }

private:
    std::string _valueType;
    std::vector<std::any> _body;
};

}  // namespace velmora
