// The skin progression on `Data`. The game itself calls none of it; the developer panel does.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/random/list_draws.h"
#include "content/tables/Skin.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "ui/rewards/skin_unlock_panel.h"

namespace velmora {

namespace {

constexpr int kLastSkinLevel = 61;

}  // namespace

int Data::GetSkinIdxByLvl(int lv) const {
    const std::vector<SkinInfo*> skins = SkinInfo::GetAllInfo(1);
    int64_t sum = 0;
    for (const SkinInfo* skin : skins) {
        sum += skin->m_Need;
        // The needs add up to the last level of each skin. With needs of 5 and 10, levels up to 5
        // stop at the first skin and levels 6 to 15 at the second.
        if (sum >= lv) return skin->m_Id - 1;
    }
    // Beyond the sum of all needs the result is the number of skins, one more than the last
    // position.
    return static_cast<int>(skins.size());
}

bool Data::GetIsUnlockSkin() const {
    const std::vector<SkinInfo*> skins = SkinInfo::GetAllInfo(1);
    const int64_t played = int64_t{LevelIndex()} - 1;
    int64_t sum = 0;
    for (size_t i = 1; i < skins.size(); ++i) {
        sum += skins[i]->m_Need;
        if (played == sum) return true;
    }
    return false;
}

bool Data::GetIsSkinOver() const {
    return LevelIndex() > kLastSkinLevel;
}

int Data::GetSkinPer() const {
    if (LevelIndex() > kLastSkinLevel) return 1;
    const int k = GetSkinIdxByLvl(LevelIndex());
    SkinInfo::GetInfoById(k + 1);
    const std::vector<SkinInfo*> skins = SkinInfo::GetAllInfo(1);
    int64_t before = 0;
    for (int i = 0; i < k && static_cast<size_t>(i) < skins.size(); ++i) before += skins[i]->m_Need;
    // Counts the levels finished within the current skin. With needs of 5 and 10 at level 8, k is
    // 1 and `before` is 5, which gives 8 - 1 - 5 = 2.
    return ClampToInt(int64_t{LevelIndex()} - 1 - before);
}

std::vector<int> Data::GetSkinNumByGroups(int kinds) const {
    std::vector<int> groups;
    const SkinInfo* skin = SkinInfo::GetInfoById(GetSkinIdxByLvl(LevelIndex()));
    if (!skin) return groups;
    const std::vector<float>& shares = skin->m_Pro;
    int a = 0;
    // The last share is not read; its group takes whatever is left. For 10 kinds and shares of
    // 0.25, 0.25 and 0.5 the groups are 3, 3 and 4.
    for (size_t i = 0; i + 1 < shares.size(); ++i) {
        const int c = static_cast<int>(std::ceil(shares[i] * static_cast<float>(kinds)));
        if (c > 0) {
            // Rounding up can overshoot, so the running total is held at `kinds`. For 3 kinds and
            // three shares starting with 0.5 and 0.5, the groups are 2, 1 and 0.
            const int reached = std::min(AddClamped(a, c), kinds);
            groups.push_back(reached - a);
            a = reached;
        } else {
            // An empty group keeps its place, so later groups stay lined up with their shares.
            groups.push_back(c);
        }
    }
    if (kinds >= a) groups.push_back(kinds - a);
    return groups;
}

void Data::InitIdsBySkinList(std::vector<int>& skins, std::vector<int>& retIds) const {
    // Cleared before `skins` is read, so the two arguments must be different vectors.
    retIds.clear();
    for (size_t i = 0; i < skins.size(); ++i) {
        const int n = skins[i];
        if (n <= 0) continue;
        // The position names the skin: entry 0 is the number of ids to draw from the skin with id
        // 1.
        const SkinInfo* skin = SkinInfo::GetInfoById(static_cast<int>(i) + 1);
        if (!skin) continue;
        for (const int id : CommonFunction::RandomListByList(skin->m_Tids, n)) retIds.push_back(id);
    }
}

void Data::ShowPanelCubleUnlock() {
    DelayFunction::Static_RunFunctionForSeconds(
        [this] {
            if (PanelCubeUnlock* panel = PanelCubeUnlock::Create(LayerControl::UI3D.Get())) {
                // The level is read when the delay ends, so a change of level during the 0.3
                // seconds decides which skin is shown.
                panel->SetInit(GetSkinIdxByLvl(LevelIndex()));
            }
        },
        &Object(), 0.3f);
}

}  // namespace velmora
