#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/ref.h"

namespace velmora {

// Ready-made copies of templates, so that showing one costs no instantiation. Idle copies wait
// inactive under a root of their own that survives scene loads.
class ObjectPools final : public EngineModule {
public:
    // Makes copies of `templateName` until `count` are idle. Throws a `ContentError` for a broken template.
    void Prepare(std::string_view templateName, int count);
    // An idle copy, or a new one, activated under `parent`.
    SceneObject& Spawn(std::string_view templateName, SceneObject* parent = nullptr);
    // Puts a copy back, inactive; an object that came from no pool is destroyed.
    void Despawn(SceneObject& object);
    int IdleCount(std::string_view templateName) const;

private:
    SceneObject& Root();

    Ref<SceneObject> root_;
    std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> idle_;
    std::map<uint64_t, std::string> origin_;  // by object id: the template it was made from
};

namespace Pools {

// The running engine's pools; null without one.
ObjectPools* Get();

}  // namespace Pools
}  // namespace velmora
