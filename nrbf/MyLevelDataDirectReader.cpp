/*
 * Decodes a MyLevelData record in one forward pass, comparing the fixed parts of the stream with
 * constants and copying the rest into the record. The root must come first: it lists the id of
 * each non-null array in pending_, and every later array record is matched to its member through
 * that list. Ids of defined objects gather in ids_ and are checked for duplicates at the end. Any
 * mismatch throws, and the entry function turns that into an empty result, so a half-filled record
 * never gets out.
 */
#include "nrbf/MyLevelDataDirectReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "nrbf/ByteReader.h"
#include "nrbf/Enums.h"

namespace nrbf {
namespace {

// The stream is not laid out as this reader expects: the general reader takes over.
struct NotDirect {};

// The root's member types, and the additional infos that follow them, as the formatter writes them.
constexpr std::uint8_t kRootTypes[kMyLevelDataMemberCount] = {7, 7, 7, 7, 7, 6, 7, 7, 7, 7, 7, 4, 0};
// Only some member types carry additional info. Member 5 is a string array (6) and has none, hence
// the gap between the two tables; member 11 is followed by a class name and library id, and member
// 12 by a primitive type.
constexpr std::uint8_t kArrayElementTypes[] = {11, 11, 11, 11, 8};  // members 0..4
constexpr std::uint8_t kLaterElementTypes[] = {1, 1, 8, 1, 8};      // members 6..10

class DirectReader {
public:
    // Both budgets grow with the stream, so a short stream cannot expand without bound: 1000 bytes
    // allow 4 * 1000 + 65536 = 69536 bytes of string copies, and 500 nulls from runs plus the
    // allowance.
    DirectReader(std::span<const std::uint8_t> stream, const ReadLimits& limits)
        : in_(stream),
          size_(stream.size()),
          nullBudget_(stream.size() / 2 + limits.nullRunAllowance),
          stringBudget_(4 * stream.size() + 65536),
          depthAllowsStructs_(limits.maxDepth >= 2) {}

    // Good for one call per object, since it consumes the cursor and moves the record out. Arrays
    // may come in any order because they are matched by id.
    MyLevelData read() {
        readHeaderAndLibrary();
        readRoot();
        for (;;) {
            const std::uint8_t code = in_.u8("the record type");
            if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            readArray(code);
        }
        // Bytes after the end record also send the stream to the general reader.
        expect(in_.atEnd());
        for (const Pending& array : pending_) expect(array.id == 0);  // every referenced array came
        checkIdsAreUnique();
        return std::move(record_);
    }

private:
    // An array the root refers to and that has not come yet (id 0 once it has).
    struct Pending {
        ObjectId id = 0;
        MyLevelDataMember member{};
    };

    static void expect(bool condition) {
        if (!condition) throw NotDirect{};
    }
    void expectByte(std::uint8_t value) { expect(in_.u8("a byte") == value); }
    void expectText(std::string_view text) { expect(in_.lengthPrefixedView("a name") == text); }
    void expectInt(std::int32_t value) { expect(in_.i32("a number") == value); }
    // For ids that define an object. Ids that merely refer to one are read with i32 directly, or
    // checkIdsAreUnique would take them for duplicates.
    ObjectId newId() {
        const ObjectId id = in_.i32("an object id");
        ids_.push_back(id);
        return id;
    }

    void readHeaderAndLibrary() {
        expectByte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        rootId_ = in_.i32("the root id");
        // The header id may have any value; the two numbers after it are the format's major and
        // minor version.
        in_.i32("the header id");
        expectInt(1);
        expectInt(0);
        expectByte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        libraryId_ = in_.i32("the library id");
        // The name is not compared with anything, but reading it still checks its length and
        // UTF-8.
        in_.lengthPrefixedView("the library name");
    }

    void readRoot() {
        expectByte(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
        expect(newId() == rootId_);
        expectText("MyLevelData");
        expectInt(static_cast<std::int32_t>(kMyLevelDataMemberCount));
        for (const char* name : kMyLevelDataMemberNames) expectText(name);
        for (std::uint8_t type : kRootTypes) expectByte(type);
        for (std::uint8_t type : kArrayElementTypes) expectByte(type);
        for (std::uint8_t type : kLaterElementTypes) expectByte(type);
        // The infos continue in member order: the struct array's class name and library, then
        // CameraX's primitive type. The last number is the library of the root class itself.
        expectText("serializationInfo[]");
        expectInt(libraryId_);
        expectByte(static_cast<std::uint8_t>(PrimitiveType::Single));
        expectInt(libraryId_);
        // The twelve array members: a reference to an array that follows, or null.
        for (std::size_t i = 0; i < kMyLevelDataArrayCount; ++i) {
            const auto member = static_cast<MyLevelDataMember>(i);
            const std::uint8_t code = in_.u8("a member value");
            if (code == static_cast<std::uint8_t>(RecordType::ObjectNull)) {
                record_.setNull(member, true);
                continue;
            }
            expect(code == static_cast<std::uint8_t>(RecordType::MemberReference));
            const ObjectId id = in_.i32("a referenced id");
            // Zero marks an array that has already come, so a reference to 0 would pass the final
            // check in read without its array.
            expect(id != 0);
            for (const Pending& other : pending_) expect(other.id != id);  // two members, one array
            pending_.push_back({id, member});
        }
        // Copying the bits keeps a NaN's payload and the sign of -0.0, which sameBits tells apart.
        std::uint32_t cameraX = in_.u32("CameraX");
        std::memcpy(&record_.CameraX, &cameraX, sizeof cameraX);
    }

    // The member whose array has the id just read.
    MyLevelDataMember claim(ObjectId id) {
        for (Pending& array : pending_)
            if (array.id == id) {
                array.id = 0;
                return array.member;
            }
        throw NotDirect{};
    }

    std::int32_t length() {
        const std::int32_t n = in_.i32("an array length");
        // Callers cast the result to size_t, where a negative length would turn into a huge count.
        expect(n >= 0);
        return n;
    }

    void readArray(std::uint8_t code) {
        // All three accepted array records have their object id right after the record type, so it
        // is read before the switch.
        const MyLevelDataMember member = claim(newId());
        switch (static_cast<RecordType>(code)) {
            case RecordType::ArraySinglePrimitive:
                return readPrimitives(member);
            case RecordType::ArraySingleString:
                return readStrings(member);
            case RecordType::BinaryArray:
                return readStructure(member);
            default:
                throw NotDirect{};
        }
    }

    void readPrimitives(MyLevelDataMember member) {
        const std::int32_t n = length();
        const auto type = static_cast<PrimitiveType>(in_.u8("the element type"));
        const auto count = static_cast<std::size_t>(n);
        bool matched = false;
        // Instantiates the lambda for every array type but acts only on the wanted member. For the
        // string and struct arrays neither branch is compiled in, so matched stays false and the
        // stream is refused.
        forEachArray(record_, [&](MyLevelDataMember m, auto& values) {
            using Element = typename std::decay_t<decltype(values)>::value_type;
            if (m != member) return;
            if constexpr (std::is_same_v<Element, float> || std::is_same_v<Element, std::int32_t>) {
                expect(type == (std::is_same_v<Element, float> ? PrimitiveType::Single : PrimitiveType::Int32));
                // Dividing keeps count * 4 from wrapping where size_t has 32 bits (0x40000000 * 4
                // would be 0), and refuses a false count before resize allocates for it.
                expect(count <= in_.remaining() / 4);
                const auto bytes = in_.take(count * 4, "the array's values");
                values.resize(count);
                static_assert(std::endian::native == std::endian::little);
                // An empty vector's data() may be null, which memcpy must not be given even for
                // zero bytes.
                if (count > 0) std::memcpy(values.data(), bytes.data(), count * 4);
                matched = true;
            } else if constexpr (std::is_same_v<Element, bool>) {
                expect(type == PrimitiveType::Boolean);
                const auto bytes = in_.take(count, "the array's values");
                values.resize(count);
                // vector<bool> has no bool array to copy into, so entries are set one by one; any
                // nonzero byte counts as true.
                for (std::size_t i = 0; i < count; ++i) values[i] = bytes[i] != 0;
                matched = true;
            }
        });
        expect(matched);
    }

    void readStrings(MyLevelDataMember member) {
        expect(member == MyLevelDataMember::arrayOfSortingLayerName);
        const auto count = static_cast<std::size_t>(length());
        auto& values = record_.arrayOfSortingLayerName;
        // The count is only a claim until the entries are read, so the bytes left cap the
        // reservation. Null runs can yield more entries than bytes; the vector then grows as
        // usual.
        values.reserve(std::min(count, in_.remaining()));
        // Counts entries, not records, because one null run adds several.
        while (values.size() < count) {
            const std::uint8_t code = in_.u8("a string entry");
            switch (static_cast<RecordType>(code)) {
                case RecordType::BinaryObjectString: {
                    const ObjectId id = newId();
                    const std::string_view text = in_.lengthPrefixedView("a string");
                    // Ids the formatter hands out count up from 1, so a small table finds them.
                    expect(id > 0 && static_cast<std::size_t>(id) <= size_);
                    const auto slot = static_cast<std::size_t>(id);
                    // The bound above limits the table to size_ + 1 slots. Skipped ids are filled
                    // with kNoString: id 14 in an empty table makes 15 slots, of which only the
                    // last gets an index.
                    if (stringById_.size() <= slot) stringById_.resize(slot + 1, kNoString);
                    stringById_[slot] = static_cast<std::uint32_t>(strings_.size());
                    // Keeps a view into the stream, so later references find the text without
                    // another copy being held here.
                    strings_.push_back(text);
                    addString(text);
                    break;
                }
                case RecordType::MemberReference: {
                    const ObjectId id = in_.i32("a referenced id");
                    // Only a string that came before: anything else is the general reader's to judge.
                    expect(id > 0 && static_cast<std::size_t>(id) < stringById_.size() &&
                           stringById_[static_cast<std::size_t>(id)] != kNoString);
                    addString(strings_[stringById_[static_cast<std::size_t>(id)]]);
                    break;
                }
                case RecordType::ObjectNull:
                    values.emplace_back();
                    break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    const bool small = code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256);
                    const std::int64_t run = small ? in_.u8("the null count") : in_.i32("the null count");
                    // The loop condition keeps count - values.size() above zero, so it cannot
                    // wrap: with 7 of 10 entries read, a run of 3 fits and 4 is refused. The
                    // budget is shared by all runs, since a few bytes can claim billions of nulls.
                    expect(run >= 1 && static_cast<std::uint64_t>(run) <= count - values.size() &&
                           static_cast<std::uint64_t>(run) <= nullBudget_);
                    nullBudget_ -= static_cast<std::uint64_t>(run);
                    values.resize(values.size() + static_cast<std::size_t>(run));
                    break;
                }
                default:
                    throw NotDirect{};
            }
        }
    }

    // Each entry is a copy of its text: as many copies as the general reader allows.
    void addString(std::string_view text) {
        // A five-byte reference can repeat a long text, so every copy is charged, not just the
        // first. Checking first keeps the unsigned subtraction from wrapping.
        expect(text.size() <= stringBudget_);
        stringBudget_ -= text.size();
        record_.arrayOfSortingLayerName.emplace_back(std::in_place, text);
    }

    void readStructure(MyLevelDataMember member) {
        expect(member == MyLevelDataMember::arrayOfStructure && depthAllowsStructs_);
        expectByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        expectInt(1);  // rank
        const auto count = static_cast<std::size_t>(length());
        expectByte(static_cast<std::uint8_t>(BinaryType::Class));
        expectText("serializationInfo");
        expectInt(libraryId_);
        auto& values = record_.arrayOfStructure;
        // Each later element takes 17 bytes (record type, id, metadata id and two numbers), so
        // this cap is never below what the remaining bytes can hold.
        values.reserve(std::min(count, in_.remaining() / 13));
        ObjectId metadataId = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t code = in_.u8("an element record");
            if (i == 0) {
                // The first element carries the class's description; the others reuse it.
                expect(code == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
                metadataId = newId();
                expectText("serializationInfo");
                expectInt(2);
                expectText("childIndex");
                expectText("parentIndex");
                // Two Primitive member types, then Int32 as the primitive type of each.
                for (std::uint8_t type : {0, 0, 8, 8}) expectByte(type);
                expectInt(libraryId_);
            } else {
                expect(code == static_cast<std::uint8_t>(RecordType::ClassWithId));
                // The value matters only to the uniqueness check; the record does not keep it.
                newId();
                // Later elements must name the first element's object id as the source of their
                // class description.
                expectInt(metadataId);
            }
            const std::int32_t child = in_.i32("childIndex");
            values.push_back(serializationInfo{child, in_.i32("parentIndex")});
        }
    }

    // Two records with one id are a fault the general reader reports.
    void checkIdsAreUnique() {
        if (ids_.empty()) return;
        const auto [lowest, highest] = std::minmax_element(ids_.begin(), ids_.end());
        // Widened to 64 bits because the difference of two 32-bit ids can overflow. Ids from -3 to
        // 12 give a range of 16.
        const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(*highest) - *lowest) + 1;
        // A dense range is checked with one bit per possible id, in linear time; 100 ids allow a
        // range of up to 464. Widely scattered ids would need too large a table and are sorted
        // instead.
        if (range <= 4 * static_cast<std::uint64_t>(ids_.size()) + 64) {
            std::vector<bool> seen(static_cast<std::size_t>(range));
            for (ObjectId id : ids_) {
                // Shifts the lowest id to slot 0, so negative ids work too: with lowest -3, id 5
                // uses slot 8.
                const auto k = static_cast<std::size_t>(static_cast<std::int64_t>(id) - *lowest);
                expect(!seen[k]);
                seen[k] = true;
            }
            return;
        }
        // Sorting puts equal ids side by side. Losing the original order is harmless, as this
        // check is the last use of ids_.
        std::sort(ids_.begin(), ids_.end());
        expect(std::adjacent_find(ids_.begin(), ids_.end()) == ids_.end());
    }

    static constexpr std::uint32_t kNoString = ~std::uint32_t{0};

    ByteReader in_;
    std::size_t size_;
    std::uint64_t nullBudget_;
    std::size_t stringBudget_;
    bool depthAllowsStructs_;
    ObjectId rootId_ = 0;
    std::int32_t libraryId_ = 0;
    MyLevelData record_;
    std::vector<Pending> pending_;
    std::vector<ObjectId> ids_;
    // Texts of the string records in stream order; stringById_ maps an object id to an index here.
    // The views are valid only as long as the stream's bytes.
    std::vector<std::string_view> strings_;
    std::vector<std::uint32_t> stringById_;
};

}  // namespace

// Running out of memory or exceeding a container's maximum size also gives an empty result; other
// exceptions pass through to the caller.
std::optional<MyLevelData> readMyLevelDataDirectly(std::span<const std::uint8_t> stream, const ReadLimits& limits) {
    try {
        return DirectReader(stream, limits).read();
    } catch (const NotDirect&) {
    } catch (const FormatError&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return std::nullopt;
}

}  // namespace nrbf
