#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmora {

struct AddressableBase {
    virtual ~AddressableBase() = default;
};

class LoadManager {
public:
    static LoadManager* i();
    std::map<std::string, std::shared_ptr<AddressableBase>> m_abIndex;
};

}  // namespace velmora
