/*
 * Supplies the texts, bar fills and pulses behind the value labels. The base class in the header
 * receives a message and calls the member's Draw, which asks Text or Fill here for the current
 * value. Only the gold text can take its value from the payload; the others read the saved or
 * running state afresh, so a message merely says that something changed. The offer time label
 * stands apart: it starts listening in SetGiftId and destroys its own object when the time is up.
 */
#include "ui/labels/value_labels.h"

#include "common/text/time_texts.h"
#include "common/widgets/widget_setters.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/settings/settings_assets.h"
#include "core/animation/scale_animations.h"
#include "core/component/type_name.h"
#include "core/timing/delay_function.h"
#include "gameplay/level/data.h"

namespace velmora {

namespace {

constexpr float kPulseScale = 1.15f;
constexpr float kPulseGrow = 0.3f;
// Counted from the start of the growth: 0.3 s growing leaves 0.2 s at full size, and with 0.3 s
// shrinking a single pulse lasts 0.8 s.
constexpr float kPulseHoldFirst = 0.5f;
constexpr float kPulseHoldMore = 0.2f;

// Data must exist before a label draws, as the pointer is not checked.
const Data& State() {
    return *Data::i();
}

}  // namespace

// --- pulses ---

template <class Self>
void ItemUpdataPulse<Self>::Pulse() {
    const DelayFunction::VoidDelegate cancel{this, &ItemUpdataPulse::OnCancleHighLight};
    // Only the first message of a burst starts the growth; growing again from 1.0 would make a
    // swollen object jump. Later ones just set the cancel anew: messages at 0 and 0.4 s move it
    // from 0.5 to 0.6 s.
    if (!isState) {
        isState = true;
        AniScale::Create(this->Object(), 1.0f, kPulseScale, kPulseGrow);
        DelayFunction::Static_RunFunctionInfiniteDelay(cancel, this->Object(), kPulseHoldFirst);
    } else {
        DelayFunction::Static_RunFunctionInfiniteDelay(cancel, this->Object(), kPulseHoldMore);
    }
}

template <class Self>
void ItemUpdataPulse<Self>::OnCancleHighLight() {
    isState = false;
    AniScale::Create(this->Object(), kPulseScale, 1.0f, kPulseGrow);
}

// The bodies live in this file, so other source files can link only against the members
// instantiated here; a new pulse member needs its own line.
template class ItemUpdataPulse<ItemUpdataDiamondHL>;
template class ItemUpdataPulse<ItemUpdataGoldHL>;
template class ItemUpdataPulse<ItemUpdataStarHL>;

// --- prop stocks ---

template <class Self>
std::string ItemUpdataPropCount<Self>::Text(const std::any&) {
    const ConfigOther* config = ConfigOther::i();
    const Data& data = State();
    // The list is indexed by the prop number itself, from 1, so prop 3 needs at least four
    // entries. With {0, 5, 8, 12}, prop 2 reads "FREE" on level 8 and shows its stock on level 9.
    if (config && static_cast<int>(config->m_openPropLv.size()) > Self::Prop &&
        data.LevelIndex() == config->m_openPropLv[Self::Prop]) {
        return "FREE";
    }
    const int count = Self::Prop == 1 ? data.Prop1() : Self::Prop == 2 ? data.Prop2() : data.Prop3();
    return count == 0 ? "+" : std::to_string(count);
}

template class ItemUpdataPropCount<ItemUpdataProp1>;
template class ItemUpdataPropCount<ItemUpdataProp2>;
template class ItemUpdataPropCount<ItemUpdataProp3>;

// --- texts and bars ---

std::string ItemUpdataDiamond::Text(const std::any&) {
    return State().DiamondDes();
}

std::string ItemUpdataGold::Text(const std::any& o) {
    // Only a std::string payload is shown as it is. The empty payload at creation, or one of
    // another type, falls back to the gold in Data.
    if (const auto* rolled = std::any_cast<std::string>(&o)) return *rolled;
    return State().GoldDes();
}

std::string ItemUpdataLevelBox::Text(const std::any&) {
    return State().LevelBoxDes();
}
float ItemUpdataLevelBoxBar::Fill() {
    return State().LevelBoxDesBar();
}

void ItemUpdataLevelDes::Describe(TypeBuilder<ItemUpdataLevelDes>& type) {
    // This Describe hides the inherited one, so it has to call it or m_text would not be
    // described.
    ItemUpdataText::Describe(type);
    type.Field("m_isShowLevel", &ItemUpdataLevelDes::m_isShowLevel);
}

// Draws by itself instead of through Text, which is static and could not see m_isShowLevel.
void ItemUpdataLevelDes::UpdateLvl() {
    Commonfun::SetLabel(m_text,
                        m_isShowLevel ? State().LevelIndexDes() : std::to_string(State().LevelIndex()));
}

float ItemUpdataPiggyBar::Fill() {
    return State().PiggyValueBar();
}

std::string ItemUpdataPiggyGold::Text(const std::any&) {
    const ConfigOther* config = ConfigOther::i();
    // With a capacity of 100, 99 shows as "99" and 100 as "FULL". Without a config the capacity is
    // 0, so an empty bank reads "FULL" too.
    const int full = config ? config->m_pigPer2 : 0;
    const int gold = State().Pig_Gold();
    return gold >= full ? "FULL" : std::to_string(gold);
}

void ItemUpdataPiggyGold::RefreshText() {
    Commonfun::SetTMPro(m_text, Text({}));
}

std::string ItemUpdataPower::Text(const std::any&) {
    return State().PowerDes();
}

void ItemUpdataPowerAdd::Describe(TypeBuilder<ItemUpdataPowerAdd>& type) {
    type.Field("m_Add", &ItemUpdataPowerAdd::m_Add);
}

void ItemUpdataPowerAdd::Draw(ItemUpdataPowerAdd& self, const std::any&) {
    if (SceneObject* add = self.m_Add.Get())
        add->SetActive(LocalData::powerTime() != 0 && !State().isInfinitePower());
}

std::string ItemUpdataPowerTime::Text(const std::any&) {
    return State().PowerTimeDes();
}

void ItemUpdataRankName::Describe(TypeBuilder<ItemUpdataRankName>& type) {
    type.Field("m_input", &ItemUpdataRankName::m_input);
}

void ItemUpdataRankName::Draw(ItemUpdataRankName& self, const std::any&) {
    TextInput* input = self.m_input.Get();
    if (!input) return;
    Label* shown = input->label ? input->label.Get() : input->Object().GetComponent<Label>();
    // Switched off before the name is set, so the label never takes tags in it as markup.
    if (shown) shown->richText = false;
    input->SetText(LocalData::rankName());
}

std::string ItemUpdataStar::Text(const std::any&) {
    return std::to_string(State().Star());
}
std::string ItemUpdataStarChestBoxStar::Text(const std::any&) {
    return State().StarChestBoxStarDes();
}
float ItemUpdataStarChestBoxStarBar::Fill() {
    return State().StarChestBoxStarBar();
}
std::string ItemUpdataTotalStar::Text(const std::any&) {
    return State().TotalStarDes();
}

// --- the offer time ---

void ItemUpdataGiftTime::Describe(TypeBuilder<ItemUpdataGiftTime>& type) {
    type.Field("m_txtTime", &ItemUpdataGiftTime::m_txtTime)
        .Field("mGiftPointId", &ItemUpdataGiftTime::mGiftPointId);
}

// May be called again for another point: listening_ keeps the listener single while the pack and
// its opening time are read anew.
void ItemUpdataGiftTime::SetGiftId(int id) {
    mGiftPointId = id;
    if (!listening_) {
        DispathMethod::registerEvent(std::string(Updata), {this, &ItemUpdataGiftTime::OnUIUpdata});
        listening_ = true;
    }
    const Data& data = State();
    _info = SpecialPackInfo::GetInfoById(data.GetGiftInfoById(id, "GIFT_REAL_ID", -1));
    _beginTime = data.GetGiftInfoById(id, "GIFT_OPEN_TIME", -1);
    RefreshTime();
}

void ItemUpdataGiftTime::RefreshTime() {
    if (!_info) return;
    // The sum is made in 64 bits so that it cannot overflow an int. Opened at 1000 with a duration
    // of 600, the pack has 100 left at 1500, still shows 0 at 1600 and is removed at 1601.
    const int64_t left = int64_t{_info->m_Duration} + _beginTime - NetworkTime::Now();
    if (left < 0) {
        World::Current().Destroy(Object());
        return;
    }
    Commonfun::SetLabel(m_txtTime, Commonfun::IntChooseTime2(NetworkTime::ToSaved(left)));
}

void ItemUpdataGiftTime::OnUIUpdata(const std::any&) {
    RefreshTime();
}

// SetGiftId may never have run, in which case there is no listener to take off.
void ItemUpdataGiftTime::OnDestroyed() {
    if (listening_) DispathMethod::removeEvent(std::string(Updata), {this, &ItemUpdataGiftTime::OnUIUpdata});
}

// --- registration ---

namespace {

template <class... Members>
void RegisterAll() {
    (RegisterComponent<Members>(DemangledName(typeid(Members))), ...);
}

}  // namespace

// A new label class must be added to this list by hand; the template instantiations above do not
// register it. Since the names come from the types, renaming a class also changes the name it is
// registered under.
void RegisterValueLabels() {
    RegisterAll<ItemUpdataDiamond, ItemUpdataDiamondHL, ItemUpdataGold, ItemUpdataGoldHL, ItemUpdataLevelBox,
                ItemUpdataLevelBoxBar, ItemUpdataLevelDes, ItemUpdataLevelTime, ItemUpdataPiggyBar,
                ItemUpdataPiggyGold, ItemUpdataPower, ItemUpdataPowerAdd, ItemUpdataPowerTime,
                ItemUpdataProp1, ItemUpdataProp2, ItemUpdataProp3, ItemUpdataRankName, ItemUpdataStar,
                ItemUpdataStarChestBoxStar, ItemUpdataStarChestBoxStarBar, ItemUpdataStarHL,
                ItemUpdataTotalStar, ItemUpdataGiftTime>();
}

}  // namespace velmora
