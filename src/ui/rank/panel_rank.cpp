/*
 * Builds the rows of the rank page from the ranking table and the player's own place.
 * `PanelRank::SetInit` walks the rivals in the order `GetAllInfo` gives them, counts places as it
 * goes and slips the own row in on the way. A rival's row is filled from what the page hands it,
 * the player's from `RankingInfo::myRank` and the stored name. Both row types leave the choice
 * between medal and number to `ShowPlace`.
 */
#include "ui/rank/panel_rank.h"

#include "content/save/local_data.h"
#include "engine/ui/widgets.h"

namespace velmora {
namespace {

// Medal for places 1 to 3, the number otherwise.
void ShowPlace(const Ref<Label>& rankDes, const Ref<Image>& rankBg, const std::array<std::string, 4>& flag,
               int place) {
    if (Image* medal = rankBg.Get()) medal->Object().SetActive(place < 4);
    if (Label* number = rankDes.Get()) number->Object().SetActive(place > 3);
    Commonfun::SetLabel(rankDes, place);
    // The lower bound keeps place 0 from setting the empty entry of `flag` as a sprite.
    if (place < 4 && place > 0) Commonfun::SetSprite(rankBg, flag[static_cast<size_t>(place)]);
}

}  // namespace

void PanelRank::Describe(TypeBuilder<PanelRank>& type) {
    type.Field("m_parent", &PanelRank::m_parent)
        .Field("m_parent1", &PanelRank::m_parent1)
        .Handler("Btn_Close", &PanelRank::Btn_Close);
}

PanelRank* PanelRank::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void PanelRank::SetInit() {
    const int mine = RankingInfo::myRank();
    SceneObject* list = m_parent.Get();
    int place = 0;
    bool placed = false;
    for (const RankingInfo* rival : RankingInfo::GetAllInfo(1)) {
        // The own row goes in just before the rival who would otherwise take its place. With
        // `mine` at 3, two rivals get places 1 and 2, the own row takes 3 and the next rival gets
        // 4. `placed` keeps it to one row. A place behind the last rival puts no own row in the
        // list, which leaves the pinned one.
        if (!placed && (mine == 1 || place + 1 >= mine)) {
            if (ItemRankMyself* own = ItemRankMyself::Create(list)) own->SetInit();
            ++place;
            placed = true;
        }
        ++place;
        if (ItemRank* row = ItemRank::Create(list)) row->SetInit(*rival, place);
    }
    if (ItemRankMyself* pinned = ItemRankMyself::Create(m_parent1.Get())) pinned->SetInit();
}

void PanelRank::Btn_Close() {
    ClickSound();
    Close();
}

void ItemRank::Describe(TypeBuilder<ItemRank>& type) {
    type.Field("rankDes", &ItemRank::rankDes)
        .Field("rankBg", &ItemRank::rankBg)
        .Field("starDes", &ItemRank::starDes)
        .Field("name", &ItemRank::name)
        .Handler("Btn_Close", &ItemRank::Btn_Close);
}

ItemRank* ItemRank::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemRank::SetInit(const RankingInfo& info, int rank) {
    // Keeps the address and not a copy, so the table row has to outlive this one.
    m_info = &info;
    Commonfun::SetLabel(starDes, info.m_Star);
    Commonfun::SetLabel(name, info.m_playName);
    ShowPlace(rankDes, rankBg, flag, rank);
}

void ItemRank::Btn_Close() {
    ClickSound();
    Close();
}

void ItemRankMyself::Describe(TypeBuilder<ItemRankMyself>& type) {
    type.Field("rankDes", &ItemRankMyself::rankDes)
        .Field("rankBg", &ItemRankMyself::rankBg)
        .Field("name", &ItemRankMyself::name)
        .Handler("OnEndEdit", &ItemRankMyself::EndEditOfInput)
        .Handler("Btn_Close", &ItemRankMyself::Btn_Close);
}

ItemRankMyself* ItemRankMyself::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemRankMyself::SetInit() {
    const int mine = RankingInfo::myRank();
    const std::string stored = LocalData::rankName();
    Commonfun::SetLabel(name, stored);
    if (TextInput* input = Object().GetComponentInChildren<TextInput>()) input->SetText(stored);
    ShowPlace(rankDes, rankBg, flag, mine);
    // Has to follow `ShowPlace`, which writes the plain number into the same label: 100 stays
    // "100", 101 becomes "100+".
    if (mine > 100) Commonfun::SetLabel(rankDes, std::string("100+"));
}

void ItemRankMyself::OnEndEdit(const std::string& text) {
    // Stored before the message goes out, so that a listener reading the name from `LocalData`
    // gets the new one.
    LocalData::SetrankName(text);
    DispathMethod::dispathEvent("ItemUpdataRankNameUpdata");
}

void ItemRankMyself::EndEditOfInput() {
    if (TextInput* input = Object().GetComponentInChildren<TextInput>()) OnEndEdit(input->text);
}

void ItemRankMyself::Btn_Close() {
    ClickSound();
    Close();
}

}  // namespace velmora
