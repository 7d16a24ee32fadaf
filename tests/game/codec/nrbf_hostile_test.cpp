// Damaged and hostile streams: each must end in a clear error, never a crash, hang or huge allocation.
#include <gtest/gtest.h>

#include <functional>

#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfReader.h"
#include "tests/game/codec/StreamBuilder.h"
#include "tests/game/codec/TestRecords.h"

namespace gx {
namespace {

using nrbf::PrimitiveType;
using nrbf::RecordType;
using test::StreamBuilder;

// One damaged stream: build fills an empty builder, and name only labels a failed expectation.
struct HostileCase {
  const char* name;
  std::function<void(StreamBuilder&)> build;
  const char* error;  // expected start of the message
};

// Writes the type byte alone; the caller must follow it with that record's fields.
void Rec(StreamBuilder& s, RecordType t) { s.U8(uint8_t(t)); }

// A Leaf-like class with one member of any record, used to place a value record.
void OneObjectMember(StreamBuilder& s, int32_t id) {
  // The member's value is left out, so whatever record the caller writes next becomes the item.
  // The class names library 2, which must already be in the stream.
  Rec(s, RecordType::ClassWithMembersAndTypes);
  s.I32(id);
  s.LengthPrefixed("Box");
  s.I32(1);
  s.LengthPrefixed("item");
  s.U8(uint8_t(nrbf::BinaryType::Object));
  s.I32(2);
}

// String lengths take seven bits per byte, lowest first. Four 0xff bytes give 28 one bits, and a
// fifth byte of 0x07 adds three more, making 2147483647. With 0x7f as the fifth byte the value no
// longer fits 31 bits, so the prefix itself is bad.
const HostileCase kCases[] = {
    {"empty", [](StreamBuilder&) {}, "unexpected end of stream"},
    {"no header", [](StreamBuilder& s) { s.Library(2).Finish(); }, "stream does not start with a header record"},
    {"header only", [](StreamBuilder& s) { s.Start(); }, "unexpected end of stream"},
    {"stream version 2.0",
     [](StreamBuilder& s) {
       Rec(s, RecordType::SerializedStreamHeader);
       s.Int(1).Int(-1).Int(2).Int(0);
     },
     "unsupported stream version 2.0"},
    {"string runs past the end", [](StreamBuilder& s) { s.Start().Byte(6).Int(1).Byte(40).Byte('a'); },
     "unexpected end of stream"},
    {"huge string length",
     [](StreamBuilder& s) { s.Start().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07); },
     "string of 2147483647 bytes is too long"},
    {"overlong length prefix",
     [](StreamBuilder& s) { s.Start().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x7f); },
     "bad string length"},
    {"invalid UTF-8", [](StreamBuilder& s) { s.Start().Byte(6).Int(1).Byte(2).Byte(0xc3).Byte(0x28); },
     "string is not valid UTF-8"},
    {"huge member count",
     [](StreamBuilder& s) {
       s.Start().Library(2);
       Rec(s, RecordType::ClassWithMembersAndTypes);
       s.Int(1);
       s.LengthPrefixed("Leaf");
       s.Int(1'000'000'000);
     },
     "bad member count"},
    {"member count beyond the stream",
     [](StreamBuilder& s) {
       s.Start().Library(2);
       Rec(s, RecordType::ClassWithMembersAndTypes);
       s.Int(1);
       s.LengthPrefixed("Leaf");
       // Low enough to pass as a count, unlike the billion above, but only the end record follows,
       // far too little for 4000 names.
       s.Int(4000);
       s.Finish();
     },
     "member count larger than the stream"},
    {"primitive array beyond the stream",
     [](StreamBuilder& s) {
       s.Start();
       Rec(s, RecordType::ArraySinglePrimitive);
       // Claims 80,000,000 bytes of elements and supplies none.
       s.Int(1).Int(10'000'000).Byte(uint8_t(PrimitiveType::Int64));
     },
     "unexpected end of stream"},
    {"array of nulls larger than memory allows",
     [](StreamBuilder& s) {
       s.Start();
       Rec(s, RecordType::ArraySingleObject);
       // The array length and the run of nulls agree, so the structure is valid; only the memory
       // allowance can refuse a few bytes that ask for 16 million entries.
       s.Int(1).Int(16'000'000);
       Rec(s, RecordType::ObjectNullMultiple);
       s.Int(16'000'000);
       s.Finish();
     },
     "stream needs more memory than its size allows"},
    {"run of nulls past the array's end",
     [](StreamBuilder& s) {
       s.Start();
       Rec(s, RecordType::ArraySingleString);
       s.Int(1).Int(2);
       Rec(s, RecordType::ObjectNullMultiple256);
       s.Byte(3);
       s.Finish();
     },
     "run of nulls beyond the end of the array"},
    {"run of nulls as a member",
     [](StreamBuilder& s) {
       s.Start().Library(2);
       OneObjectMember(s, 1);
       Rec(s, RecordType::ObjectNullMultiple256);
       // Even a run of a single null is refused where one member's value belongs.
       s.Byte(1);
       s.Finish();
     },
     "run of nulls outside an array"},
    {"reference never defined",
     [](StreamBuilder& s) {
       // References may point forward, so an undefined id can only be reported once the whole
       // stream has been read.
       s.Start().Library(2).Class(1, "Leaf", {{"label", PrimitiveType::None}}, 2).Ref(99).Finish();
     },
     "reference to object id 99, which the stream never defines"},
    {"class by id before its description",
     [](StreamBuilder& s) {
       s.Start();
       Rec(s, RecordType::ClassWithId);
       s.Int(1).Int(5);
     },
     "class record refers to metadata id 5, which is not defined before it"},
    {"library not defined", [](StreamBuilder& s) { s.Start().Class(1, "Leaf", {}, 7).Finish(); },
     "class refers to library id 7, which is not defined before it"},
    {"object id used twice", [](StreamBuilder& s) { s.Start().String(1, "a").String(1, "b").Finish(); },
     "object id 1 defined twice"},
    {"object id 0", [](StreamBuilder& s) { s.Start().String(0, "a").Finish(); }, "object id 0"},
    {"root not defined", [](StreamBuilder& s) { s.Start(5).String(1, "a").Finish(); },
     "root object id 5 is not defined"},
    {"unknown record type", [](StreamBuilder& s) { s.Start().Byte(21).Finish(); }, "unexpected record type 21"},
    {"two-dimensional array",
     [](StreamBuilder& s) {
       s.Start();
       Rec(s, RecordType::BinaryArray);
       // Rank 2, followed by one length for each dimension.
       s.Int(1).Byte(2).Int(2).Int(2).Int(2).Byte(uint8_t(nrbf::BinaryType::String));
     },
     "arrays of rank 2 are not supported"},
    {"deep nesting",
     [](StreamBuilder& s) {
       s.Start().Library(2);
       // Each box is the item of the one before it, giving 200 levels. Object 2 shares its number
       // with library 2, so the two kinds of id must not clash if the depth limit is to be
       // reached.
       for (int i = 1; i <= 200; ++i) OneObjectMember(s, i);
       s.Finish();
     },
     "objects nested too deeply"},
    {"bad primitive type",
     [](StreamBuilder& s) {
       // Stops before any value for x: the type byte alone must cause the error.
       s.Start().Library(2).Class(1, "Leaf", {{"x", PrimitiveType(4)}}, 2);
     },
     "bad primitive type 4"},
};

TEST(NrbfHostile, EveryDamageEndsInAClearError) {
  for (const HostileCase& c : kCases) {
    StreamBuilder s;
    c.build(s);
    nrbf::Graph g;
    nrbf::ReadResult r = nrbf::ReadGraph(s.bytes(), g);
    EXPECT_FALSE(r.ok) << c.name;
    // rfind from position 0 matches only at the start, so it is a prefix test.
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.name << ": " << r.error;
  }
}

// A graph read again keeps its tables: a small stream must not get the room a big one left behind.
TEST(NrbfHostile, ReusedGraphChargesAsIfEmpty) {
  // The big stream spends 18 bytes on each string, about 3 MB in all, which earns it room for this
  // many entries. The small one asks for as many in about 30 bytes.
  const int32_t n = 170'000;
  StreamBuilder big;
  big.Start();
  Rec(big, RecordType::ArraySingleObject);
  big.Int(1).Int(n);
  // Ids start at 2 because the array itself is object 1.
  for (int32_t i = 0; i < n; ++i) big.String(i + 2, "a slime name");
  big.Finish();
  StreamBuilder small;
  small.Start();
  Rec(small, RecordType::ArraySingleObject);
  small.Int(1).Int(n);
  Rec(small, RecordType::ObjectNullMultiple);
  small.Int(n);
  small.Finish();

  nrbf::Graph g;
  nrbf::ReadResult first = nrbf::ReadGraph(big.bytes(), g);
  ASSERT_TRUE(first.ok) << first.error;
  // Without the kept capacity the second read would not exercise reuse at all, and the test would
  // prove nothing.
  ASSERT_GE(g.values.capacity(), size_t(n));
  nrbf::ReadResult r = nrbf::ReadGraph(small.bytes(), g);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error.rfind("stream needs more memory than its size allows", 0), 0u) << r.error;
  EXPECT_TRUE(g.values.empty());
}

TEST(NrbfHostile, VersionArrayMustHoldThreeBytes) {
  StreamBuilder s;
  s.Start().Library(2);
  Rec(s, RecordType::ClassWithMembersAndTypes);
  s.Int(1);
  s.LengthPrefixed("Leaf");
  s.Int(1);
  s.LengthPrefixed("version");
  // The 2 here is the library id that closes the class record, not the array's length; that comes
  // with object 3 below.
  s.Byte(uint8_t(nrbf::BinaryType::PrimitiveArray)).Byte(uint8_t(PrimitiveType::Byte)).Int(2);
  s.Ref(3);
  Rec(s, RecordType::ArraySinglePrimitive);
  s.Int(3).Int(2).Byte(uint8_t(PrimitiveType::Byte)).Byte(1).Byte(4);
  s.Finish();
  test::Leaf leaf;
  std::string error;
  EXPECT_FALSE(nrbf::Decode(s.bytes(), leaf, error));
  EXPECT_EQ(error, "member 'version' is not an array of three bytes");
}

// The densest streams we can make: for each, decoding 1 MB either fails on the memory allowance or
// stays within a few megabytes.
TEST(NrbfHostile, OneMegabyteStaysWithinAFewMegabytes) {
  const size_t target = size_t{1} << 20;
  std::vector<std::function<void(StreamBuilder&)>> dense = {
      [&](StreamBuilder& s) {  // many tiny strings in one array
        Rec(s, RecordType::ArraySingleObject);
        // An empty string record takes six bytes: type, four-byte id and zero length. So target /
        // 6 = 174,762 of them fill the megabyte.
        s.Int(1).Int(int32_t(target / 6));
        for (int32_t i = 0; i < int32_t(target / 6); ++i) s.String(i + 2, "");
      },
      [&](StreamBuilder& s) {  // one wide class of booleans, repeated by id
        s.Library(2);
        Rec(s, RecordType::ArraySingleObject);
        s.Int(1).Int(1000);
        Rec(s, RecordType::ClassWithMembersAndTypes);
        s.Int(2);
        s.LengthPrefixed("Wide");
        s.Int(1000);
        // Empty names cost one byte each, which keeps the description near 3 KB and leaves the
        // rest to objects.
        for (int i = 0; i < 1000; ++i) s.LengthPrefixed("");
        for (int i = 0; i < 1000; ++i) s.Byte(0);
        for (int i = 0; i < 1000; ++i) s.Byte(uint8_t(PrimitiveType::Boolean));
        s.Int(2);
        for (int i = 0; i < 1000; ++i) s.Byte(1);
        for (int o = 1; o < 1000; ++o) {
          Rec(s, RecordType::ClassWithId);
          // A new object id, then the id of the object whose description it reuses. Each repeat
          // takes 9 + 1000 bytes, so the 1000 objects come to about 1 MB.
          s.Int(o + 2).Int(2);
          for (int i = 0; i < 1000; ++i) s.Byte(1);
        }
      },
      [&](StreamBuilder& s) {  // references to one object, each decoded as its own copy
        s.Library(2);
        Rec(s, RecordType::ClassWithMembersAndTypes);
        s.Int(1);
        s.LengthPrefixed("Tree");
        s.Int(1);
        s.LengthPrefixed("leaves");
        s.Byte(uint8_t(nrbf::BinaryType::Object));
        s.Int(2);
        s.Ref(3);
        Rec(s, RecordType::ArraySingleObject);
        // A reference takes five bytes, so 209,715 fit. Each leads to the same leaf with its
        // 200-character label, about 42 MB of text if all are copied.
        s.Int(3).Int(int32_t(target / 5));
        s.Ref(4);
        for (size_t i = 1; i < target / 5; ++i) s.Ref(4);
        s.Class(4, "Leaf", {{"label", PrimitiveType::None}}, 2).String(5, std::string(200, 'x'));
      },
  };
  for (size_t i = 0; i < dense.size(); ++i) {
    StreamBuilder s;
    s.Start();
    dense[i](s);
    s.Finish();
    // Guards the cases themselves: a stream much shorter than the target would make the limits
    // below meaningless.
    ASSERT_GE(s.bytes().size(), target * 9 / 10) << i;
    nrbf::Graph g;
    nrbf::ReadResult r = nrbf::ReadGraph(s.bytes(), g);
    if (r.ok) {
      // For a full megabyte this allows about 5 MB.
      EXPECT_LE(g.MemoryBytes(), 4 * s.bytes().size() + (size_t{1} << 20)) << i;
      test::Tree tree;
      std::string error;
      bool decoded = nrbf::Decode(s.bytes(), tree, error);
      // Only this case has a Tree as its root, so the result of decoding is checked here alone.
      // The graph holds the leaf once, which is why reading can succeed where decoding must not.
      if (i == 2) {
        // A reference is copied each time it is met: the copies are charged too.
        EXPECT_FALSE(decoded);
        EXPECT_EQ(error, "stream decodes to more data than its size allows");
      }
    } else {
      // A refused stream is acceptable too, but only when the memory allowance is the reason.
      EXPECT_EQ(r.error.rfind("stream needs more memory", 0), 0u) << i << ": " << r.error;
    }
  }
}

}  // namespace
}  // namespace gx
