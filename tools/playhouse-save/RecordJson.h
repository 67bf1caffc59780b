#pragma once

#include <string>
#include <string_view>

#include "nrbf/MyLevelData.h"
#include "nrbf/Result.h"

// The JSON form of a MyLevelData record: one object whose keys are the thirteen member names in
// order; arrays as arrays (an array the file stores as null as null, which differs from []),
// null strings as null, arrayOfStructure as objects with "childIndex"
// and "parentIndex". Floats are written in the shortest form that reads back to the same bits
// (always with a '.' or an exponent, so that -0.0 stays a float); NaN and the infinities are the
// strings "NaN", "Infinity" and "-Infinity".
namespace playhouse_save {

std::string recordToJson(const nrbf::MyLevelData& record);

// The record from its JSON form. Every key must be present, no other key may be; numbers for
// floats are rounded once, straight from their decimal text. A NaN comes back with the bits the
// classic formatter writes for NaN.
nrbf::Result<nrbf::MyLevelData> recordFromJson(std::string_view text);

}  // namespace playhouse_save
