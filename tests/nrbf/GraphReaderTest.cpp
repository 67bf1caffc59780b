// The general reader on streams that use the record kinds and layouts the MyLevelData files do
// not: system classes, object arrays, boxed primitives, multi-dimensional and jagged arrays,
// lower bounds, references in both directions, libraries announced late.

#include <gtest/gtest.h>

#include "nrbf/Reader.h"
#include "nrbf/RecordWriter.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

using namespace nrbf;

MemberType type(BinaryType binary, PrimitiveType primitive = PrimitiveType::Null, std::string className = {},
                std::int32_t libraryId = 0) {
    return MemberType{binary, primitive, std::move(className), libraryId};
}

Primitive primitive(PrimitiveType kind, std::uint64_t bits) { return Primitive{kind, bits}; }

const Object& object(const Graph& graph, ObjectId id) {
    const Object* found = graph.find(id);
    EXPECT_NE(found, nullptr) << "no object " << id;
    return *found;
}

ObjectId referenceId(const Value& value) {
    EXPECT_TRUE(value.isReference());
    return value.isReference() ? value.referenceId() : 0;
}

// A root of a class with members of many kinds; the library comes right before the root, the
// List<int> system class refers forward to its items, the object array holds every value kind.
std::vector<std::uint8_t> mixedStream() {
    RecordWriter out;
    out.header(1);
    // An object array first: the root need not be the first record.
    out.arraySingleObjectHeader(10, 7);
    out.memberPrimitiveTyped(primitive(PrimitiveType::Double, 0x400921FB54442D18ull));  // pi
    out.objectString(11, "hello");
    out.memberReference(11);  // backward
    out.nulls(3);
    out.memberReference(4);   // forward, to the list items

    out.library(2, "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    ClassInfo root;
    root.name = "Game.Save";
    root.memberNames = {"count", "letter", "price", "list", "grid", "jagged", "offsets", "things"};
    root.memberTypes = {type(BinaryType::Primitive, PrimitiveType::Int64), type(BinaryType::Primitive, PrimitiveType::Char),
                        type(BinaryType::Primitive, PrimitiveType::Decimal),
                        type(BinaryType::SystemClass, PrimitiveType::Null, "System.Collections.Generic.List`1[[System.Int32]]"),
                        type(BinaryType::Object), type(BinaryType::Object), type(BinaryType::Object), type(BinaryType::ObjectArray)};
    root.libraryId = 2;
    out.classWithMembersAndTypes(1, root);
    out.primitive(primitive(PrimitiveType::Int64, 0xFFFFFFFFFFFFFFFEull));
    out.primitive(primitive(PrimitiveType::Char, 0x2603));  // snowman, as its UTF-8 bytes
    out.decimal("12.50");
    // The list inline, as a system class whose items array comes later.
    ClassInfo list;
    list.name = "System.Collections.Generic.List`1[[System.Int32]]";
    list.memberNames = {"_items", "_size", "_version"};
    list.memberTypes = {type(BinaryType::PrimitiveArray, PrimitiveType::Int32), type(BinaryType::Primitive, PrimitiveType::Int32),
                        type(BinaryType::Primitive, PrimitiveType::Int32)};
    out.systemClassWithMembersAndTypes(3, list);
    out.memberReference(4);
    out.int32(2);
    out.int32(5);
    out.memberReference(5);
    out.memberReference(6);
    out.memberReference(7);
    out.memberReference(10);

    out.arraySinglePrimitive(4, std::span<const std::int32_t>(std::vector<std::int32_t>{8, 9, 0, 0}));
    // int[2,3] with raw elements.
    const std::int32_t gridLengths[] = {2, 3};
    out.binaryArrayHeader(5, BinaryArrayType::Rectangular, gridLengths, {}, type(BinaryType::Primitive, PrimitiveType::Int16));
    for (std::uint16_t v : {1, 2, 3, 4, 5, 0xFFFF}) {
        out.primitive(primitive(PrimitiveType::Int16, v));
    }
    // float[][] whose second row is shared with the first by reference, one null row, and a
    // row announced inline.
    const std::int32_t jaggedLength[] = {4};
    out.binaryArrayHeader(6, BinaryArrayType::Jagged, jaggedLength, {}, type(BinaryType::PrimitiveArray, PrimitiveType::Single));
    out.arraySinglePrimitive(8, std::span<const float>(std::vector<float>{1.5f}));
    out.memberReference(8);
    out.nulls(1);
    out.arraySinglePrimitive(9, std::span<const float>());
    // A one-dimensional string array with lower bound 5 and a run of nulls.
    const std::int32_t offsetLength[] = {3};
    const std::int32_t lowerBound[] = {5};
    out.binaryArrayHeader(7, BinaryArrayType::SingleOffset, offsetLength, lowerBound, type(BinaryType::String));
    out.nulls(2);
    out.memberReference(11);
    out.messageEnd();
    return out.take();
}

TEST(GraphReader, DecodesEveryRecordKind) {
    auto graph = readGraph(mixedStream());
    ASSERT_TRUE(graph.ok()) << graph.error().describe();
    EXPECT_EQ(graph->libraries.at(2), "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

    const ClassObject& root = *graph->root()->asClass();
    EXPECT_EQ(root.classInfo->name, "Game.Save");
    EXPECT_EQ(root.member("count")->asPrimitive().bits, 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(root.member("letter")->asPrimitive().bits, 0x2603u);
    EXPECT_EQ(graph->decimalTexts.at(root.member("price")->asPrimitive().bits), "12.50");

    const ClassObject& list = *object(*graph, referenceId(*root.member("list"))).asClass();
    EXPECT_FALSE(list.classInfo->libraryId.has_value());
    const ArrayObject& items = *object(*graph, referenceId(*list.member("_items"))).asArray();
    EXPECT_EQ(items.elementCount(), 4u);
    EXPECT_EQ(items.int32At(1), 9);
    EXPECT_EQ(list.member("_size")->asPrimitive().asInt32(), 2);

    const ArrayObject& grid = *object(*graph, 5).asArray();
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid.elementCount(), 6u);
    EXPECT_EQ(grid.primitiveAt(5).bits, 0xFFFFu);

    const ArrayObject& jagged = *object(*graph, 6).asArray();
    ASSERT_EQ(jagged.elements.size(), 4u);
    EXPECT_EQ(referenceId(jagged.elements[0]), 8);
    EXPECT_EQ(referenceId(jagged.elements[1]), 8);
    EXPECT_TRUE(jagged.elements[2].isNull());
    EXPECT_EQ(object(*graph, 8).asArray()->singleAt(0), 1.5f);
    EXPECT_EQ(object(*graph, 9).asArray()->elementCount(), 0u);

    const ArrayObject& offsets = *object(*graph, 7).asArray();
    EXPECT_EQ(offsets.lowerBounds, std::vector<std::int32_t>{5});
    ASSERT_EQ(offsets.elements.size(), 3u);
    EXPECT_EQ(object(*graph, referenceId(offsets.elements[2])).asString()->value, "hello");

    const ArrayObject& things = *object(*graph, 10).asArray();
    ASSERT_EQ(things.elements.size(), 7u);
    EXPECT_EQ(things.elements[0].asPrimitive().asDouble(), 3.141592653589793);
    EXPECT_EQ(referenceId(things.elements[1]), 11);
    EXPECT_EQ(referenceId(things.elements[2]), 11);
    for (int i = 3; i < 6; ++i) {
        EXPECT_TRUE(things.elements[static_cast<std::size_t>(i)].isNull());
    }
    EXPECT_EQ(referenceId(things.elements[6]), 4);
}

// Two objects of one class with inline value-type elements: the second object's first element
// reuses metadata first defined, at a negative id, inside the first object's array.
TEST(GraphReader, ReusesClassMetadataDefinedAnywhere) {
    RecordWriter out;
    out.header(1);
    out.library(2, "Lib");
    out.arraySingleObjectHeader(1, 2);
    ClassInfo holder;
    holder.name = "Holder";
    holder.memberNames = {"points"};
    holder.memberTypes = {type(BinaryType::Class, PrimitiveType::Null, "Point[]", 2)};
    holder.libraryId = 2;
    out.classWithMembersAndTypes(3, holder);
    out.memberReference(5);
    out.classWithId(4, 3);
    out.memberReference(6);
    const std::int32_t one[] = {1};
    const MemberType point = type(BinaryType::Class, PrimitiveType::Null, "Point", 2);
    out.binaryArrayHeader(5, BinaryArrayType::Single, one, {}, point);
    ClassInfo pointClass;
    pointClass.name = "Point";
    pointClass.memberNames = {"x"};
    pointClass.memberTypes = {type(BinaryType::Primitive, PrimitiveType::Int32)};
    pointClass.libraryId = 2;
    out.classWithMembersAndTypes(-7, pointClass);
    out.int32(10);
    out.binaryArrayHeader(6, BinaryArrayType::Single, one, {}, point);
    out.classWithId(-8, -7);
    out.int32(20);
    out.messageEnd();

    auto graph = readGraph(out.bytes());
    ASSERT_TRUE(graph.ok()) << graph.error().describe();
    const ClassObject& second = *object(*graph, 4).asClass();
    EXPECT_EQ(second.classInfo->name, "Holder");
    const ArrayObject& points = *object(*graph, referenceId(*second.member("points"))).asArray();
    const ClassObject& element = *object(*graph, referenceId(points.elements[0])).asClass();
    EXPECT_EQ(element.classInfo->name, "Point");
    EXPECT_EQ(element.member("x")->asPrimitive().asInt32(), 20);
}

TEST(GraphReader, TreatsAnyNonZeroBooleanAsTrue) {
    RecordWriter out;
    out.header(1);
    out.arraySinglePrimitive(1, std::vector<bool>{false, true});
    out.messageEnd();
    auto bytes = out.take();
    bytes[bytes.size() - 2] = 0x7F;  // the second boolean
    auto graph = readGraph(bytes);
    ASSERT_TRUE(graph.ok());
    EXPECT_FALSE(graph->root()->asArray()->booleanAt(0));
    EXPECT_TRUE(graph->root()->asArray()->booleanAt(1));
}

}  // namespace
}  // namespace nrbf_test
