#pragma once

#include <string>
#include <vector>

#include "content/tables/Mat.h"
#include "ui/panels/panel.h"

namespace velmora {

enum class BoxType { Blue = 0, Gold = 1 };  // the level chest, the star chest

// A chest opening.
class PanelBaoxiang : public Panel<PanelBaoxiang> {
public:
    static PanelBaoxiang* Create();
    void SetInit(std::vector<MatInfo> awakeList, BoxType box, std::string logwl);
};

}  // namespace velmora
