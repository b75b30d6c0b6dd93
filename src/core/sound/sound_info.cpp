/*
 * Finds a sound row by a linear scan; the caller gets shared ownership, so the row stays valid
 * even if the table lets go of it.
 */
#include "core/sound/sound_info.h"

#include "core/log/my_debug.h"

namespace velmora {

std::shared_ptr<const SoundInfo> SoundInfo::GetInfoById(int id) {
    for (const auto& sheet : *sheets) {
        for (const auto& row : sheet) {
            if (row && row->m_Id == id) return row;
        }
    }
    MyDebug::LogCyan(" Sound    无法找到 id = " + std::to_string(id));
    return nullptr;
}

}  // namespace velmora
