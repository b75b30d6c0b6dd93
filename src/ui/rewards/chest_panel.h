#pragma once

#include <string>
#include <vector>

#include "content/tables/Mat.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "platform/ads/advertising.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// Which chest opens: the level chest or the star chest.
enum class BoxType { Blue = 0, Gold = 1 };

// One reward flying out of a chest.
class ItemMat : public Panel<ItemMat> {
public:
    Ref<Image> m_icon;
    Ref<Label> m_count;

    static void Describe(TypeBuilder<ItemMat>& type);
    static ItemMat* Create(SceneObject* parent);
    void SetInit(const MatInfo& info);
};

// The chest opening: the chest opens, the rewards fly out one by one, and the player collects them
// or doubles them with a video. Nothing is granted before one of the two, and only once.
class PanelBaoxiang : public Panel<PanelBaoxiang> {
public:
    static inline Ref<PanelBaoxiang> i;  // the last created

    Ref<SceneObject> m_parent;   // the chest's controls, shown 1.6 s after opening
    Ref<SceneObject> m_rewards;  // where the rewards fly out; the panel itself when unset
    std::string logAwardList;    // the rewards' analytics label; "" for none
    std::vector<MatInfo> m_awakeList;
    bool isEven = false;
    BoxType m_box = BoxType::Blue;

    static void Describe(TypeBuilder<PanelBaoxiang>& type);
    static PanelBaoxiang* Create();
    // Destroys the object of `i` when it is live.
    static void DestroyInstance() { DestroyLive(i); }
    void SetInit(std::vector<MatInfo> awakeList, BoxType box, std::string logwl);
    // The same from an award list of the shared goods rows; the panel keeps their counts as they are now.
    void SetInit(const std::vector<MatInfo*>& awakeList, BoxType box, std::string logwl);
    // Brings reward `index` out of the chest.
    void Ani(int index);
    // After the last reward; nothing follows.
    void End() {}

    void Btn_Get();
    void Btn_Ad();
    void AdCallBack(AdResult result);
    // Closes granting nothing.
    void Btn_Close();

private:
    // The counters and messages of a collected chest; `how` is "Free" or "Ads".
    void Collected(const char* how);
    bool granted_ = false;
};

}  // namespace velmora
