/*
 * Turns a MyLevelData stream into a record by one of two routes: a direct reader that handles the
 * usual layout, or the object graph when that reader returns nothing. On the graph route,
 * RecordDecoder walks from the root class to each array member and lets the type of the
 * destination vector choose the matching read(). Faults are thrown as Error inside the decoder and
 * become a failed Result in decodeMyLevelData, so no half-filled record gets out. One decoder
 * serves one decode, because its string budget is used up along the way.
 */
#include <cstring>
#include <new>
#include <utility>

#include "nrbf/MyLevelDataDirectReader.h"
#include "nrbf/MyLevelDataFormat.h"

namespace nrbf {
namespace {

// Turns the decoded graph into the record, checking every member where the record expects it.
class RecordDecoder {
public:
    // Keeps a reference to the graph, which must outlive the decoder. A stream of 40,000 bytes
    // gets a budget of 4 * 40,000 + 65,536 = 225,536 bytes of copied text.
    explicit RecordDecoder(const Graph& graph)
        // Shared strings are copied once per entry: bound the copies by the stream's size so that
        // many references to one long string cannot take memory out of proportion to the file.
        : graph_(graph), stringBudget_(4 * graph.streamSize + 65536) {}

    // Dereferences the root without a check; decodeMyLevelData has ruled out a null root before it
    // calls this.
    MyLevelData decode() {
        const Object& rootObject = *graph_.root();
        const ClassObject* root = rootObject.asClass();
        if (root == nullptr || root->classInfo->name != "MyLevelData") {
            throw Error{"the root object is " + describe(rootObject) + ", not a MyLevelData", rootObject.offset};
        }
        // Must be set before the members are visited: array() reports a missing or primitive
        // member at this offset.
        rootOffset_ = rootObject.offset;
        MyLevelData record;
        // The lambda is generic, so each array's element type selects a read() overload at compile
        // time. A new kind of array in the record needs an overload of its own.
        forEachArray(record, [&](MyLevelDataMember member, auto& values) {
            std::size_t offset = 0;
            const ArrayObject* source = array(*root, memberName(member), offset);
            // A null member leaves its vector empty; this mark is what tells it apart from an
            // array of length zero.
            record.setNull(member, source == nullptr);
            if (source != nullptr) {
                read(source, memberName(member), offset, values);
            }
        });
        const Primitive cameraX = primitiveMember(
            *root, [] { return std::string("MyLevelData"); }, memberName(MyLevelDataMember::CameraX),
            PrimitiveType::Single, rootOffset_);
        record.CameraX = cameraX.asSingle();
        return record;
    }

private:
    static std::string describe(const Object& object) {
        if (const auto* classObject = object.asClass()) {
            return "an object of class " + classObject->classInfo->name;
        }
        if (object.asString() != nullptr) {
            return "a string";
        }
        return "an array";
    }

    const Value& member(const ClassObject& object, const std::string& className, const char* name,
                        std::size_t offset) const {
        const Value* value = object.member(name);
        if (value == nullptr) {
            throw Error{className + " has no member " + name, offset};
        }
        return *value;
    }

    // `describeOwner` names the object for an error message; it runs only when there is one.
    template <typename Describe>
    Primitive primitiveMember(const ClassObject& object, Describe describeOwner, const char* name, PrimitiveType type,
                              std::size_t offset) const {
        // The type must match exactly, with no widening: an Int16 where Int32 is expected is
        // refused.
        const Value* value = object.member(name);
        if (value == nullptr) {
            throw Error{describeOwner() + " has no member " + name, offset};
        }
        if (!value->isPrimitive() || value->asPrimitive().type != type) {
            throw Error{describeOwner() + "." + name + " is not a " + primitiveTypeName(type), offset};
        }
        return value->asPrimitive();
    }

    // The one-dimensional, zero-based array a member refers to, or nullptr for a null member.
    const ArrayObject* array(const ClassObject& root, const char* name, std::size_t& offset) const {
        // Faults are placed at the root until the array itself has been found; from then on
        // `offset` is the array's own position, which the caller hands to read().
        offset = rootOffset_;
        const Value& value = member(root, "MyLevelData", name, rootOffset_);
        if (value.isNull()) {
            return nullptr;
        }
        if (!value.isReference()) {
            throw Error{std::string("member ") + name + " holds a primitive value, not an array", rootOffset_};
        }
        // The graph must hold an object for every id a reference names, since the result of find()
        // is dereferenced directly.
        const Object& object = *graph_.find(value.referenceId());
        const ArrayObject* result = object.asArray();
        if (result == nullptr) {
            throw Error{std::string("member ") + name + " refers to " + describe(object) + ", not an array",
                        object.offset};
        }
        offset = object.offset;
        // An array without lower bounds counts as zero-based, and the empty() test also keeps the
        // index below in range.
        const bool zeroBased = result->lowerBounds.empty() || result->lowerBounds[0] == 0;
        if (result->lengths.size() != 1 || !zeroBased) {
            throw Error{std::string("member ") + name + " is not a one-dimensional, zero-based array", offset};
        }
        return result;
    }

    static void requirePrimitives(const ArrayObject* source, const char* name, PrimitiveType type, std::size_t offset) {
        if (!source->hasPrimitiveElements() || source->elementType.primitive != type) {
            throw Error{std::string("member ") + name + " is not an array of " + primitiveTypeName(type), offset};
        }
    }

    void read(const ArrayObject* source, const char* name, std::size_t offset, std::vector<float>& values) const {
        requirePrimitives(source, name, PrimitiveType::Single, offset);
        values.resize(source->elementCount());
        // An empty vector's data() may be null, and memcpy must not get a null pointer even for
        // zero bytes. The copy takes the bytes in the order they lie, without swapping.
        if (!values.empty()) {
            std::memcpy(values.data(), source->primitiveBytes.data(), values.size() * sizeof(float));
        }
    }

    void read(const ArrayObject* source, const char* name, std::size_t offset,
              std::vector<std::int32_t>& values) const {
        requirePrimitives(source, name, PrimitiveType::Int32, offset);
        values.resize(source->elementCount());
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = source->int32At(i);
        }
    }

    // std::vector<bool> packs its entries and has no plain storage to copy into, so they are set
    // one at a time.
    void read(const ArrayObject* source, const char* name, std::size_t offset, std::vector<bool>& values) const {
        requirePrimitives(source, name, PrimitiveType::Boolean, offset);
        values.resize(source->elementCount());
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = source->booleanAt(i);
        }
    }

    // Not const like the other overloads, because every copied string is charged to stringBudget_.
    void read(const ArrayObject* source, const char* name, std::size_t offset,
              std::vector<std::optional<std::string>>& values) {
        if (source->elementType.binaryType != BinaryType::String) {
            throw Error{std::string("member ") + name + " is not an array of strings", offset};
        }
        values.reserve(source->elements.size());
        for (std::size_t i = 0; i < source->elements.size(); ++i) {
            const Value& element = source->elements[i];
            if (element.isNull()) {
                // A null entry becomes an empty optional, which stays distinct from an empty
                // string.
                values.emplace_back();
                continue;
            }
            // A primitive element and a reference to something other than a string both end up as
            // nullptr here and share one error.
            const StringObject* text = element.isReference() ? graph_.find(element.referenceId())->asString() : nullptr;
            if (text == nullptr) {
                throw Error{std::string(name) + "[" + std::to_string(i) + "] is not a string", offset};
            }
            // Comparing before subtracting keeps the unsigned budget from wrapping around. With
            // 225,536 bytes and one string of 30,000, seven references leave 15,536 and the eighth
            // is refused.
            if (text->value.size() > stringBudget_) {
                throw Error{std::string(name) + " repeats its strings more often than a stream of this size may",
                            offset};
            }
            stringBudget_ -= text->value.size();
            values.emplace_back(text->value);
        }
    }

    void read(const ArrayObject* source, const char* name, std::size_t offset,
              std::vector<serializationInfo>& values) const {
        // Refuses only arrays that cannot hold class objects. The declared element class is not
        // compared; the loop checks the class name of each element instead.
        if (source->hasPrimitiveElements() || source->elementType.binaryType == BinaryType::String) {
            throw Error{std::string("member ") + name + " is not an array of serializationInfo", offset};
        }
        values.reserve(source->elements.size());
        const ClassInfo* linkClass = nullptr;
        std::optional<std::size_t> childAt;
        std::optional<std::size_t> parentAt;
        for (std::size_t i = 0; i < source->elements.size(); ++i) {
            auto where = [&] { return std::string(name) + "[" + std::to_string(i) + "]"; };
            const Value& element = source->elements[i];
            // serializationInfo entries are stored by value in the record and have no null state,
            // so a null element is an error here, unlike in the string array.
            if (!element.isReference()) {
                throw Error{where() + " is " + (element.isNull() ? "null" : "a primitive"), offset};
            }
            const Object& object = *graph_.find(element.referenceId());
            const ClassObject* entry = object.asClass();
            if (entry == nullptr || entry->classInfo->name != "serializationInfo") {
                throw Error{where() + " is " + describe(object) + ", not a serializationInfo", object.offset};
            }
            // Elements share their class metadata: find the two members once per class.
            if (entry->classInfo != linkClass) {
                // linkClass starts as null, so the first element always does the lookup. An array
                // whose classes alternate is still read correctly, with a new lookup at each
                // change.
                linkClass = entry->classInfo;
                childAt = linkClass->memberIndex("childIndex");
                parentAt = linkClass->memberIndex("parentIndex");
            }
            // Takes the value by its cached index when it is an Int32. Otherwise primitiveMember
            // repeats the lookup by name and throws the error that fits: member missing or wrong
            // type.
            const auto int32At = [&](const std::optional<std::size_t>& at, const char* member) {
                if (at) {
                    const Value& value = entry->memberValues[*at];
                    if (value.isPrimitive() && value.asPrimitive().type == PrimitiveType::Int32) {
                        return value.asPrimitive().asInt32();
                    }
                }
                return primitiveMember(*entry, where, member, PrimitiveType::Int32, object.offset).asInt32();
            };
            values.push_back(serializationInfo{int32At(childAt, "childIndex"), int32At(parentAt, "parentIndex")});
        }
    }

    const Graph& graph_;
    // Bytes of string text that may still be copied, counted over the whole record and not per
    // array.
    std::size_t stringBudget_;
    std::size_t rootOffset_ = 0;
};

}  // namespace

// The boundary where exceptions end: a thrown Error is returned as it is, and running out of
// memory becomes an Error without an offset.
Result<MyLevelData> decodeMyLevelData(const Graph& graph) {
    if (graph.root() == nullptr) {
        return Error{"the stream has no root object", std::nullopt};
    }
    try {
        return RecordDecoder(graph).decode();
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error{"not enough memory to decode the record", std::nullopt};
    }
}

Result<MyLevelData> readMyLevelData(std::span<const std::uint8_t> stream, const ReadLimits& limits) {
    // Files as the formatter writes them go straight into the record; any other goes through
    // the object graph.
    if (std::optional<MyLevelData> record = readMyLevelDataDirectly(stream, limits)) {
        // The local optional is about to go away, so its record is moved out instead of copied.
        return std::move(*record);
    }
    // An empty result from the direct reader is not reported as a fault; whether the stream is
    // valid, and which error it gets, is decided here under the same limits. The graph may die on
    // return because the record holds copies of its strings.
    Result<Graph> graph = readGraph(stream, limits);
    if (!graph) {
        return graph.error();
    }
    return decodeMyLevelData(*graph);
}

}  // namespace nrbf
