#include "ui/rewards/skin_unlock_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/catalogue/load_manager.h"
#include "content/tables/Model.h"
#include "content/tables/Skin.h"
#include "core/effects/effect_objects.h"
#include "core/layers/message_channels.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/graphics/render_module.h"
#include "engine/scene/time.h"
#include "gameplay/level/data.h"

namespace velmora {

namespace {

// The model is seen as its icon shows it, tipped towards the player, and turns under that tilt.
constexpr Vec3 kIconAngles{-20, 30, 0};
constexpr float kSecondsPerTurn = 3;
// Room around the model's reach, so that no corner touches the slot's frame as it turns.
constexpr float kMargin = 1.05f;
// The block chest bursts over the new pieces and is gone once its light has faded.
constexpr float kChestSeconds = 1.0f;

}  // namespace

void UIRoller::Describe(TypeBuilder<UIRoller>& type) {
    type.Field("m_renderer", &UIRoller::m_renderer).Field("m_rotation", &UIRoller::m_rotation);
}

void UIRoller::InitById(int id) {
    Object().SetActive(true);
    MeshPreview* preview = m_renderer.Get();
    const ModelInfo* row = ModelInfo::GetInfoById(id);
    const std::shared_ptr<const MeshAsset> mesh = row ? LoadManager::LoadMeshFilter(row->m_model) : nullptr;
    const std::shared_ptr<MaterialAsset> material = LoadManager::LoadMaterial("Mat18_" + std::to_string(id));
    if (!preview || !mesh || !material) return;
    m_model = mesh->Centred();
    float reach = 0;
    for (const MeshVertex& vertex : m_model->data.vertices)
        reach = std::max(reach, glm::length(vertex.position));
    preview->extent = std::max(reach, 1e-3f) * kMargin;
    preview->material = material->settings;
    m_texture = material->texture;
    preview->rotation = kIconAngles;
}

void UIRoller::OnUpdate() {
    MeshPreview* preview = m_renderer.Get();
    if (!preview || !m_model) return;
    // Handed over every frame: the renderer may have been replaced since the last one.
    if (RenderModule* render = Graphics::Module()) {
        preview->mesh = render->Upload(m_model);
        preview->material.texture = render->Upload(m_texture);
    }
    if (!m_rotation) return;
    m_turned = std::fmod(m_turned + 360.0f * Time::DeltaTime() / kSecondsPerTurn, 360.0f);
    preview->rotation = {kIconAngles.x, kIconAngles.y - m_turned, kIconAngles.z};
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
    if (SpineFangkuaibaoxiang* chest = SpineFangkuaibaoxiang::Create(&Object()))
        chest->SetInit("open", kChestSeconds);
}

void PanelCubeUnlock::Btn_Close() {
    ClickSound();
    if (IsClosing()) return;
    Close();
    Data::i()->ShowWin(0.1f);
}

}  // namespace velmora
