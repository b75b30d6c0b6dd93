// The progress of the chests and the piggy bank on `Data`: whether each is ready, its bar and its
// counter text.
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "content/save/local_data.h"
#include "content/tables/levelchest.h"
#include "content/tables/starchest.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"

namespace velmora {

namespace {

// The level-chest step that `index` wins stand in: the first row above it and the one before.
struct ChestStep {
    const levelchestInfo* next = nullptr;
    const levelchestInfo* prev = nullptr;
};

// The search stops at the first row above `index`, so it relies on rows in rising order of
// m_Level. With rows at 5, 10 and 20, index 3 gives next 5 and no prev, index 10 gives next 20 and
// prev 10, and index 25 gives no next and prev 20.
ChestStep StepOf(int index) {
    ChestStep step;
    for (const levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row->m_Level > index) {
            step.next = row;
            return step;
        }
        step.prev = row;
    }
    return step;
}

}  // namespace

bool Data::isPiggyCanBuy() const {
    return Pig_Gold() >= OtherSettings().m_pigPer1;
}

bool Data::isPiggyShowFull() const {
    // This tests the displayed amount, m_showPigGold, while isPiggyCanBuy and PiggyValueBar go by
    // the stored one.
    return m_showPigGold >= OtherSettings().m_pigPer2;
}

float Data::PiggyValueBar() const {
    // SetPig_Gold caps the stock at the same m_pigPer2, so a value stored through it fills the bar
    // to 1 at most. Without the casts, integer division would give 0 for anything below full.
    return static_cast<float>(LocalData::PigGold()) / static_cast<float>(OtherSettings().m_pigPer2);
}

bool Data::isReadyLevelChestBox() const {
    // Ready means that the next index lands exactly on a row: with a row at level 10 this holds at
    // index 9. The sum is widened so that adding 1 cannot overflow.
    const int64_t due = int64_t{LevelChestBoxIndex()} + 1;
    for (const levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row->m_Level == due) return true;
    }
    return false;
}

bool Data::isGetStarChest() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    return chest && LocalData::StarChestBoxStar() >= chest->m_Star;
}

int Data::LevelBoxValue1() const {
    const int index = LevelChestBoxIndex();
    const ChestStep step = StepOf(index);
    // Between two rows the count starts at the lower one: with rows at 5 and 10, index 7 gives 2,
    // and LevelBoxDes reads "2/5". Without a row on both sides the index itself is returned.
    if (!step.next || !step.prev) return index;
    return AmountChange(step.prev->m_Level, index);
}

int Data::LevelBoxValue2() const {
    const ChestStep step = StepOf(LevelChestBoxIndex());
    if (!step.next) return 0;
    if (!step.prev) return step.next->m_Level;
    return AmountChange(step.prev->m_Level, step.next->m_Level);
}

// Past the last row the quotient is the index over 0: the bar shows full.
float Data::LevelBoxDesBar() const {
    const int index = LevelChestBoxIndex();
    const ChestStep step = StepOf(index);
    const float q = step.next ? static_cast<float>(step.next->m_Level) : 0.0f;
    const float p = step.next && step.prev ? static_cast<float>(step.prev->m_Level) : 0.0f;
    // With rows at 5 and 10, index 7 gives (7 - 5) / (10 - 5) = 0.4. Below the first row p is 0,
    // so the bar starts from nothing.
    return (static_cast<float>(index) - p) / (q - p);
}

float Data::StarChestBoxStarBar() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    const int stars = LocalData::StarChestBoxStar();
    if (!chest) return 0;
    if (stars > chest->m_Star) return 1;
    return static_cast<float>(stars) / static_cast<float>(chest->m_Star);
}

std::string Data::LevelBoxDes() const {
    return fmt::format("{0}/{1}", LevelBoxValue1(), LevelBoxValue2());
}

std::string Data::StarChestBoxStarDes() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    const int need = chest ? chest->m_Star : 0;
    // The first number stops at the need, so 12 stars against a need of 10 read "10/10". Without a
    // current chest both are 0.
    return fmt::format("{0}/{1}", std::min(LocalData::StarChestBoxStar(), need), need);
}

bool Data::CheckPigOpen() const {
    return LevelIndex() >= OtherSettings().m_pigOpenLv;
}

}  // namespace velmora
