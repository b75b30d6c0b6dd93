#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The interface root of the main scene. At its creation it publishes the parents under which panels,
// bars, effects and loading screens are made, and its own object as a long-lived owner of timed
// calls. It must be created before anything is placed in a slot; the slots are never cleared.
class LayerControl : public Component {
public:
    Ref<SceneObject> m_Zero;
    Ref<SceneObject> m_LayerWindowUI;
    Ref<SceneObject> m_LayerGameUI;
    Ref<SceneObject> m_Tips;
    Ref<SceneObject> m_Loading;
    Ref<SceneObject> m_Overlay;
    Ref<SceneObject> m_3DSpace;
    Ref<SceneObject> m_UI3D;
    Ref<SceneObject> m_bg;  // not published

    static inline Ref<SceneObject> Zero;
    static inline Ref<SceneObject> LayerWindowUI;  // dialogs and in-level bars
    static inline Ref<SceneObject> LayerGameUI;    // main-menu pages and the in-game layer
    static inline Ref<SceneObject> Tips;
    static inline Ref<SceneObject> Loading;  // loading screens
    static inline Ref<SceneObject> Overlay;  // above everything
    static inline Ref<SceneObject> Space3D;  // pieces parked when recycled
    static inline Ref<SceneObject> newSceneObject;
    static inline Ref<SceneObject> UI3D;  // panels that show 3D content

    static void Describe(TypeBuilder<LayerControl>& type);
    void OnCreated() override;
};

// Before its first frame, lays its direct children side by side, one canvas width apart.
class MyLayer : public Component {
public:
    void OnFirstFrame() override;
};

// Makes `m_follow` follow this component: active while it is enabled, gone when it is destroyed.
class ChangeLayerState : public Component {
public:
    Ref<SceneObject> m_follow;

    static void Describe(TypeBuilder<ChangeLayerState>& type) {
        type.Field("m_follow", &ChangeLayerState::m_follow);
    }
    void SetFollow(SceneObject* _follow) { m_follow = _follow; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace velmora
