#pragma once

#include <string>

#include "content/index/load_addressables.h"
#include "core/component/my_behaviour.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"
#include "engine/scene/type_registry.h"

namespace velmora {

// Preloads the index containers of the content's groups into `LoadManager::m_abIndex`,
// asynchronously. The group loaders are generated from the assets; the counts run over the whole
// process, and `fun` runs whenever the finished loads catch up with the started ones, whether each
// load succeeded or not.
class LoadAddressables : public LoadAddressablesGroups<LoadAddressables> {
public:
    static inline RunStatic<Delegate<void()>> fun;
    static inline RunStatic<int> count{0};
    static inline RunStatic<int> Finishcount{0};

    // Keeps `callback` as `fun` and starts every group's loader in order.
    static void Load(const Delegate<void()>& callback);
};

// Preloads the panels' group alone: no counting, no completion.
class LoadAddressables1 {
public:
    static void Load();
};

// The component of the start scene that preloads the content: before its first frame it switches
// the loader to the preloaded containers and starts loading them, with `Finish` to run once all are
// in, which loads `newScene`.
class AsynchAddressables : public MyBehaviour {
public:
    std::string newScene;

    static void Describe(TypeBuilder<AsynchAddressables>& type);

    void OnStart() override;
    void Finish();
};

}  // namespace velmora
