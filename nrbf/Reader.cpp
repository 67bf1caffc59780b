/*
 * Parses an MS-NRBF stream into a Graph and refuses malformed input with the offset of the fault.
 * One forward pass reads the records, recursing into objects written inline; later passes over the
 * finished tables build the id index, hand class objects their values and check references. A
 * reference may point forward, so it is resolved only after the whole stream is read, whereas
 * class metadata must precede its reuse. Member and element counts are held against the bytes left
 * or a budget for nulls. Failures travel as exceptions to readGraph, which turns them into a
 * Result.
 */
#include "nrbf/Reader.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <variant>

#include "nrbf/ByteReader.h"
#include "nrbf/Utf8.h"

namespace nrbf {
namespace {

// Largest rank readBinaryArray accepts; it is checked before the lengths are read, so it also
// bounds that loop.
constexpr std::int32_t kMaxRank = 32;
// Kept in 64 bits so that it can be compared with a product of lengths that no longer fits 32.
constexpr std::uint64_t kMaxElements = std::numeric_limits<std::int32_t>::max();

// What one record in a value position stood for: a value, or a run of `count` nulls.
struct ValueRead {
    Value value = Value::null();
    std::uint32_t count = 1;
    // Separates a run, even a run of one, from a plain ObjectNull: only runs are charged to the
    // null budget.
    bool nullRun = false;
};

// True for records that define an object with an id of its own. The two class records without
// member types are included so that readObject can refuse them with a specific message.
bool isObjectRecord(std::uint8_t code) {
    switch (static_cast<RecordType>(code)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Good for one read(): the call moves the graph out and leaves the lookup tables and budgets used
// up.
class GraphReader {
public:
    // The null budget grows with the input: a 1000-byte stream may expand null runs into 500 nulls
    // plus the configured allowance, counted over all its arrays together.
    GraphReader(std::span<const std::uint8_t> stream, const ReadLimits& limits)
        : in_(stream), limits_(limits), nullBudget_(stream.size() / 2 + limits.nullRunAllowance) {
        graph_.streamSize = stream.size();
        // Room for the objects of a typical stream (one per 32 bytes) at once: growing the tables
        // step by step costs more than the reading itself.
        graph_.objects.reserve(stream.size() / 32);
        graph_.indexById.reserve(stream.size() / 32);
        graph_.memberValues.reserve(stream.size() / 16);
        // Records are read at depths 1 to maxDepth, so this covers each index used. It is never
        // resized afterwards, which keeps a reference to one entry valid while deeper records are
        // read.
        scratch_.resize(static_cast<std::size_t>(std::max(limits.maxDepth, 0)) + 2);
    }

    // The order of the passes matters. checkReferences needs the index from indexObjects;
    // rejectCycles needs the values from attachMemberValues and dereferences lookups that
    // checkReferences has proved good.
    Graph read() {
        readHeader();
        readRecordsUntilEnd();
        indexObjects();
        attachMemberValues();
        checkReferences();
        if (limits_.rejectCycles) {
            rejectCycles();
        }
        // The explicit move is needed because graph_ is a member. Moving a vector keeps its heap
        // buffer, so the value spans held by class objects still point at the pool afterwards.
        return std::move(graph_);
    }

    // Lets readGraph report how far reading had got when an allocation failure carries no position
    // of its own.
    std::size_t offset() const { return in_.offset(); }

private:
    // An id met before it can be checked, with the position to name if it turns out not to exist.
    struct PendingId {
        std::int32_t id;
        std::size_t offset;
    };
    // The member values of the class object at `object`: `count` values from `first` in the pool.
    struct MemberSpan {
        // Indexes, not pointers, because both the object table and the value pool still grow and
        // may move while records are read.
        std::size_t object;
        std::size_t first;
        std::size_t count;
    };

    [[noreturn]] void fail(std::string message, std::size_t at) const { in_.fail(std::move(message), at); }

    void readHeader() {
        // Tested first so that an empty input gets its own message instead of a failed read of the
        // record type.
        if (in_.atEnd()) {
            fail("empty stream", 0);
        }
        const std::uint8_t code = in_.u8("the record type");
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            fail("stream does not start with a SerializedStreamHeader (found " + describeRecordType(code) + ")", 0);
        }
        graph_.rootId = in_.i32("the header's root id");
        graph_.headerId = in_.i32("the header's header id");
        const std::size_t versionOffset = in_.offset();
        const std::int32_t major = in_.i32("the header's major version");
        const std::int32_t minor = in_.i32("the header's minor version");
        if (major != 1 || minor != 0) {
            fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), versionOffset);
        }
    }

    // The stream must end exactly at its MessageEnd record: running out of bytes before it and
    // having bytes left after it are both errors.
    void readRecordsUntilEnd() {
        for (;;) {
            if (in_.atEnd()) {
                fail("stream ends without a MessageEnd record", in_.offset());
            }
            const std::size_t start = in_.offset();
            const std::uint8_t code = in_.u8("the record type");
            if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
                if (!in_.atEnd()) {
                    fail(std::to_string(in_.remaining()) + " bytes after the MessageEnd record", in_.offset());
                }
                return;
            }
            if (code == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                readLibrary(start);
            } else if (isObjectRecord(code)) {
                // Top-level objects have depth 1; readValue adds one for each level of inline
                // nesting.
                readObject(code, start, 1);
            } else {
                refuseMisplaced(code, start, "at the top level of the stream");
            }
        }
    }

    // Chooses the message for a record that cannot be read at this point. `where` is used only for
    // records that have a place elsewhere in an object stream; remoting records get their own
    // wording, and other codes are just described.
    [[noreturn]] void refuseMisplaced(std::uint8_t code, std::size_t start, const char* where) const {
        switch (static_cast<RecordType>(code)) {
            case RecordType::SerializedStreamHeader:
            case RecordType::MemberPrimitiveTyped:
            case RecordType::MemberReference:
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
            case RecordType::MessageEnd:
                fail(describeRecordType(code) + " " + where, start);
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                fail("remoting record " + describeRecordType(code) + " in an object stream", start);
            default:
                fail(describeRecordType(code), start);
        }
    }

    void readLibrary(std::size_t start) {
        const std::int32_t id = in_.i32("the library id");
        std::string name = in_.lengthPrefixedString("the library name");
        // An id may be defined once only; a second definition fails even if it repeats the same
        // name.
        if (!graph_.libraries.emplace(id, std::move(name)).second) {
            fail("duplicate library id " + std::to_string(id), start);
        }
    }

    // Both class and array nesting pass through here, so this one check bounds the recursion. With
    // maxDepth 2, a top-level object may hold an inline object, but an object inline in that one
    // has depth 3 and is refused.
    ObjectId readObject(std::uint8_t code, std::size_t start, int depth) {
        if (depth > limits_.maxDepth) {
            fail("records nested deeper than " + std::to_string(limits_.maxDepth), start);
        }
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithMembersAndTypes:
                return readClassWithMembersAndTypes(start, depth, false);
            case RecordType::SystemClassWithMembersAndTypes:
                return readClassWithMembersAndTypes(start, depth, true);
            case RecordType::ClassWithId:
                return readClassWithId(start, depth);
            case RecordType::BinaryObjectString: {
                const ObjectId id = in_.i32("the object id");
                StringObject text{in_.lengthPrefixedString("the string value")};
                return addObject(id, start, std::move(text));
            }
            case RecordType::ArraySinglePrimitive:
                return readArraySinglePrimitive(start);
            case RecordType::ArraySingleObject:
                return readArraySingle(start, depth, BinaryType::Object);
            case RecordType::ArraySingleString:
                return readArraySingle(start, depth, BinaryType::String);
            case RecordType::BinaryArray:
                return readBinaryArray(start, depth);
            default:
                // ClassWithMembers and SystemClassWithMembers: written only with type output turned
                // off; their member values cannot be told apart without knowing the class.
                fail(describeRecordType(code) + " without member types is not supported", start);
        }
    }

    PrimitiveType readValuePrimitiveType(const char* what) {
        // The position is taken before the read, so an error points at the offending byte and not
        // behind it.
        const std::size_t at = in_.offset();
        const std::uint8_t code = in_.u8(what);
        if (!isValuePrimitive(code)) {
            fail("invalid primitive type " + std::to_string(code) + " in " + what, at);
        }
        return static_cast<PrimitiveType>(code);
    }

    // Reads the extra data that follows a type code. How much there is depends on the type, and
    // none follows the last four; consuming the wrong amount would shift everything read after it.
    MemberType readAdditionalInfo(BinaryType type) {
        MemberType member;
        member.binaryType = type;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                member.primitive = readValuePrimitiveType("the member's primitive type");
                break;
            case BinaryType::SystemClass:
                member.className = in_.lengthPrefixedString("the member's class name");
                break;
            case BinaryType::Class: {
                member.className = in_.lengthPrefixedString("the member's class name");
                const std::size_t at = in_.offset();
                member.libraryId = in_.i32("the member's library id");
                // Queued, not checked, because the library record may still come later;
                // checkReferences settles it at the end.
                libraryUses_.push_back({member.libraryId, at});
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
        return member;
    }

    BinaryType readBinaryType(const char* what) {
        const std::size_t at = in_.offset();
        const std::uint8_t code = in_.u8(what);
        // One comparison is enough because the format numbers its binary types from 0 to
        // PrimitiveArray without gaps.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            fail("invalid binary type " + std::to_string(code) + " in " + what, at);
        }
        return static_cast<BinaryType>(code);
    }

    ObjectId readClassWithMembersAndTypes(std::size_t start, int depth, bool systemClass) {
        const ObjectId id = in_.i32("the object id");
        auto owned = std::make_unique<ClassInfo>();
        // The raw pointer stays valid after the move: the ClassInfo lives on the heap, and only
        // the owning pointers shift when classInfos grows.
        ClassInfo* info = owned.get();
        graph_.classInfos.push_back(std::move(owned));
        info->name = in_.lengthPrefixedString("the class name");
        const std::size_t countOffset = in_.offset();
        const std::int32_t count = in_.i32("the member count");
        // Each member needs at least one byte for its name.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining()) {
            fail("member count " + std::to_string(count) + " of class " + info->name + " does not fit the " +
                     std::to_string(in_.remaining()) + " bytes left",
                 countOffset);
        }
        info->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            info->memberNames.push_back(in_.lengthPrefixedString("a member name"));
        }
        // The stream stores all type codes in one block and then all the extra data, so the codes
        // are collected first and completed in a second loop.
        std::vector<BinaryType> types;
        types.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            types.push_back(readBinaryType("a member type"));
        }
        info->memberTypes.reserve(types.size());
        for (BinaryType type : types) {
            info->memberTypes.push_back(readAdditionalInfo(type));
        }
        // System classes belong to the core library, and their record has no library id to read;
        // libraryId stays unset for them.
        if (!systemClass) {
            const std::size_t at = in_.offset();
            info->libraryId = in_.i32("the class's library id");
            libraryUses_.push_back({*info->libraryId, at});
        }
        // Known before the values are read: an inner record may already reuse this class.
        if (!metadata_.emplace(id, info).second) {
            fail("duplicate object id " + std::to_string(id), start);
        }
        return addClassObject(id, start, *info, depth);
    }

    // Reuses the layout of an earlier class record, named by that record's object id. The new
    // object's own id is not entered in metadata_, so a metadata id must name the record that
    // carried the layout, not another ClassWithId.
    ObjectId readClassWithId(std::size_t start, int depth) {
        const ObjectId id = in_.i32("the object id");
        const std::int32_t metadataId = in_.i32("the metadata id");
        const auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) {
            fail("ClassWithId refers to class metadata id " + std::to_string(metadataId) +
                     ", which no earlier class record defines",
                 start);
        }
        return addClassObject(id, start, *it->second, depth);
    }

    ObjectId addClassObject(ObjectId id, std::size_t start, const ClassInfo& info, int depth) {
        const std::size_t first = readMemberValues(info, depth);
        // Taken after the values are read: objects written inline among them are added first, so
        // they get lower positions than the object holding them.
        const std::size_t index = graph_.objects.size();
        // The value span is left empty for now; attachMemberValues fills it from the MemberSpan
        // noted below.
        addObject(id, start, ClassObject{&info, {}});
        memberSpans_.push_back({index, first, info.memberNames.size()});
        return id;
    }

    // Reads the values into the pool and returns where they start. They are gathered apart first,
    // since an inline record among them puts its own values into the pool meanwhile.
    std::size_t readMemberValues(const ClassInfo& info, int depth) {
        const std::size_t count = info.memberNames.size();
        // Each member value takes at least one byte.
        if (count > in_.remaining()) {
            fail("class " + info.name + " has " + std::to_string(count) + " members but only " +
                     std::to_string(in_.remaining()) + " bytes are left",
                 in_.offset());
        }
        // Each depth has its own buffer. An inline record read in the loop works at a greater
        // depth, so it cannot clear the values gathered here so far.
        std::vector<Value>& values = scratch_[static_cast<std::size_t>(depth)];
        values.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const MemberType& type = info.memberTypes[i];
            // A member declared primitive is stored as bare bytes without a record type, so
            // readValue must not be used for it.
            if (type.binaryType == BinaryType::Primitive) {
                values.push_back(Value::primitive(readPrimitive(type.primitive)));
            } else {
                // With insideArray false a null run is refused, so each slot yields exactly one
                // value and the buffer ends up with `count` entries.
                values.push_back(readValue(depth, false).value);
            }
        }
        // Taken only now, after inline records have added theirs. If a class of three members
        // holds an inline object of two, that object's values take pool positions 0 and 1 and this
        // class starts at 2.
        const std::size_t first = graph_.memberValues.size();
        graph_.memberValues.insert(graph_.memberValues.end(), values.begin(), values.end());
        return first;
    }

    // Packs any primitive into one 64-bit field. Fixed-size types keep their raw bits, which the
    // accessors interpret by type; Char keeps its code point and Decimal an index.
    Primitive readPrimitive(PrimitiveType type) {
        Primitive value;
        value.type = type;
        switch (fixedSize(type)) {
            case 1: value.bits = in_.u8("a primitive value"); return value;
            case 2: value.bits = in_.u16("a primitive value"); return value;
            case 4: value.bits = in_.u32("a primitive value"); return value;
            case 8: value.bits = in_.u64("a primitive value"); return value;
            default: break;
        }
        if (type == PrimitiveType::Decimal) {
            // A Decimal is stored as text, so bits holds the position of that text in
            // decimalTexts. It must be read off before the push_back.
            value.bits = graph_.decimalTexts.size();
            graph_.decimalTexts.push_back(in_.lengthPrefixedString("a Decimal value"));
            return value;
        }
        value.bits = readChar();
        return value;
    }

    // A Char: one UTF-8 encoded character, returned as its code point.
    std::uint32_t readChar() {
        const std::size_t at = in_.offset();
        const std::uint8_t lead = in_.u8("a Char value");
        // The lead byte determines how many bytes follow; 0 marks a byte that cannot start a
        // character.
        const std::size_t length = utf8SequenceLength(lead);
        if (length == 0) {
            fail("invalid UTF-8 in a Char value", at);
        }
        char text[4] = {static_cast<char>(lead)};
        std::size_t k = 1;
        for (auto byte : in_.take(length - 1, "a Char value")) {
            text[k++] = static_cast<char>(byte);
        }
        // The lead byte gave only the length, so the complete sequence is validated before its
        // bits are combined.
        if (!isValidUtf8(std::string_view(text, length))) {
            fail("invalid UTF-8 in a Char value", at);
        }
        std::uint32_t codePoint = lead;
        if (length > 1) {
            // Removes the length marker from the lead byte; the loop then appends six bits per
            // following byte. For C3 A9 the mask is 0x3F >> 1 = 0x1F, which leaves 3, and (3 << 6)
            // | 0x29 gives 0xE9.
            codePoint &= 0x3Fu >> (length - 1);
            for (k = 1; k < length; ++k) {
                codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[k]) & 0x3Fu);
            }
        }
        return codePoint;
    }

    // One record where a value is expected: a member slot or an element of a non-primitive array.
    ValueRead readValue(int depth, bool insideArray) {
        for (;;) {
            const std::size_t start = in_.offset();
            const std::uint8_t code = in_.u8("the record type");
            switch (static_cast<RecordType>(code)) {
                case RecordType::BinaryLibrary:
                    readLibrary(start);
                    continue;  // a library may precede the value that first names it
                case RecordType::ObjectNull:
                    return {Value::null()};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A run stands for several values, while a member slot takes exactly one.
                    if (!insideArray) {
                        fail(describeRecordType(code) + " outside an array", start);
                    }
                    const bool small = code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256);
                    const std::int32_t count = small ? in_.u8("the null count") : in_.i32("the null count");
                    // Catches zero in both forms and negative counts in the Int32 form. A run of
                    // zero would let the element loop read on without filling anything.
                    if (count < 1) {
                        fail("null run of " + std::to_string(count), start);
                    }
                    ValueRead run{Value::null(), static_cast<std::uint32_t>(count), true};
                    return run;
                }
                case RecordType::MemberReference: {
                    const ObjectId id = in_.i32("the referenced id");
                    // The target may be defined later in the stream, so the id is only noted here.
                    references_.push_back({id, start});
                    return {Value::reference(id)};
                }
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType type = readValuePrimitiveType("MemberPrimitiveTyped");
                    // The value carries its own type, as needed where the slot itself does not
                    // declare a primitive one.
                    return {Value::primitive(readPrimitive(type))};
                }
                default:
                    break;
            }
            if (isObjectRecord(code)) {
                // An inline object is entered in the object table and represented by a reference
                // to its id, so users of the graph need not tell inline objects from referenced
                // ones.
                return {Value::reference(readObject(code, start, depth + 1))};
            }
            refuseMisplaced(code, start, "where a value was expected");
        }
    }

    ObjectId readArraySinglePrimitive(std::size_t start) {
        const ObjectId id = in_.i32("the object id");
        const std::int32_t length = readLength("the array length");
        auto owned = std::make_unique<ArrayObject>();
        ArrayObject& array = *owned;
        array.record = RecordType::ArraySinglePrimitive;
        // One length and no lower bounds: this record form always means a one-dimensional,
        // zero-based array.
        array.lengths = {length};
        array.elementType.binaryType = BinaryType::Primitive;
        array.elementType.primitive = readValuePrimitiveType("the array's element type");
        readPrimitiveElements(array, static_cast<std::uint64_t>(length));
        return addObject(id, start, std::move(owned));
    }

    // Shared by the object and string forms. The element type is recorded but not compared with
    // the elements, so code using the array has to check what each element refers to, as the
    // record decoder does.
    ObjectId readArraySingle(std::size_t start, int depth, BinaryType elementType) {
        const ObjectId id = in_.i32("the object id");
        const std::int32_t length = readLength("the array length");
        auto owned = std::make_unique<ArrayObject>();
        ArrayObject& array = *owned;
        array.record = elementType == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject;
        array.lengths = {length};
        array.elementType.binaryType = elementType;
        readElements(array, static_cast<std::uint64_t>(length), depth);
        return addObject(id, start, std::move(owned));
    }

    ObjectId readBinaryArray(std::size_t start, int depth) {
        const ObjectId id = in_.i32("the object id");
        auto owned = std::make_unique<ArrayObject>();
        ArrayObject& array = *owned;
        array.record = RecordType::BinaryArray;
        // The fields have to be read in stream order: kind, rank, lengths, lower bounds if the
        // kind has them, element type, then the elements.
        const std::size_t kindOffset = in_.offset();
        const std::uint8_t kind = in_.u8("the array kind");
        if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            fail("invalid BinaryArray kind " + std::to_string(kind), kindOffset);
        }
        array.arrayType = static_cast<BinaryArrayType>(kind);
        const std::size_t rankOffset = in_.offset();
        const std::int32_t rank = in_.i32("the array rank");
        const bool single = array.arrayType == BinaryArrayType::Single || array.arrayType == BinaryArrayType::SingleOffset;
        // The two single kinds allow one dimension only; the other kinds accept any rank up to the
        // limit.
        if (rank < 1 || rank > kMaxRank || (single && rank != 1)) {
            fail("invalid array rank " + std::to_string(rank), rankOffset);
        }
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = readLength("an array length");
            array.lengths.push_back(length);
            // Cannot overflow: the running total and the next length are both below 2^31 at this
            // point, so the product fits 64 bits. Checking in each round keeps it so; 65536 by
            // 65536 gives 2^32 and is refused. A zero length makes the total 0, an empty array.
            total *= static_cast<std::uint64_t>(length);
            if (total > kMaxElements) {
                fail("array of more than " + std::to_string(kMaxElements) + " elements", rankOffset);
            }
        }
        if (hasLowerBounds(array.arrayType)) {
            for (std::int32_t i = 0; i < rank; ++i) {
                array.lowerBounds.push_back(in_.i32("an array lower bound"));
            }
        }
        array.elementType = readAdditionalInfo(readBinaryType("the array's element type"));
        // Primitive elements are bare values packed together; other elements are records of their
        // own and may nest further objects.
        if (array.hasPrimitiveElements()) {
            readPrimitiveElements(array, total);
        } else {
            readElements(array, total, depth);
        }
        return addObject(id, start, std::move(owned));
    }

    // Returns only non-negative lengths, which the callers rely on when they convert to unsigned.
    std::int32_t readLength(const char* what) {
        const std::size_t at = in_.offset();
        const std::int32_t length = in_.i32(what);
        if (length < 0) {
            fail(std::string(what) + " is negative (" + std::to_string(length) + ")", at);
        }
        return length;
    }

    void readPrimitiveElements(ArrayObject& array, std::uint64_t count) {
        const PrimitiveType type = array.elementType.primitive;
        const std::size_t size = fixedSize(type);
        // A Char or Decimal takes at least one byte.
        const std::uint64_t needed = count * (size == 0 ? 1 : size);
        // Compared before any memory is set aside, so a short stream cannot claim a huge array: 10
        // Int32 values need 40 bytes to be left. At no more than 2^31-1 elements of 8 bytes, the
        // product fits 64 bits.
        if (needed > in_.remaining()) {
            fail("array of " + std::to_string(count) + " " + primitiveTypeName(type) + " values needs " +
                     std::to_string(needed) + " bytes, " + std::to_string(in_.remaining()) + " left",
                 in_.offset());
        }
        if (size > 0) {
            // Fixed-size values are kept as raw stream bytes in one block and interpreted only
            // when an element is asked for.
            const auto bytes = in_.take(static_cast<std::size_t>(needed), "the array's values");
            array.primitiveBytes.assign(bytes.begin(), bytes.end());
            return;
        }
        if (type == PrimitiveType::Decimal) {
            array.primitiveTexts.reserve(static_cast<std::size_t>(count));
            for (std::uint64_t i = 0; i < count; ++i) {
                array.primitiveTexts.push_back(in_.lengthPrefixedString("a Decimal value"));
            }
            return;
        }
        // Chars have one to four bytes in the stream but are widened here to four bytes each,
        // lowest byte first, so element i starts at byte 4 * i. U+00E9 becomes E9 00 00 00.
        array.primitiveBytes.reserve(static_cast<std::size_t>(count) * 4);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint32_t codePoint = readChar();
            for (int k = 0; k < 4; ++k) {
                array.primitiveBytes.push_back(static_cast<std::uint8_t>(codePoint >> (8 * k)));
            }
        }
    }

    // Appends values until the array holds `count` elements, where one record may supply many. The
    // caller has ensured that `count` is at most 2^31-1.
    void readElements(ArrayObject& array, std::uint64_t count, int depth) {
        // Every element record takes at least one byte; only null runs stand for more elements
        // than bytes, and they draw on the null budget.
        array.elements.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, in_.remaining())));
        std::uint64_t filled = 0;
        while (filled < count) {
            const std::size_t start = in_.offset();
            ValueRead read = readValue(depth, true);
            // A single value, plain nulls included, has cost at least one byte of input, so it
            // needs no budget.
            if (!read.nullRun) {
                array.elements.push_back(std::move(read.value));
                ++filled;
                continue;
            }
            // With 3 elements left, a run of 4 is an error and is not cut short.
            if (read.count > count - filled) {
                fail("null run of " + std::to_string(read.count) + " passes the end of the array (" +
                         std::to_string(count - filled) + " elements left)",
                     start);
            }
            // Has to precede the insert: a five-byte ObjectNullMultiple record can ask for up to
            // 2^31-1 nulls. The test also keeps the unsigned subtraction below from wrapping.
            if (read.count > nullBudget_) {
                fail("null runs stand for more nulls than a stream of this size may hold", start);
            }
            nullBudget_ -= read.count;
            array.elements.insert(array.elements.end(), read.count, Value::null());
            filled += read.count;
        }
    }

    // Adds a finished object to the table and notes its position under its id. Duplicates among
    // the ids are otherwise left to indexObjects, which sees them all at once.
    ObjectId addObject(ObjectId id, std::size_t start,
                       std::variant<ClassObject, StringObject, std::unique_ptr<ArrayObject>> content) {
        // Class records also claim their id in metadata_; other records must not reuse it.
        if (!std::holds_alternative<ClassObject>(content) && metadata_.contains(id)) {
            // This also catches a string or array written inline with the id of the class object
            // around it, which is not in the object table yet.
            fail("duplicate object id " + std::to_string(id), start);
        }
        graph_.indexById.emplace_back(id, static_cast<std::uint32_t>(graph_.objects.size()));
        graph_.objects.push_back(Object{id, start, std::move(content)});
        return id;
    }

    // Builds the id lookup. Of two objects with one id, the one read later is the fault.
    void indexObjects() {
        // Positions are stored as 32-bit values, and the dense table stores position + 1, so the
        // largest position must leave room for that.
        if (graph_.objects.size() >= std::numeric_limits<std::uint32_t>::max()) {
            fail("too many objects", in_.offset());
        }
        auto& index = graph_.indexById;
        if (index.empty()) {
            return;
        }
        // Ids can be negative, and the distance between two Int32 extremes does not fit 32 bits,
        // so the range is computed in 64.
        std::int64_t lowest = index.front().first;
        std::int64_t highest = lowest;
        for (const auto& [id, at] : index) {
            lowest = std::min<std::int64_t>(lowest, id);
            highest = std::max<std::int64_t>(highest, id);
        }
        const std::uint64_t range = static_cast<std::uint64_t>(highest - lowest) + 1;
        // Ids lying close together get a directly indexed table; otherwise the pairs are sorted.
        // Ten objects with ids -2 to 7 have range 10, below 4 * 10 + 64 = 104, so id 3 lands in
        // slot 5. Two objects with ids 1 and 1000000 exceed their limit of 72 and stay a list.
        if (range <= 4 * static_cast<std::uint64_t>(index.size()) + 64) {
            graph_.denseBase = static_cast<ObjectId>(lowest);
            graph_.denseIndex.assign(static_cast<std::size_t>(range), 0);
            for (const auto& [id, at] : index) {
                std::uint32_t& slot = graph_.denseIndex[static_cast<std::size_t>(id - lowest)];
                // Zero means an empty slot, which is why positions are stored plus one. The pairs
                // are still in reading order here, so a taken slot means that the current object
                // is the later one.
                if (slot != 0) {
                    failDuplicate(at);
                }
                slot = at + 1;
            }
            // Only one form of the lookup is kept; the memory of the pair list is released.
            index.clear();
            index.shrink_to_fit();
            return;
        }
        // Pairs sort by id and then by position, so equal ids become neighbours with the earlier
        // object first.
        std::sort(index.begin(), index.end());
        std::optional<std::uint32_t> firstDuplicate;
        for (std::size_t k = 1; k < index.size(); ++k) {
            if (index[k].first == index[k - 1].first) {
                // Keeps the lowest position among all repeats, so the error names the same object
                // as the dense branch would. For ids 9, 5, 5, 9 in reading order the repeats are
                // at positions 2 and 3, and position 2 is reported.
                firstDuplicate = std::min(firstDuplicate.value_or(index[k].second), index[k].second);
            }
        }
        if (firstDuplicate) {
            failDuplicate(*firstDuplicate);
        }
    }

    [[noreturn]] void failDuplicate(std::uint32_t at) const {
        const Object& later = graph_.objects[at];
        fail("duplicate object id " + std::to_string(later.id), later.offset);
    }

    // The pool no longer moves: give every class object its values.
    void attachMemberValues() {
        const Value* pool = graph_.memberValues.data();
        for (const MemberSpan& span : memberSpans_) {
            // The get cannot fail, as spans are recorded only by addClassObject, for the class
            // object it has just added.
            auto& object = std::get<ClassObject>(graph_.objects[span.object].content);
            object.memberValues = std::span<const Value>(pool + span.first, span.count);
        }
    }

    // Settles everything that was postponed during reading. After it, a lookup of any reference in
    // the graph succeeds, which rejectCycles and the record decoder rely on.
    void checkReferences() const {
        for (const PendingId& reference : references_) {
            if (!graph_.indexOf(reference.id)) {
                fail("reference to object id " + std::to_string(reference.id) + ", which the stream does not define",
                     reference.offset);
            }
        }
        for (const PendingId& use : libraryUses_) {
            if (!graph_.libraries.contains(use.id)) {
                fail("unknown library id " + std::to_string(use.id), use.offset);
            }
        }
        // The root id is checked last. The error offset 1 is where that id stands, right after the
        // header's record type byte.
        if (graph_.find(graph_.rootId) == nullptr) {
            fail("the header names root object id " + std::to_string(graph_.rootId) +
                     ", which the stream does not define",
                 1);
        }
    }

    // The values through which an object can refer to others. Strings have none, and a primitive
    // array has an empty element list because its data is kept elsewhere.
    static std::span<const Value> valuesOf(const Object& object) {
        if (const auto* classObject = object.asClass()) {
            return classObject->memberValues;
        }
        if (const auto* array = object.asArray()) {
            return array->elements;
        }
        return {};
    }

    // Depth-first walk over the references without recursion, so that long chains cannot
    // exhaust the call stack.
    void rejectCycles() const {
        // OnPath marks objects on the chain now being followed, Done those whose values have all
        // been examined. Only a reference to an OnPath object closes a cycle; reaching a Done
        // object again is ordinary sharing.
        enum : std::uint8_t { Unvisited, OnPath, Done };
        std::vector<std::uint8_t> state(graph_.objects.size(), Unvisited);
        struct Frame {
            std::size_t object;
            std::size_t nextValue;
        };
        std::vector<Frame> path;
        // Starts from each object in turn, not just the root, so a cycle that the root does not
        // reach is found as well.
        for (std::size_t first = 0; first < graph_.objects.size(); ++first) {
            if (state[first] != Unvisited) {
                continue;
            }
            state[first] = OnPath;
            path.push_back({first, 0});
            while (!path.empty()) {
                Frame& frame = path.back();
                const std::span<const Value> values = valuesOf(graph_.objects[frame.object]);
                // Nothing is left to follow from this object, so it leaves the path; later
                // references to it are harmless to the walk.
                if (frame.nextValue == values.size()) {
                    state[frame.object] = Done;
                    path.pop_back();
                    continue;
                }
                // The position advances before the target is pushed, so the walk resumes at the
                // next value when it returns. The push may also move the frames, so `frame` must
                // not be used after it.
                const Value& value = values[frame.nextValue++];
                if (!value.isReference()) {
                    continue;
                }
                const std::size_t target = *graph_.indexOf(value.referenceId());
                // If 1 refers to 2 and 2 back to 1, the second step finds 1 still on the path and
                // fails. An object referring to itself is caught in the same way.
                if (state[target] == OnPath) {
                    const Object& object = graph_.objects[target];
                    fail("reference cycle through object id " + std::to_string(object.id), object.offset);
                }
                if (state[target] == Unvisited) {
                    state[target] = OnPath;
                    path.push_back({target, 0});
                }
            }
        }
    }

    ByteReader in_;
    ReadLimits limits_;
    Graph graph_;
    // Maps the id of each layout-carrying class record to its ClassInfo, which graph_.classInfos
    // owns.
    std::unordered_map<ObjectId, const ClassInfo*> metadata_;
    std::vector<std::vector<Value>> scratch_;  // per nesting depth, reused
    std::vector<MemberSpan> memberSpans_;
    std::vector<PendingId> references_;
    std::vector<PendingId> libraryUses_;
    // One allowance for the whole stream, so splitting nulls over many arrays gains nothing.
    std::uint64_t nullBudget_;
};

}  // namespace

Result<Graph> readGraph(std::span<const std::uint8_t> stream, const ReadLimits& limits) {
    GraphReader reader(stream, limits);
    try {
        return reader.read();
    } catch (const FormatError& error) {
        // The position inside the exception is used, since many errors point at the start of a
        // record and not at where reading stopped.
        return Error{error.message, error.offset};
    } catch (const std::bad_alloc&) {
        return Error{"not enough memory to read the stream", reader.offset()};
    } catch (const std::length_error&) {
        // Containers throw length_error when asked for more than they can ever hold; it is
        // reported the same way as a failed allocation.
        return Error{"not enough memory to read the stream", reader.offset()};
    }
}

}  // namespace nrbf
