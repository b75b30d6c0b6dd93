#pragma once

#include <any>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "ui/panels/panel.h"

namespace velmora {

// The payload of "CommonChooseMoveEventTarget": which page of which group was chosen.
struct CommonChooseMoveType {
    static constexpr int kMainPages = 1000;
    int group = 0;
    int target = 0;  // 0 shop, 1 home, 2 rank for the main pages
};

// Announces a page of the main menu.
void SendMainPage(int page);

// A decoration that moves by `offset` while its page is the chosen one of its group; its layout
// follows its transform.
class CommonChooseMove : public MyBehaviour {
public:
    Vec3 offset{0, 0, 0};
    int group = 0;
    int target = 0;
    bool isState = false;

    static void Describe(TypeBuilder<CommonChooseMove>& type);
    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void OnTarget(const std::any& obj);
};

// The tab bar: Shop, Home and Rank, with a highlight that slides to the chosen tab.
class ItemHomeBottomBar : public Panel<ItemHomeBottomBar> {
public:
    Ref<SceneObject> _light;
    float _posPreX = 0;
    std::vector<float> _ListX;  // the highlight's x for each tab

    static void Describe(TypeBuilder<ItemHomeBottomBar>& type);
    static ItemHomeBottomBar* Create(SceneObject* parent);
    void SetInit() {}
    void Btn_Shop();
    void Btn_Home();
    void Btn_Rank();

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void OnTarget(const std::any& obj);
    // Announces `page` again 0.1 s from now.
    void AnnounceLater(int page);
};

// The main menu's top bar with the settings button.
class ItemHomeTopBar : public Panel<ItemHomeTopBar> {
public:
    static void Describe(TypeBuilder<ItemHomeTopBar>& type);
    static ItemHomeTopBar* Create(SceneObject* parent);
    void SetInit() {}
    void Btn_Pause();
    void Btn_Close();
};

}  // namespace velmora
