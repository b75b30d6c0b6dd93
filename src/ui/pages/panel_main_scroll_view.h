#pragma once

#include <any>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"
#include "ui/panels/panel.h"

namespace velmora {

// The main menu: the shop, home and rank pages side by side on a strip that follows swipes and tabs,
// under a top bar and a tab bar. Made under the game layer; its pages come one fixed step after
// `SetInit`.
class PanelMainScrollView : public Panel<PanelMainScrollView> {
public:
    std::vector<Ref<SceneObject>> m_Parents;  // the page slots, in page order

    static inline RunStatic<Ref<PanelMainScrollView>> i;

    static void Describe(TypeBuilder<PanelMainScrollView>& type);
    static PanelMainScrollView* Create();
    void SetInit();
    static void DestroyInstance();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void Build();
    void OnEventIndex(const std::any& /*obj*/) {}
};

// On the strip that carries the pages: the strip and the page last chosen, for every swipe handler.
// Page p lies at strip x = -p canvas widths. The strip's layout follows its transform
// (`LayoutFollowsTransform` in the template), so drags and glides move it.
class MainPageMoveTarget : public Component {
public:
    static inline RunStatic<Ref<SceneObject>> target;
    static inline RunStatic<int> currX{0};  // strip x of the page last chosen, truncated

    // The strip, or null once it is gone.
    static SceneObject* Strip();
    // Jumps to page i (when there is a strip) and announces it in any case.
    static void SetIndex(int i);
    // Glides to page i in 0.3 s and announces it; nothing at all without a strip.
    static void SetIndexAni(int i);

    void OnCreated() override;
};

// Added to every image and label of the pages: a press there drags the strip, a release snaps it to a
// page, leaning toward the swipe. Inside a vertical list, a sideways drag turns the list off until the
// finger is lifted, and an up-and-down one is left to the list.
class MainPageMove : public Panel<MainPageMove>, public PressHandler, public ReleaseHandler {
public:
    Vec2 mousePosition{0, 0};
    Vec2 DownPosition{0, 0};
    bool isDown = false;
    float offset = 0;
    std::vector<float> m_PosIndex;
    float width = 0;
    float widthdiff = 0;
    float surpass = 0;
    float currValue = 0;
    bool isScrollView = false;
    Ref<ScrollView> scrollRect;
    bool isLRMove = false;

    void OnAwake() override;
    void OnStart() override;
    void OnEnabled() override { isDown = false; }
    void RegistEvent() override;
    void OnPointerPress(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;
    void OnUpdate() override;

    // The snap, at most once in 0.1 s for this handler.
    void AniMove();
    void CDAniMove();

private:
    void OnEventShop(const std::any& /*obj*/) { isDown = false; }
};

}  // namespace velmora
