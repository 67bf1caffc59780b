#include <cstring>
#include <new>
#include <utility>

#include "nrbf/MyLevelDataFormat.h"

namespace nrbf {
namespace {

// Turns the decoded graph into the record, checking every member where the record expects it.
class RecordDecoder {
public:
    explicit RecordDecoder(const Graph& graph)
        // Shared strings are copied once per entry: bound the copies by the stream's size so that
        // many references to one long string cannot blow up.
        : graph_(graph), stringBudget_(16 * graph.streamSize + 4096) {}

    MyLevelData decode() {
        const Object& rootObject = *graph_.root();
        const ClassObject* root = rootObject.asClass();
        if (root == nullptr || root->classInfo->name != "MyLevelData") {
            throw Error{"the root object is " + describe(rootObject) + ", not a MyLevelData", rootObject.offset};
        }
        rootOffset_ = rootObject.offset;
        MyLevelData record;
        record.arrayOfPositionsX = singles(*root, "arrayOfPositionsX");
        record.arrayOfPositionsY = singles(*root, "arrayOfPositionsY");
        record.arrayOfPositionsZ = singles(*root, "arrayOfPositionsZ");
        record.arrayOfLocalScaleX = singles(*root, "arrayOfLocalScaleX");
        record.arrayOfBaseSortingOrder = int32s(*root, "arrayOfBaseSortingOrder");
        record.arrayOfSortingLayerName = strings(*root);
        record.arrayOfIsAllowToDrag = booleans(*root, "arrayOfIsAllowToDrag");
        record.arrayOfActiveStatus = booleans(*root, "arrayOfActiveStatus");
        record.arrayOfGeneratorObjectUsed = int32s(*root, "arrayOfGeneratorObjectUsed");
        record.arrayOfSwitcherObjectsUsed = booleans(*root, "arrayOfSwitcherObjectsUsed");
        record.arrayOfStateChangerObjectsUsed = int32s(*root, "arrayOfStateChangerObjectsUsed");
        record.arrayOfStructure = structure(*root);
        const Primitive& cameraX =
            primitiveMember(*root, [] { return std::string("MyLevelData"); }, "CameraX", PrimitiveType::Single, rootOffset_);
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
    const Primitive& primitiveMember(const ClassObject& object, Describe describeOwner, const char* name,
                                     PrimitiveType type, std::size_t offset) const {
        const Value* value = object.member(name);
        if (value == nullptr) {
            throw Error{describeOwner() + " has no member " + name, offset};
        }
        const auto* primitive = std::get_if<Primitive>(value);
        if (primitive == nullptr || primitive->type != type) {
            throw Error{describeOwner() + "." + name + " is not a " + primitiveTypeName(type), offset};
        }
        return *primitive;
    }

    // The one-dimensional, zero-based array a member refers to, or nullptr for a null member.
    const ArrayObject* array(const ClassObject& root, const char* name, std::size_t& offset) const {
        offset = rootOffset_;
        const Value& value = member(root, "MyLevelData", name, rootOffset_);
        if (std::holds_alternative<NullValue>(value)) {
            return nullptr;
        }
        const auto* reference = std::get_if<Reference>(&value);
        if (reference == nullptr) {
            throw Error{std::string("member ") + name + " holds a primitive value, not an array", rootOffset_};
        }
        const Object& object = *graph_.find(reference->id);
        const ArrayObject* result = object.asArray();
        if (result == nullptr) {
            throw Error{std::string("member ") + name + " refers to " + describe(object) + ", not an array",
                        object.offset};
        }
        offset = object.offset;
        const bool zeroBased = result->lowerBounds.empty() || result->lowerBounds[0] == 0;
        if (result->lengths.size() != 1 || !zeroBased) {
            throw Error{std::string("member ") + name + " is not a one-dimensional, zero-based array", offset};
        }
        return result;
    }

    const ArrayObject* primitiveArray(const ClassObject& root, const char* name, PrimitiveType type,
                                      std::size_t& offset) const {
        const ArrayObject* result = array(root, name, offset);
        if (result != nullptr && (!result->hasPrimitiveElements() || result->elementType.primitive != type)) {
            throw Error{std::string("member ") + name + " is not an array of " + primitiveTypeName(type), offset};
        }
        return result;
    }

    std::vector<float> singles(const ClassObject& root, const char* name) const {
        std::size_t offset = 0;
        const ArrayObject* source = primitiveArray(root, name, PrimitiveType::Single, offset);
        std::vector<float> values;
        if (source != nullptr && source->elementCount() > 0) {
            values.resize(source->elementCount());
            std::memcpy(values.data(), source->primitiveBytes.data(), values.size() * sizeof(float));
        }
        return values;
    }

    std::vector<std::int32_t> int32s(const ClassObject& root, const char* name) const {
        std::size_t offset = 0;
        const ArrayObject* source = primitiveArray(root, name, PrimitiveType::Int32, offset);
        std::vector<std::int32_t> values;
        if (source != nullptr) {
            values.resize(source->elementCount());
            for (std::size_t i = 0; i < values.size(); ++i) {
                values[i] = source->int32At(i);
            }
        }
        return values;
    }

    std::vector<bool> booleans(const ClassObject& root, const char* name) const {
        std::size_t offset = 0;
        const ArrayObject* source = primitiveArray(root, name, PrimitiveType::Boolean, offset);
        std::vector<bool> values;
        if (source != nullptr) {
            values.resize(source->elementCount());
            for (std::size_t i = 0; i < values.size(); ++i) {
                values[i] = source->booleanAt(i);
            }
        }
        return values;
    }

    std::vector<std::optional<std::string>> strings(const ClassObject& root) {
        const char* name = "arrayOfSortingLayerName";
        std::size_t offset = 0;
        const ArrayObject* source = array(root, name, offset);
        std::vector<std::optional<std::string>> values;
        if (source == nullptr) {
            return values;
        }
        if (source->elementType.binaryType != BinaryType::String) {
            throw Error{std::string("member ") + name + " is not an array of strings", offset};
        }
        values.reserve(source->elements.size());
        for (std::size_t i = 0; i < source->elements.size(); ++i) {
            const Value& element = source->elements[i];
            if (std::holds_alternative<NullValue>(element)) {
                values.emplace_back();
                continue;
            }
            const auto* reference = std::get_if<Reference>(&element);
            const StringObject* text = reference ? graph_.find(reference->id)->asString() : nullptr;
            if (text == nullptr) {
                throw Error{std::string(name) + "[" + std::to_string(i) + "] is not a string", offset};
            }
            if (text->value.size() > stringBudget_) {
                throw Error{std::string(name) + " repeats its strings more often than a stream of this size may",
                            offset};
            }
            stringBudget_ -= text->value.size();
            values.emplace_back(text->value);
        }
        return values;
    }

    std::vector<serializationInfo> structure(const ClassObject& root) const {
        const char* name = "arrayOfStructure";
        std::size_t offset = 0;
        const ArrayObject* source = array(root, name, offset);
        std::vector<serializationInfo> values;
        if (source == nullptr) {
            return values;
        }
        if (source->hasPrimitiveElements() || source->elementType.binaryType == BinaryType::String) {
            throw Error{std::string("member ") + name + " is not an array of serializationInfo", offset};
        }
        values.reserve(source->elements.size());
        for (std::size_t i = 0; i < source->elements.size(); ++i) {
            auto where = [&] { return std::string(name) + "[" + std::to_string(i) + "]"; };
            const auto* reference = std::get_if<Reference>(&source->elements[i]);
            if (reference == nullptr) {
                throw Error{where() + " is " +
                                (std::holds_alternative<NullValue>(source->elements[i]) ? "null" : "a primitive"),
                            offset};
            }
            const Object& object = *graph_.find(reference->id);
            const ClassObject* entry = object.asClass();
            if (entry == nullptr || entry->classInfo->name != "serializationInfo") {
                throw Error{where() + " is " + describe(object) + ", not a serializationInfo", object.offset};
            }
            serializationInfo link;
            link.childIndex = primitiveMember(*entry, where, "childIndex", PrimitiveType::Int32, object.offset).asInt32();
            link.parentIndex =
                primitiveMember(*entry, where, "parentIndex", PrimitiveType::Int32, object.offset).asInt32();
            values.push_back(link);
        }
        return values;
    }

    const Graph& graph_;
    std::size_t stringBudget_;
    std::size_t rootOffset_ = 0;
};

}  // namespace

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
    Result<Graph> graph = readGraph(stream, limits);
    if (!graph) {
        return graph.error();
    }
    return decodeMyLevelData(*graph);
}

}  // namespace nrbf
