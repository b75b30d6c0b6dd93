#include "ui/rewards/skin_unlock_panel.h"

#include <string>

#include "content/catalogue/load_manager.h"
#include "content/tables/Skin.h"
#include "core/animation/rotation_animations.h"
#include "core/layers/message_channels.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/graphics/render_module.h"
#include "gameplay/level/data.h"

namespace velmora {

void UIRoller::Describe(TypeBuilder<UIRoller>& type) {
    type.Field("m_renderer", &UIRoller::m_renderer).Field("m_rotation", &UIRoller::m_rotation);
}

void UIRoller::OnFirstFrame() {
    if (m_rotation)
        AniLocalRat::Create(Object(), 0.0f, 0.0f, -360.0f, 3.0f, 0.0f, Delegate<void()>{}, nullptr, true);
}

void UIRoller::InitById(int id) {
    Object().SetActive(true);
    const std::shared_ptr<MaterialAsset> material = LoadManager::LoadMaterial("Mat18_" + std::to_string(id));
    Image* preview = m_renderer.Get();
    if (!preview || !material || !material->texture) return;
    const Bitmap& picture = material->texture->bitmap;
    preview->sprite = Sprite{.name = material->name,
                             .texture = Graphics::Upload(material->texture),
                             .size = {static_cast<float>(picture.width), static_cast<float>(picture.height)}};
    preview->color = material->settings.color;
}

void PanelCubeUnlock::Describe(TypeBuilder<PanelCubeUnlock>& type) {
    type.Field("_listRoll", &PanelCubeUnlock::_listRoll).Handler("Btn_Close", &PanelCubeUnlock::Btn_Close);
}

PanelCubeUnlock* PanelCubeUnlock::Create(SceneObject* parent) {
    PanelCubeUnlock* made = Instantiate(parent);
    i = made;
    return made;
}

void PanelCubeUnlock::SetInit(int skin) {
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    const SkinInfo* row = SkinInfo::GetInfoById(skin);
    const size_t kinds = row ? row->m_Tids.size() : 0;
    for (size_t index = 0; index < _listRoll.size(); ++index) {
        UIRoller* roller = _listRoll[index].Get();
        if (!roller) continue;
        if (index < kinds) {
            roller->InitById(row->m_Tids[index]);
        } else {
            roller->Object().SetActive(false);
        }
    }
}

void PanelCubeUnlock::Btn_Close() {
    ClickSound();
    if (IsClosing()) return;
    Close();
    Data::i()->ShowWin(0.1f);
}

}  // namespace velmora
