#pragma once

#include <array>
#include <string>

#include "content/tables/Ranking.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"

namespace velmora {

// The rank page: the rivals of the ranking table with the player's own row at the player's place,
// and the own row once more pinned below the list, where the name can be edited.
class PanelRank : public Panel<PanelRank> {
public:
    Ref<SceneObject> m_parent;   // the list's content
    Ref<SceneObject> m_parent1;  // where the pinned own row goes

    static void Describe(TypeBuilder<PanelRank>& type);
    static PanelRank* Create(SceneObject* parent);
    void SetInit();
    void Btn_Close();
};

// The medals of places 1 to 3; place 0 has none.
inline const std::array<std::string, 4> kRankFlags{"", "resTeamGoldMedal", "resTeamSilverMedal",
                                                   "resTeamBronzeMedal"};

// One rival's row: a medal for the first three places, the number from place 4 on.
class ItemRank : public Panel<ItemRank> {
public:
    Ref<Label> rankDes;
    Ref<Image> rankBg;
    Ref<Label> starDes;
    Ref<Label> name;
    const RankingInfo* m_info = nullptr;
    std::array<std::string, 4> flag = kRankFlags;

    static void Describe(TypeBuilder<ItemRank>& type);
    static ItemRank* Create(SceneObject* parent);
    void SetInit(const RankingInfo& info, int rank);
    void Btn_Close();
};

// The player's row: place by total stars ("100+" past 100) and the stored name.
class ItemRankMyself : public Panel<ItemRankMyself> {
public:
    Ref<Label> rankDes;
    Ref<Image> rankBg;
    Ref<Label> name;
    std::array<std::string, 4> flag = kRankFlags;

    static void Describe(TypeBuilder<ItemRankMyself>& type);
    static ItemRankMyself* Create(SceneObject* parent);
    void SetInit();
    // Stores the name as entered and tells the name labels.
    void OnEndEdit(const std::string& text);
    void Btn_Close();

private:
    // The template's name input ends an edit here.
    void EndEditOfInput();
};

}  // namespace velmora
