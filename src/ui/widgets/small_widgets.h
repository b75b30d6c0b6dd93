#pragma once

#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/timing/delay_function.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

// Small reusable input, hierarchy and rendering components placed on templates.
namespace velmora {

// The touch filter of an element such as a full-screen mask: it catches touches everywhere except
// inside `clickRect`, where they reach what lies below.
class maskClickRect : public TouchFilter {
public:
    Ref<RectLayout> clickRect;

    static void Describe(TypeBuilder<maskClickRect>& type) {
        type.Field("clickRect", &maskClickRect::clickRect);
    }
    bool Catches(Vec2 screenPoint) const override;
};

// Swallows every press, release, click and drag on its object, keeping where the last press or
// release happened.
class clickOver : public Component,
                  public PressHandler,
                  public ReleaseHandler,
                  public ClickHandler,
                  public DragHandler {
public:
    int isDrag = -1;
    Ref<SceneObject> dragObj;
    bool hasPassedEvent = false;
    std::string canClickName;
    bool canClick = false;
    Vec2 downPos{0, 0};

    void OnPointerPress(const PointerData& pointer) override { downPos = pointer.position; }
    void OnPointerRelease(const PointerData& pointer) override { downPos = pointer.position; }
    void OnPointerClick(const PointerData&) override {}
    void OnDragBegin(const PointerData&) override {}
    void OnDrag(const PointerData&) override {}
    void OnDragEnd(const PointerData&) override {}
};

// Drags its element within `canvas`, and shrinks it while the pointer is over it.
class MyDrag : public Component,
               public PressHandler,
               public ReleaseHandler,
               public DragHandler,
               public HoverHandler {
public:
    Ref<RectLayout> canvas;
    Ref<RectLayout> imgRect;
    Vec2 offset{0, 0};
    Vec3 imgReduceScale{0.8f, 0.8f, 1};
    Vec3 imgNormalScale{1, 1, 1};

    static void Describe(TypeBuilder<MyDrag>& type);
    void OnPointerPress(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData&) override { offset = {0, 0}; }
    void OnDrag(const PointerData& pointer) override;
    void OnDragEnd(const PointerData&) override { offset = {0, 0}; }
    // The pointer enters or leaves the element.
    void OnPointerEnter(const PointerData&) override { GetTransform().SetLocalScale(imgReduceScale); }
    void OnPointerExit(const PointerData&) override { GetTransform().SetLocalScale(imgNormalScale); }
};

// Runs the actions bound in the template on press and on release.
class OnPointerUpDown : public Component, public PressHandler, public ReleaseHandler {
public:
    std::vector<Delegate<void()>> DownEvent;
    std::vector<Delegate<void()>> UpEvent;
    Delegate<void()> funDowm;
    Delegate<void()> funUp;

    static void Describe(TypeBuilder<OnPointerUpDown>& type) {
        type.Field("DownEvent", &OnPointerUpDown::DownEvent).Field("UpEvent", &OnPointerUpDown::UpEvent);
    }
    void OnPointerPress(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;
};

// As `OnPointerUpDown`, first pressing the object in to 0.95 of `Scale` and letting it back out, each
// in 0.15 s of game time.
class OnButtonScale : public OnPointerUpDown {
public:
    float Scale = 1;

    static void Describe(TypeBuilder<OnButtonScale>& type) { type.Field("Scale", &OnButtonScale::Scale); }
    void OnPointerPress(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;
};

// A temporary blocker of touches: `Dur` removes its object that many seconds later.
class OnClickShield : public Component {
public:
    void Dur(float dur);
};

// Keeps the render queue of what its object draws (a mesh's material, particles, an image) at
// `renderQueue`; from the overlay queue up the scene never hides it.
class ChooseOption : public Component {
public:
    int renderQueue = 4001;

    static void Describe(TypeBuilder<ChooseOption>& type) {
        type.Field("renderQueue", &ChooseOption::renderQueue);
    }
    void OnFirstFrame() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();
};

// Puts the dimmer "PanelBlackMask" behind its panel's content at creation.
class PanelBlackMask : public MyBehaviour {
public:
    static constexpr std::string_view kTemplate = "PanelBlackMask";
    void OnAwake() override;
};

// One fixed step after start, moves its object `layer` levels further up (to the top without so many)
// and removes itself.
class ParentMoveUp : public Component {
public:
    int layer = 1;

    static void Describe(TypeBuilder<ParentMoveUp>& type) { type.Field("layer", &ParentMoveUp::layer); }
    void OnFirstFrame() override;

private:
    void MoveUp();
};

// The placeholder that `UIBatches` leaves behind: the lifted element follows its place, shows and
// hides with it, and goes with it.
class UIBatchesBackUp : public Component {
public:
    Ref<SceneObject> original;
    int m_UpDeep = 1;
    Delegate<void()> fun;
    Vec3 scale{1, 1, 1};

    void SetInit(SceneObject& lifted, int upDeep, bool isUpdatePos, bool isUpdateRot, bool isUpdateScale);
    void UpdatePos();
    void UpdateRot();
    void UpdateScale();
    void OnUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

// Lifts its element `UpDeep` levels up the hierarchy the first time it is enabled, leaving a
// placeholder in its old place.
class UIBatches : public Component {
public:
    int UpDeep = 1;
    Ref<UIBatchesBackUp> m_BackUp;
    bool isUpdatePos = true;
    bool isUpdateRot = false;
    bool isUpdateScale = false;
    bool isEnable = false;

    static void Describe(TypeBuilder<UIBatches>& type);
    // The ancestor `deep` levels above the parent, or the topmost one.
    SceneObject* FindParent(int deep) const;
    void OnEnabled() override;

private:
    void Lift();
};

// Snaps a scroll view to pages and reports the page under its position.
class ScrollViewHelper : public Component, public DragHandler {
public:
    float smooting = 5;
    Delegate<void(int)> callBack;
    bool isDrag = false;
    Ref<ScrollView> srect;
    std::vector<float> listPageValue{0};
    float targetPos = 0;
    float offset = 0;
    int cruPage = 0;

    static void Describe(TypeBuilder<ScrollViewHelper>& type) {
        type.Field("smooting", &ScrollViewHelper::smooting);
    }
    void OnCreated() override;
    void SetPageValue(std::vector<float> list);
    void ToPage(int page);
    void SetPage(int page);
    void OnUpdate() override;
    void OnDragBegin(const PointerData& pointer) override;
    void OnDrag(const PointerData&) override {}
    void OnDragEnd(const PointerData& pointer) override;

private:
    float Position() const;
    void SetPosition(float value);
    void GlideToNearest();
};

// Counts a value out in steps of 0.05 s and removes itself; it draws nothing.
class ScrollGold : public MyBehaviour {
public:
    int time = 17;
    int m_Title = 100;
    int m_delta = 10;

    static ScrollGold* Create();
    void SetInit(int value, float delay);

private:
    void Step() {}
    void Finish();
};

}  // namespace velmora
