/*
 * Declares the load manager whose index the generated loaders fill, keyed by group name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmora {

#define VELMORA_HAS_ADDRESSABLE_BASE
// The macro defined above keeps addressables.h from defining this class a second time.
class AddressableBase {
public:
    virtual ~AddressableBase() = default;
};

class LoadManager {
public:
    static LoadManager* i();
    std::map<std::string, std::shared_ptr<AddressableBase>> m_abIndex;
};

}  // namespace velmora
