#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// A short notice above everything that rises and goes after 1.2 s of real time. It catches no touch.
class Toask : public Component {
public:
    Ref<Label> m_Des;
    Ref<CanvasGroup> m_CanvasGroup;

    static void Describe(TypeBuilder<Toask>& type);

    // The text of row `index` of the notices table; nothing for an unknown row.
    static void Show(int index);
    void SetInit(const std::string& des);

private:
    void Remove();
};

}  // namespace velmora
