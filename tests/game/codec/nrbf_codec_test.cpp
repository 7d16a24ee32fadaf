// Round trips, the writer's stream shape, and mapping members by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfEncode.h"
#include "tests/game/codec/StreamBuilder.h"
#include "tests/game/codec/TestRecords.h"

namespace gx {
namespace {

using nrbf::PrimitiveType;
using test::Leaf;
using test::Tree;

template <class T>
std::string DecodeError(const std::vector<uint8_t>& bytes) {
  T out;
  std::string error;
  EXPECT_FALSE(nrbf::Decode(bytes, out, error));
  return error;
}

TEST(NrbfCodec, RoundTripKeepsEveryValue) {
  Tree in = test::SampleTree();
  in.weight = -0.0f;
  in.name = "\xe6\xbb\x91 slime";
  std::vector<uint8_t> bytes = nrbf::Encode(in);
  Tree out;
  std::string error;
  ASSERT_TRUE(nrbf::Decode(bytes, out, error)) << error;
  EXPECT_EQ(out, in);
  EXPECT_TRUE(std::signbit(out.weight));
}

// A decoder keeps what it learnt of earlier streams: a class described again elsewhere, or with
// the same names but another member type, must still decode as a fresh decoder would.
TEST(NrbfCodec, DecoderReusedAcrossStreamsDecodesEachAsNew) {
  Tree moved = test::SampleTree();
  moved.name = "a far longer name, so that every later description moves";
  auto point = [](PrimitiveType xType) {
    test::StreamBuilder s;
    s.Start().Library(2).Class(1, "Point", {{"x", xType}, {"y", PrimitiveType::Single}}, 2);
    if (xType == PrimitiveType::Single)
      s.Float(1.5f);
    else
      s.Int(3);
    s.Float(2.5f).Finish();
    return s.bytes();
  };
  const std::vector<uint8_t> points[] = {point(PrimitiveType::Single), point(PrimitiveType::Int32)};

  nrbf::Decoder reused;
  auto same = [&](const auto& bytes, auto record) {
    auto fresh = record, again = record;
    std::string freshError, againError;
    nrbf::Decoder once;
    bool freshOk = once.Decode(bytes, fresh, freshError);
    EXPECT_EQ(reused.Decode(bytes, again, againError), freshOk);
    EXPECT_EQ(againError, freshError);
    if (freshOk) { EXPECT_EQ(again, fresh); }
    return freshOk;
  };
  EXPECT_TRUE(same(nrbf::Encode(test::SampleTree()), Tree{}));
  EXPECT_TRUE(same(nrbf::Encode(moved), Tree{}));
  EXPECT_TRUE(same(points[0], test::Point{}));
  EXPECT_FALSE(same(points[1], test::Point{}));  // x is no longer a Single
}

TEST(NrbfCodec, WriterSharesStringsVersionsAndClassDescriptions) {
  Tree in = test::SampleTree();  // "oak" twice, one version triple in three places, three Leafs
  std::vector<uint8_t> bytes = nrbf::Encode(in);
  nrbf::Graph g;
  ASSERT_TRUE(nrbf::ReadGraph(bytes, g).ok);
  int oak = 0, versions = 0, leafRecords = 0;
  for (const nrbf::Object& o : g.objects) {
    if (o.kind == nrbf::ObjectKind::String && g.TextOf({o.first, o.count}) == "oak") ++oak;
    if (o.kind == nrbf::ObjectKind::PrimitiveArray) ++versions;
    if (o.kind == nrbf::ObjectKind::Class && g.TextOf(g.classes[o.classIndex].name) == "Leaf") ++leafRecords;
  }
  EXPECT_EQ(oak, 1);
  EXPECT_EQ(versions, 1);
  EXPECT_EQ(leafRecords, 3);
  EXPECT_EQ(g.classes.size(), 4u);  // Tree, Point, Mood, Leaf: each described once
  EXPECT_EQ(g.libraries.size(), 1u);
  EXPECT_EQ(g.root, 0u);  // the root's record comes first
}

TEST(NrbfCodec, MapsMembersByNameWhateverTheLibrary) {
  // Members in another order, one unknown to us, one missing; a library we have never heard of.
  test::StreamBuilder s;
  s.Start().Library(2, "Some.Other.Library, Version=3.0.0.0");
  s.Class(1, "Leaf", {{"extra", PrimitiveType::Int32}, {"label", PrimitiveType::None}}, 2);
  s.Int(5).String(3, "hi").Finish();
  Leaf out;
  std::string error;
  ASSERT_TRUE(nrbf::Decode(s.bytes(), out, error)) << error;
  EXPECT_EQ(out.label, "hi");
  EXPECT_FALSE(out.version);
}

TEST(NrbfCodec, ReadsEnumStoredAsPlainNumber) {
  test::StreamBuilder s;
  s.Start().Library(2).Class(1, "Tree", {{"mood", PrimitiveType::Int32}}, 2).Int(7).Finish();
  Tree out;
  std::string error;
  ASSERT_TRUE(nrbf::Decode(s.bytes(), out, error)) << error;
  EXPECT_EQ(out.mood, test::Mood::Happy);
}

TEST(NrbfCodec, RejectsWrongTypesAndClasses) {
  {
    test::StreamBuilder s;
    s.Start().Library(2).Class(1, "Leaf", {{"label", PrimitiveType::Int32}}, 2).Int(1).Finish();
    EXPECT_EQ(DecodeError<Leaf>(s.bytes()), "member 'label' is not a string");
  }
  {
    test::StreamBuilder s;
    s.Start().Library(2).Class(1, "Shrub", {}, 2).Finish();
    EXPECT_EQ(DecodeError<Leaf>(s.bytes()), "expected an object of class 'Leaf', found 'Shrub'");
  }
  {
    // A tree whose first leaf is the tree itself.
    nrbf::Writer w;
    w.Header(1);
    w.ClassRecord(nrbf::TypeInfoOf<Tree>(), 1);
    w.StringValue("t");
    w.I32(0);
    w.Bool(false);
    w.F32(0);
    w.Null();
    w.ClassRecord(nrbf::TypeInfoOf<test::Point>(), 3);
    w.F32(0);
    w.F32(0);
    w.ClassRecord(nrbf::EnumTypeInfo<test::Mood>(), 4);
    w.I32(0);
    w.Reference(1);
    w.Null();
    w.Null();
    w.End();
    EXPECT_EQ(DecodeError<Tree>(w.bytes()), "expected an object of class 'Leaf', found 'Tree'");
  }
}

}  // namespace
}  // namespace gx
