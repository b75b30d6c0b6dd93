#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A list of texts used as a set of flags. A missing list is an empty set, made on the first write.
using FlagList = std::optional<std::vector<std::string>>;

namespace Commonfun {

void SetListFlag(const std::string& flag, FlagList& list);
// Whether the flag was set; it is set from now on either way.
bool IsSetListFlag(const std::string& flag, FlagList& list);
bool IsListFlag(const std::string& flag, const FlagList& list);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::IsListFlag;
using Commonfun::IsSetListFlag;
using Commonfun::SetListFlag;

}  // namespace CommonFunction
}  // namespace velmora
