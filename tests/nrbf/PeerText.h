#pragma once

#include <string>

#include "nrbf/MyLevelData.h"

namespace nrbf_test {

// The text form that the C# peer reads and prints (see peer/Peer.cs): one line per member, floats
// as their bits in hex, strings in base64, so that a comparison of two texts compares every bit.
std::string toPeerText(const nrbf::MyLevelData& record);

}  // namespace nrbf_test
