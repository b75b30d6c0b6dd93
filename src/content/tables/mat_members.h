#pragma once

#include <fmt/core.h>

#include <string>

#include "content/tables/sheet_table.h"

namespace velmora {

// The goods table's hand-written part. Goods ids: 1 gold, 2 hint prop, 3 magnet prop, 4 infinite
// energy (an amount in seconds), 6 freeze prop.
template <class Row>
class MatInfoRules : public SheetRowMembers<Row> {
public:
    int count = 0;  // the amount of the award list that last held this row

    int type() const { return this->Self().m_Id; }
    // The energy span of `count` seconds: minutes below an hour ("30m"), hours from it ("1.5h").
    std::string PowerDes() const {
        return count < 3600 ? fmt::format("{}m", static_cast<float>(count) / 60)
                            : fmt::format("{}h", static_cast<float>(count) / 3600);
    }
};

struct MatInfo;
using MatInfoMembers = MatInfoRules<MatInfo>;

}  // namespace velmora
