#pragma once

#include <string>
#include <vector>

#include "content/tables/Mat.h"
#include "ui/panels/panel.h"

namespace velmora {

enum class BoxType { Blue = 0, Gold = 1 };

// The chest dialog: the level chest (blue) or the star chest (gold).
class PanelBaoxiang : public Panel<PanelBaoxiang> {
public:
    static PanelBaoxiang* Create();
    void SetInit(std::vector<MatInfo*> list, BoxType type, std::string commodityItem);
};

}  // namespace velmora
