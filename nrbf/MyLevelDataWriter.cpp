#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/RecordWriter.h"
#include "nrbf/Utf8.h"

namespace nrbf {
namespace {

constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();
constexpr ObjectId kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr ObjectId kFirstArrayId = 3;

MemberType primitiveArray(PrimitiveType type) {
    return MemberType{BinaryType::PrimitiveArray, type, {}, 0};
}

// The member type each kind of array is stored as.
MemberType memberTypeOf(const std::vector<float>&) { return primitiveArray(PrimitiveType::Single); }
MemberType memberTypeOf(const std::vector<std::int32_t>&) { return primitiveArray(PrimitiveType::Int32); }
MemberType memberTypeOf(const std::vector<bool>&) { return primitiveArray(PrimitiveType::Boolean); }
MemberType memberTypeOf(const std::vector<std::optional<std::string>>&) {
    return MemberType{BinaryType::StringArray, PrimitiveType::Null, {}, 0};
}
// The member's type names the array class; the array record names its element class.
MemberType memberTypeOf(const std::vector<serializationInfo>&) {
    return MemberType{BinaryType::Class, PrimitiveType::Null, "serializationInfo[]", kLibraryId};
}

ClassInfo myLevelDataClass() {
    ClassInfo info;
    info.name = "MyLevelData";
    info.memberNames.assign(std::begin(kMyLevelDataMemberNames), std::end(kMyLevelDataMemberNames));
    const MyLevelData shapes;
    forEachArray(shapes, [&](MyLevelDataMember, const auto& array) { info.memberTypes.push_back(memberTypeOf(array)); });
    info.memberTypes.push_back(MemberType{BinaryType::Primitive, PrimitiveType::Single, {}, 0});  // CameraX
    info.libraryId = kLibraryId;
    return info;
}

ClassInfo serializationInfoClass() {
    ClassInfo info;
    info.name = "serializationInfo";
    info.memberNames = {"childIndex", "parentIndex"};
    info.memberTypes = {MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
                        MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}};
    info.libraryId = kLibraryId;
    return info;
}

std::optional<Error> checkContent(const MyLevelData& record, const WriteOptions& options) {
    if (!isValidUtf8(options.libraryName) || options.libraryName.size() > kMaxLength) {
        return Error{"the library name is not valid UTF-8", std::nullopt};
    }
    std::optional<Error> tooLong;
    forEachArray(record, [&](MyLevelDataMember member, const auto& array) {
        if (array.size() > kMaxLength && !tooLong) {
            tooLong = Error{std::string(memberName(member)) + " has more than 2^31-1 entries", std::nullopt};
        }
    });
    if (tooLong) {
        return tooLong;
    }
    // Strings and struct elements draw their ids from one Int32 counter.
    if (record.arrayOfSortingLayerName.size() + record.arrayOfStructure.size() > kMaxLength - 16) {
        return Error{"too many strings and structure entries for one stream", std::nullopt};
    }
    for (std::size_t i = 0; i < record.arrayOfSortingLayerName.size(); ++i) {
        const auto& name = record.arrayOfSortingLayerName[i];
        if (name && (name->size() > kMaxLength || !isValidUtf8(*name))) {
            return Error{"arrayOfSortingLayerName[" + std::to_string(i) + "] is not valid UTF-8", std::nullopt};
        }
    }
    return std::nullopt;
}

std::size_t estimatedSize(const MyLevelData& record, const WriteOptions& options) {
    std::size_t size = 1024 + options.libraryName.size();
    size += 4 * (record.arrayOfPositionsX.size() + record.arrayOfPositionsY.size() + record.arrayOfPositionsZ.size() +
                 record.arrayOfLocalScaleX.size() + record.arrayOfBaseSortingOrder.size() +
                 record.arrayOfGeneratorObjectUsed.size() + record.arrayOfStateChangerObjectsUsed.size());
    size += record.arrayOfIsAllowToDrag.size() + record.arrayOfActiveStatus.size() +
            record.arrayOfSwitcherObjectsUsed.size();
    size += 5 * record.arrayOfSortingLayerName.size();
    size += 17 * record.arrayOfStructure.size();
    return size;
}

void writeStrings(RecordWriter& out, ObjectId arrayId, const std::vector<std::optional<std::string>>& names,
                  ObjectId& nextId) {
    out.arraySingleStringHeader(arrayId, static_cast<std::int32_t>(names.size()));
    // The first entry with a given text defines the string; later equal entries refer to it.
    // The formatter looks up an id for every string entry, and each lookup uses up a value of the
    // shared counter, except when the entry is the very string looked up just before (it caches
    // that one); so an entry repeating an earlier, not the previous, string leaves a gap.
    std::unordered_map<std::string_view, ObjectId> idByText;
    const std::string* previous = nullptr;
    std::size_t i = 0;
    while (i < names.size()) {
        if (!names[i]) {
            std::size_t run = 1;
            while (i + run < names.size() && !names[i + run]) {
                ++run;
            }
            out.nulls(static_cast<std::uint32_t>(run));
            i += run;
            continue;
        }
        const std::string& text = *names[i];
        if (previous != nullptr && *previous == text) {
            out.memberReference(idByText.at(text));
        } else {
            const ObjectId lookupId = nextId++;
            const auto [it, added] = idByText.try_emplace(text, lookupId);
            if (added) {
                out.objectString(lookupId, text);
            } else {
                out.memberReference(it->second);
            }
        }
        previous = &text;
        ++i;
    }
}

void writeStructure(RecordWriter& out, ObjectId arrayId, const std::vector<serializationInfo>& structure,
                    ObjectId& nextId) {
    const std::int32_t length[] = {static_cast<std::int32_t>(structure.size())};
    const MemberType element{BinaryType::Class, PrimitiveType::Null, "serializationInfo", kLibraryId};
    out.binaryArrayHeader(arrayId, BinaryArrayType::Single, length, {}, element);
    // Value-type elements sit inline; their ids are the shared counter negated, and the first
    // element's record carries the class metadata that the others reuse.
    ObjectId metadataId = 0;
    for (const serializationInfo& entry : structure) {
        const ObjectId id = -(nextId++);
        if (metadataId == 0) {
            out.classWithMembersAndTypes(id, serializationInfoClass());
            metadataId = id;
        } else {
            out.classWithId(id, metadataId);
        }
        out.int32(entry.childIndex);
        out.int32(entry.parentIndex);
    }
}

void writeArray(RecordWriter& out, ObjectId id, const std::vector<float>& values, ObjectId&) {
    out.arraySinglePrimitive(id, std::span<const float>(values));
}
void writeArray(RecordWriter& out, ObjectId id, const std::vector<std::int32_t>& values, ObjectId&) {
    out.arraySinglePrimitive(id, std::span<const std::int32_t>(values));
}
void writeArray(RecordWriter& out, ObjectId id, const std::vector<bool>& values, ObjectId&) {
    out.arraySinglePrimitive(id, values);
}
void writeArray(RecordWriter& out, ObjectId id, const std::vector<std::optional<std::string>>& values,
                ObjectId& nextId) {
    writeStrings(out, id, values, nextId);
}
void writeArray(RecordWriter& out, ObjectId id, const std::vector<serializationInfo>& values, ObjectId& nextId) {
    writeStructure(out, id, values, nextId);
}

}  // namespace

Result<std::vector<std::uint8_t>> writeMyLevelData(const MyLevelData& record, const WriteOptions& options) {
    if (auto problem = checkContent(record, options)) {
        return *problem;
    }
    RecordWriter out;
    out.reserve(estimatedSize(record, options));
    out.header(kRootId);
    out.library(kLibraryId, options.libraryName);
    out.classWithMembersAndTypes(kRootId, myLevelDataClass());
    // The arrays are referenced in member order and get ids in that order; a null array is an
    // ObjectNull in its member slot and uses up no id.
    ObjectId nextId = kFirstArrayId;
    forEachArray(record, [&](MyLevelDataMember member, const auto&) {
        if (record.isNull(member)) {
            out.nulls(1);
        } else {
            out.memberReference(nextId++);
        }
    });
    out.single(record.CameraX);

    ObjectId arrayId = kFirstArrayId;
    forEachArray(record, [&](MyLevelDataMember member, const auto& array) {
        if (!record.isNull(member)) {
            writeArray(out, arrayId++, array, nextId);
        }
    });
    out.messageEnd();
    return out.take();
}

}  // namespace nrbf
