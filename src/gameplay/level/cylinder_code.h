#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "core/component/my_behaviour.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

struct LevelInfo;

// The level root: every piece of the level is its child. It lives from the first entry of a level
// until the player leaves; replays and the next level reach it through "CylinderCodeEventCreateItemByInfo"
// with the `LevelInfo*` (or `const LevelInfo*`) row to play.
class CylinderCode : public MyBehaviour {
public:
    static constexpr std::string_view EventGroup = "CylinderCodeEventGroup";
    static constexpr std::string_view EventCreateItemByInfo = "CylinderCodeEventCreateItemByInfo";

    static inline Ref<CylinderCode> i;  // the live root

    float m_scaleDefault = 1;  // the root's uniform scale

    static void Describe(TypeBuilder<CylinderCode>& type);

    // The template "CylinderCode" under the box, stored in `i`; null when the template is missing.
    static CylinderCode* Create();
    // Destroys the live root with all its pieces.
    static void DestroyInstance();

    void RegistEvent() override;
    void RemoveEvent() override;

    // The entry handler: the same for a first entry, a replay and the next level.
    void OnEventCreateItemByInfo(const std::any& obj);
    void EntryLevelPart1();
    void EntryLevelEnd();
    // Seconds from the end of the entry to the opening: 2 on levels 16, 21 and 31, else 1.
    float GetDelaySec() const;
    void SetInit();
    void EntryIn() {}

    // The tutorial step that the opening of `level` shows, 0 for none. `openPropLv` lists the unlock
    // level of each prop; missing entries match no level.
    static int GuideStep(int level, const std::vector<int>& openPropLv);

private:
    void Opening(int entry);
};

}  // namespace velmora
