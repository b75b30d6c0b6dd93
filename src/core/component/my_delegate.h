#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"

namespace velmora {

// Callback types that widgets share; the component itself does nothing.
class MyDelegate : public Component {
public:
    using VoidDelegate = Delegate<void()>;
    using IntDelegate = Delegate<void(int i)>;
    using VoidDelegateObj = Delegate<void(const std::any& obj)>;
    using StringDelegate = Delegate<void(const std::string& s)>;
};

}  // namespace velmora
