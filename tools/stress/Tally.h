#pragma once

#include <map>
#include <string>

namespace rv {

/// How often each thing happened in a run, by its description.
using Tally = std::map<std::string, long long>;

}  // namespace rv
