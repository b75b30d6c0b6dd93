// The rules that the game's code takes for granted of the built tables: names it uses exist, levels
// survive the kind re-mapping and can be won, goods and texts can be shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "content/tables/Guide.h"
#include "content/tables/Level.h"
#include "content/tables/LevelMap.h"
#include "content/tables/Mat.h"
#include "content/tables/Model.h"
#include "content/tables/Ranking.h"
#include "content/tables/ShopInfo.h"
#include "content/tables/Skin.h"
#include "content/tables/Sound.h"
#include "content/tables/SpecialPack.h"
#include "content/tables/Toasks.h"
#include "content/tables/levelchest.h"
#include "content/tables/starchest.h"
#include "engine/host/standard_modules.h"
#include "engine/text/font_library.h"
#include "engine/ui/graphics.h"
#include "tests/app/built_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// The built content, with the foundation started over it.
class ContentRules : public testing::Test, protected BuiltGame {};

// Pieces of the text between separators, read with getline: "5_2" split at '_' gives "5" and "2".
// Empty text gives no parts at all, and a separator at the very end adds no empty last part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// One wanted kind with its number of pieces. The zero defaults double as the mark of an entry that
// Waves could not read.
struct Target {
    int kind = 0;
    int count = 0;
};

// Reads a target column: ';' parts the waves, ',' the targets of a wave, '_' kind from count.
// "3_2,4_1;5_6" gives a first wave of two 3s and one 4, then a wave of six 5s. Empty text gives no
// waves.
std::vector<std::vector<Target>> Waves(const std::string& text) {
    std::vector<std::vector<Target>> waves;
    for (const std::string& wave : Split(text, ';')) {
        std::vector<Target>& targets = waves.emplace_back();
        for (const std::string& target : Split(wave, ',')) {
            const std::vector<std::string> pair = Split(target, '_');
            // An entry that is not a pair is kept as a zero target instead of being dropped, so
            // the level test's check for a count above 0 reports it.
            targets.push_back(pair.size() == 2 ? Target{std::stoi(pair[0]), std::stoi(pair[1])} : Target{});
        }
    }
    return waves;
}

// Entries of the list field `field` in the built template `file`, written as [a, b, c].
size_t ListLength(const std::string& file, const std::string& field) {
    // A file that cannot be opened yields no lines, so it ends in the same 0 as a missing field.
    std::ifstream in(std::string(VELMORA_BUILT_CONTENT) + "/" + file);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(field + ":");
        if (at == std::string::npos) continue;
        // Counts the commas from the field's name to the end of the line: [a, b, c] has two, so
        // three entries. The whole list must therefore stand on the field's own line; the first
        // line that matches decides.
        return static_cast<size_t>(std::count(line.begin() + static_cast<long>(at), line.end(), ',')) + 1;
    }
    return 0;
}

// The largest piece half-size that keeps a pile of n pieces under the carrying height on 9:16.
float LargestPiece(int pieces) {
    // Piece count and allowed half-size, in rising order of count; the search below relies on that
    // order.
    const std::vector<std::pair<int, float>> table{{30, 0.88f}, {60, 0.80f}, {100, 0.72f}, {150, 0.64f}};
    // Up to the first count the limit is flat, so the loop never has to reach below its first
    // pair.
    if (pieces <= table.front().first) return table.front().second;
    for (size_t i = 1; i < table.size(); ++i) {
        const auto [n0, r0] = table[i - 1];
        const auto [n1, r1] = table[i];
        // The first row at or above the count closes the stretch to interpolate in. For 80 pieces
        // that is 60 to 100: 0.80 + (0.72 - 0.80) * 20 / 40 = 0.76.
        if (pieces <= n1)
            return r0 + (r1 - r0) * static_cast<float>(pieces - n0) / static_cast<float>(n1 - n0);
    }
    // Beyond the last row the limit stays at 0.64; the level test refuses piles of more than 150
    // anyway.
    return table.back().second;
}

// Both ends count. These are the kinds that a level's m_obs column may hold.
bool IsSpecial(int kind) {
    return kind >= 1001 && kind <= 1003;
}

// Follows each level number through the map to its row, counts the row's ordinary and special
// pieces, then holds the waves of targets against that pile. ASSERT guards what later lines
// dereference or index; EXPECT lets one run report several broken rules of a level.
TEST_F(ContentRules, EveryLevelSurvivesTheRemappingAndCanBeWon) {
    // Pieces reach 0.78 from their middle at scale 1; narrow screens grow them by a further 6 % of pile.
    constexpr float kReach = 0.78f * 1.06f;
    // Both limits are read from the built template, so a strip with more or fewer cells changes
    // what the levels may ask for without an edit here.
    const size_t cells = ListLength("Prefabs/Bars/ItemTopBar.yaml", "m_listTarget");
    const size_t slots = ListLength("Prefabs/Bars/ItemTopBar.yaml", "m_listPosX");
    ASSERT_GT(cells, 0u) << "the target strip lists its cells";
    // While waves follow, the strip's first slot holds the box of the later waves.
    const size_t roomWhileWavesFollow = std::min(cells, slots - 1);

    // Filled inside the loop and compared after it, since each of the three levels adds only its
    // own number.
    std::set<int> specialLevels;
    for (int level = 1; level <= 100; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelMapInfo* map = LevelMapInfo::GetInfoById(level);
        ASSERT_NE(map, nullptr);
        // The played number is not the row's id: trueId names the row, and several checks below
        // would read through a null pointer without the ASSERT.
        const LevelInfo* row = LevelInfo::GetInfoById(map->trueId);
        ASSERT_NE(row, nullptr);

        // The two columns are parallel, and the loop reads m_knums by the index of m_kids, so
        // unequal lengths must stop the test here.
        ASSERT_EQ(row->m_kids.size(), row->m_knums.size());
        std::map<int, int> pieces;
        std::vector<int> skinsInOrder;
        for (size_t i = 0; i < row->m_kids.size(); ++i) {
            const int kind = row->m_kids[i];
            EXPECT_NE(ModelInfo::GetInfoById(kind), nullptr) << kind;
            // emplace refuses a kind that is already there and keeps its first count, which is how
            // a repeated kind shows.
            EXPECT_TRUE(pieces.emplace(kind, row->m_knums[i]).second) << "kind " << kind << " twice";
            const int skin = SkinInfo::GetSkinIdById(kind);
            EXPECT_NE(skin, 0) << "kind " << kind << " belongs to no skin";
            // Notes a skin only where it differs from the one before: kinds of skins A, A, B, B
            // leave A, B, while A, B, A leaves all three.
            if (skinsInOrder.empty() || skinsInOrder.back() != skin) skinsInOrder.push_back(skin);
        }
        // The set is smaller than the list exactly when a skin comes back after another one: A, B,
        // A gives 2 against 3.
        std::set<int> skins(skinsInOrder.begin(), skinsInOrder.end());
        EXPECT_EQ(skins.size(), skinsInOrder.size()) << "the kinds stand grouped by skin";

        int total = 0;
        for (const auto& [kind, count] : pieces) total += count;
        int specials = 0;
        // An empty column is valid and means no special pieces; otherwise it reads as kind_count
        // pairs parted by ';'.
        if (!row->m_obs.empty()) {
            for (const std::string& part : Split(row->m_obs, ';')) {
                const std::vector<std::string> pair = Split(part, '_');
                ASSERT_EQ(pair.size(), 2u) << row->m_obs;
                const int kind = std::stoi(pair[0]);
                EXPECT_TRUE(IsSpecial(kind)) << kind;
                EXPECT_NE(ModelInfo::GetInfoById(kind), nullptr) << kind;
                specials += std::stoi(pair[1]);
                // Levels 16, 21 and 31 must each hold their own special kind, 1001, 1002 and 1003
                // in that order. Another special kind in such a level does not count.
                if (level == 16 && kind == 1001) specialLevels.insert(16);
                if (level == 21 && kind == 1002) specialLevels.insert(21);
                if (level == 31 && kind == 1003) specialLevels.insert(31);
            }
        }
        // Specials take up room in the pile, so they count towards its size, but they are not
        // entered in `pieces` and so do not help to meet a target.
        total += specials;
        // The first level keeps its pile small, so that the tutorial's pieces lie apart in the open.
        EXPECT_GE(total, level == 1 ? 7 : 9);
        EXPECT_LE(total, 150);
        // At 100 pieces the limit is 0.72 and the reach about 0.827 per unit of scale, so the
        // scale may be at most about 0.87.
        EXPECT_LE(row->m_Scale * kReach, LargestPiece(total)) << total << " pieces at scale " << row->m_Scale;

        const auto waves = Waves(row->m_targets);
        ASSERT_FALSE(waves.empty());
        std::map<int, int> wanted;
        int wantedTotal = 0;
        for (size_t w = 0; w < waves.size(); ++w) {
            // Only the last wave may use every cell. With four cells and four slots, an earlier
            // wave may show three targets and the last one four.
            const size_t room = w + 1 < waves.size() ? roomWhileWavesFollow : cells;
            EXPECT_LE(waves[w].size(), room) << "wave " << w;
            std::set<int> kinds;
            for (const Target& target : waves[w]) {
                EXPECT_GT(target.count, 0) << row->m_targets;
                // `kinds` starts afresh for each wave: a kind may return in a later wave, but not
                // twice in the same one.
                EXPECT_TRUE(kinds.insert(target.kind).second) << "kind " << target.kind << " twice in a wave";
                EXPECT_TRUE(pieces.contains(target.kind))
                    << "target kind " << target.kind << " is not in the box";
                // Sums over all waves, because they draw on one box: three of a kind in one wave
                // and three in a later one need six pieces.
                wanted[target.kind] += target.count;
                wantedTotal += target.count;
            }
        }
        for (const auto& [kind, count] : wanted) {
            // The index operator makes a missing kind count as 0, so it fails here as too few; the
            // total was taken earlier and is not disturbed.
            EXPECT_LE(count, pieces[kind]) << "the box holds too few of kind " << kind;
        }
        // At most three fifths of the ordinary pieces may be targets, written as products to stay
        // in whole numbers. Of 50 ordinary pieces, 30 may be wanted: 150 against 150.
        EXPECT_LE(wantedTotal * 5, (total - specials) * 3) << "too few other pieces to dig through";
        EXPECT_GT(row->m_time, 0);
    }
    EXPECT_EQ(specialLevels, (std::set<int>{16, 21, 31})) << "the tutorials' special pieces are there";

    const std::vector<int>& openProps = ConfigOther::i()->m_openPropLv;
    // No two entries may name the same level, and none may fall on the first level or on the three
    // that introduce a special piece.
    const std::set<int> distinct(openProps.begin(), openProps.end());
    EXPECT_EQ(distinct.size(), openProps.size());
    for (const int taken : {1, 16, 21, 31}) EXPECT_FALSE(distinct.contains(taken)) << taken;
}

// The int entries of the block list `field` in the built template `file` ("field:" then "- n" lines).
std::vector<int> BlockList(const std::string& file, const std::string& field) {
    std::ifstream in(std::string(VELMORA_BUILT_CONTENT) + "/" + file);
    std::vector<int> values;
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        const size_t dash = line.find_first_not_of(' ');
        // While the list is open, a line whose first character after the spaces is '-' is an
        // entry. Any other line, a blank one too, falls through and closes the list.
        if (inList && dash != std::string::npos && line[dash] == '-') {
            // stoi skips the space after the dash, so "- 12" gives 12.
            values.push_back(std::stoi(line.substr(dash + 1)));
            continue;
        }
        // The colon is part of the search, so "_listItemShopId" does not also pick up the list
        // "_listItemShopId1".
        inList = line.find(field + ":") != std::string::npos;
    }
    return values;
}

// Whether some built template has an object called `name`.
bool SomeTemplateNames(const std::string& name) {
    const std::string line = "name: " + name;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VELMORA_BUILT_CONTENT) + "/Prefabs")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            // The name must end the line, and only spaces and dashes may stand before "name:". So
            // "  - name: Foo" matches Foo, while "m_name: Foo" and "name: Foo Bar" do not.
            if (text.ends_with(line) && text.find_first_not_of(" -") == text.size() - line.size())
                return true;
        }
    }
    return false;
}

// Pairs of goods id and amount, as reward columns hold them.
void ExpectGoods(const std::vector<int>& pairs, const std::string& where) {
    // {2, 100, 5, 1} means 100 of goods 2 and one of goods 5. An odd list fails here, and the
    // loop's bound keeps it from reading past the end.
    EXPECT_EQ(pairs.size() % 2, 0u) << where;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        EXPECT_NE(MatInfo::GetInfoById(pairs[i]), nullptr) << where << " goods " << pairs[i];
        EXPECT_GT(pairs[i + 1], 0) << where;
    }
}

// Goes table by table through ids, pictures and names that are used elsewhere, so that a row
// removed or renamed in the content fails here with its number in the message.
TEST_F(ContentRules, NamedToastsGoodsAndTutorialTargetsExist) {
    // The toasts the code shows by number.
    for (const int toast : {1, 3, 4, 5, 6, 7, 8, 11, 15}) {
        EXPECT_NE(ToasksInfo::GetInfoById(toast), nullptr) << "toast " << toast;
    }
    // The sounds the code plays by number.
    for (const int sound : {1, 6, 7, 8, 10, 11, 12, 13, 16, 18, 19, 20, 21, 22}) {
        EXPECT_NE(SoundInfo::GetInfoById(sound), nullptr) << "sound " << sound;
    }
    // The offers the shop windows name in their templates.
    std::vector<int> named = BlockList("Prefabs/Shop/Panellife.yaml", "_listItemShopId");
    for (const char* list : {"_listItemShopId1", "_listItemShopId2", "_listItemShopId3"}) {
        const std::vector<int> ids = BlockList("Prefabs/Shop/PanelPurchaseItems.yaml", list);
        named.insert(named.end(), ids.begin(), ids.end());
    }
    // A renamed list or file would read as empty and the loop after this would pass without
    // checking anything; the fixed count prevents that.
    EXPECT_EQ(named.size(), 4u);
    for (const int id : named) EXPECT_NE(ShopInfoInfo::GetInfoById(id), nullptr) << "offer " << id;

    // A log type is also the preference key of its grant count.
    std::set<std::string> logTypes;
    const std::vector<std::string> storePrefixes{"LocalKey",     "LocalLastWeek", "LVL_",         "GIFT_",
                                                 "ShopInfoInfo", "HotUpdateFlag", "FirstSendProp"};
    // Shared by offers and packs through one set, so a pack may not reuse an offer's log type
    // either. The prefixes are kept free because the log type becomes a stored key itself.
    auto expectFreeKey = [&](const std::string& key) {
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(logTypes.insert(key).second) << "log type " << key << " twice";
        for (const std::string& prefix : storePrefixes) EXPECT_FALSE(key.starts_with(prefix)) << key;
    };
    for (const ShopInfoInfo* offer : ShopInfoInfo::GetAllInfo(1)) expectFreeKey(offer->logType);
    for (const SpecialPackInfo* pack : SpecialPackInfo::GetAllInfo(1)) expectFreeKey(pack->m_logType);

    // The shop lists gold cells, gift cells and time-limited cells.
    std::set<std::string> cellKinds;
    for (const ShopInfoInfo* offer : ShopInfoInfo::GetAllInfo(1)) {
        const std::string where = "offer " + std::to_string(offer->m_Id);
        ExpectGoods(offer->goodsContent, where);
        EXPECT_GT(offer->buyNum, 0) << where;
        // Offers are granted without payment: the paid ones must run out.
        if (offer->price > 0 && offer->groupId <= 4) {
            EXPECT_LE(offer->buyNum, 3) << where;
        }
        // An offer may go without a picture, but one that it names has to load.
        if (!offer->image.empty()) {
            EXPECT_TRUE(LoadManager::LoadSprite(offer->image).has_value()) << where;
        }
        if (!offer->inStrore) continue;
        // The time limit is asked first, so a gift that is also limited counts as "limited".
        cellKinds.insert(offer->isTimeLimit() ? "limited" : offer->isNormalGift() ? "gift" : "gold");
    }
    EXPECT_EQ(cellKinds, (std::set<std::string>{"gold", "gift", "limited"}));
    for (const MatInfo* goods : MatInfo::GetAllInfo(1)) {
        EXPECT_TRUE(LoadManager::LoadSprite(goods->m_Icon).has_value()) << "goods " << goods->m_Id;
    }
    for (const SpecialPackInfo* pack : SpecialPackInfo::GetAllInfo(1)) {
        ExpectGoods(pack->m_goodsContent, "pack " + std::to_string(pack->m_Id));
    }
    // The first chest's level sets the step and every chest must stand at a multiple of it: after
    // a first chest at 10, one at 25 fails.
    int step = 0;
    for (const levelchestInfo* chest : levelchestInfo::GetAllInfo(1)) {
        ExpectGoods(chest->m_awardList, "level chest " + std::to_string(chest->m_Id));
        if (step == 0) step = chest->m_Level;
        EXPECT_EQ(chest->m_Level % step, 0) << "level chests stand at equal steps";
    }
    for (const starchestInfo* chest : starchestInfo::GetAllInfo(1)) {
        ExpectGoods(chest->m_awardList, "star chest " + std::to_string(chest->m_Id));
        EXPECT_GT(chest->m_Star, 0);
    }
    std::set<std::string> names;
    for (const RankingInfo* rival : RankingInfo::GetAllInfo(1)) {
        EXPECT_TRUE(names.insert(rival->m_playName).second) << rival->m_playName;
    }
    // Together with the check on each insertion this demands exactly 100 rivals, all with
    // different names.
    EXPECT_EQ(names.size(), 100u);
    // A tutorial step on a piece names its kind and an index.
    for (const GuideInfo* guide : GuideInfo::GetAllInfo(1)) {
        const std::vector<std::string> pair = Split(guide->target, '_');
        // A target that splits in two, such as "12_0", is read as a piece of kind 12; anything
        // else must be the name of an object in some template.
        if (pair.size() == 2) {
            EXPECT_NE(ModelInfo::GetInfoById(std::stoi(pair[0])), nullptr) << guide->target;
        } else {
            EXPECT_TRUE(SomeTemplateNames(guide->target)) << "no object is called " << guide->target;
        }
        EXPECT_FALSE(guide->target.empty()) << "guide " << guide->m_Id;
    }
}

// Turns UTF-8 into code points, since glyphs are looked up by character and not by byte. The bytes
// E8 B5 84 become the single character U+8D44.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's own bits: five for a length of 2, four for 3, three for
        // 4. E8 has length 3 and leaves 8.
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        // Each further byte adds six bits; the size check stops a sequence cut off at the end of
        // the text from reading beyond it.
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

// Collects the texts of several tables into one list and looks up each character in the game's own
// faces. Texts from another column are covered only once they are added to `shown`.
TEST_F(ContentRules, EveryShownCharacterHasAGlyph) {
    FontLibrary fonts;
    fonts.AddGameFaces();
    std::vector<std::string> shown;
    for (const ToasksInfo* toast : ToasksInfo::GetAllInfo(1)) shown.push_back(toast->m_Tips);
    for (const GuideInfo* guide : GuideInfo::GetAllInfo(1)) shown.push_back(guide->des);
    for (const RankingInfo* rival : RankingInfo::GetAllInfo(1)) shown.push_back(rival->m_playName);
    for (const ShopInfoInfo* offer : ShopInfoInfo::GetAllInfo(1)) {
        shown.push_back(offer->goodsTitle);
        shown.push_back(offer->goodsTopTitle);
    }
    for (const SpecialPackInfo* pack : SpecialPackInfo::GetAllInfo(1)) {
        shown.push_back(pack->m_Title);
        shown.push_back(pack->m_goodsTitle);
    }
    const ConfigString& strings = *ConfigString::i();
    for (const auto* list : {&strings.m_PropName, &strings.m_PropDes, &strings.m_PropUpgrade}) {
        shown.insert(shown.end(), list->begin(), list->end());
    }
    for (const std::string& text : shown) {
        for (const char32_t character : Decode(text)) {
            if (character == U' ') continue;
            EXPECT_NE(fonts.Find(character).index, 0u)
                << "no glyph for U+" << std::hex << static_cast<uint32_t>(character) << " in \"" << text
                << "\"";
        }
    }
}

}  // namespace
}  // namespace velmora
