#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/sheet_asset.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_static.h"

namespace velmora {

// The text of the data asset of that catalogue name, or nullopt when there is none (the catalogue has
// said so in its own log). The start of the game points it at the asset catalogue before the first
// lookup; tests point it at files of their own.
using SheetAssetSource = std::function<std::optional<std::string>(std::string_view name)>;
inline RunStatic<SheetAssetSource> sheetAssetSource;

// The lookups every sheet table shares. A generated row class derives from `SheetTable<itself>` and
// names its asset in `TableName` and its columns in `Fields()`.
//
// Sheets count from 1; index 0 is an empty placeholder. The asset is read at the first lookup of any
// kind and kept for the run. Rows are shared: every lookup of an id gives the same object. A table
// without an asset, or with a damaged one, answers like a table with one empty sheet.
template <class Row>
class SheetTable {
public:
    using Dic = OrderedMap<int, Row*>;

    static inline RunStatic<std::vector<Dic>> ListDic;
    static inline RunStatic<bool> isReslove{false};  // 释放解析过

    // The first sheet that holds the id answers; none writes the miss line.
    static Row* GetInfoById(int id) {  // 根据ID获取信息
        Reslove();
        for (Dic& dic : *ListDic) {
            if (const auto found = dic.find(id); found != dic.end()) return found->second;
        }
        MyDebug::LogCyan(" " + std::string(Row::TableName) + "    无法找到 id = " + std::to_string(id));
        return nullptr;
    }

    // Throws std::out_of_range for a sheet that does not exist.
    static Row* GetInfoBySheetId(int sheet, int id) {  // 根据表格ID获取信息
        Dic& dic = GetDic(sheet);
        const auto found = dic.find(id);
        return found != dic.end() ? found->second : nullptr;
    }

    // A new list in the sheet's row order; throws std::out_of_range for a sheet that does not exist.
    static std::vector<Row*> GetAllInfo(int index = 1) {  // 根据一个表全部信息
        std::vector<Row*> rows;
        for (const auto& entry : GetDic(index)) rows.push_back(entry.second);
        return rows;
    }

    // The live map of one sheet; throws std::out_of_range for a sheet that does not exist.
    static Dic& GetDic(int index = 1) {  // 获取一个表的字典
        Reslove();
        if (index < 0 || static_cast<size_t>(index) >= ListDic->size()) {
            throw std::out_of_range(std::string(Row::TableName) + " has no sheet " + std::to_string(index));
        }
        return (*ListDic)[index];
    }

private:
    static void Reslove() {
        if (isReslove) return;
        const std::string name(Row::TableName);
        const std::optional<std::string> text = *sheetAssetSource ? (*sheetAssetSource)(name) : std::nullopt;
        std::vector<Dic> dics(1);  // 占位空表
        std::deque<std::vector<Row>> sheets;
        if (text) {
            try {
                for (const auto& source : ReadSheetAsset(*text, name + ".asset").sheets) {
                    std::vector<Row>& rows = sheets.emplace_back();
                    rows.reserve(source.size());
                    for (const DataNode& line : source) ReadSheetRow(line, rows.emplace_back());
                }
            } catch (const ContentError& error) {
                // A damaged asset (a hot-update bundle can carry one) is reported once and then
                // answers as a missing one: no later lookup reads it again or fails because of it.
                Log::Error("加载 id = " + name + " 失败");
                Log::Failure(error.what());
                sheets.clear();
                sheets.emplace_back();
            }
        } else {
            sheets.emplace_back();
        }
        // The maps point into the row vectors, which never change size again.
        for (std::vector<Row>& rows : sheets) {
            Dic& dic = dics.emplace_back();
            for (Row& row : rows) dic[row.m_Id] = &row;
        }
        *rows_ = std::move(sheets);
        *ListDic = std::move(dics);
        isReslove = true;
    }

    static inline RunStatic<std::deque<std::vector<Row>>> rows_;
};

// The base of a row class's hand-written part, which the generated row class derives from next to
// `SheetTable`: `Self()` is the whole row, columns included.
template <class Row>
class SheetRowMembers {
protected:
    const Row& Self() const { return static_cast<const Row&>(*this); }
};

}  // namespace velmora
