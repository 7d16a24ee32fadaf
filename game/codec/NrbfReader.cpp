/*
 * Turns one serialized byte stream into a Graph in a single forward pass. ReadStream checks the
 * header and then takes top-level records; ObjectRecord picks a method by record type, and class
 * and array records read their contents through ValueRecord, which comes back to ObjectRecord for
 * nested objects. References may point forward, so they are stored as ids and turned into object
 * indices once the end record is met. All methods share one read position, one memory budget and
 * one error text, and a false return stops the whole read. A failed read leaves the graph emptied.
 */
#include "game/codec/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Utf8.h"

namespace gx::nrbf {

// I32 below puts its bytes together by hand, but Graph::Primitive copies stream bytes straight
// into a number, which gives the right value only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "primitive values are read in place");

namespace {

// Good for one Run: the position, the memory used and the error start fresh with the object and
// are not reset. The graph and the limits are held by reference and must outlive it.
class Reader {
 public:
  // The budget grows with the input: by default a stream of 10,000 bytes may use 1,048,576 +
  // 40,000 = 1,088,576 bytes of tables.
  Reader(std::span<const uint8_t> bytes, Graph& graph, const Limits& limits)
      : bytes_(bytes),
        g_(graph),
        limits_(limits),
        budget_(limits.memoryAllowance + bytes.size() * limits.memoryPerStreamByte) {}

  ReadResult Run() {
    ReadResult r;
    // Done before the size check, so a stream refused for its size does not leave the previous
    // stream's objects behind.
    g_.Clear();
    g_.bytes = bytes_;
    if (bytes_.size() > limits_.maxStreamBytes) {
      r.error = "stream of " + std::to_string(bytes_.size()) + " bytes is larger than allowed";
      return r;
    }
    // Room for what a stream of ordinary records needs, so that large streams are not copied while
    // the tables grow (untouched capacity costs no memory pages).
    Room(g_.values, charged_.values, bytes_.size() / 5);
    // These advance claims draw on the same budget as later growth. Values take 8 bytes for every
    // 5 stream bytes, or 1.6 of the 4 budget bytes a stream byte brings by default.
    Room(g_.objects, charged_.objects, bytes_.size() / 32);
    Room(g_.members, charged_.members, bytes_.size() / 24);
    Room(g_.classes, charged_.classes, bytes_.size() / 256);
    r.ok = ReadStream();
    r.error = error_;
    // After success this is just past the end record, so a caller can tell whether bytes follow
    // the stream.
    r.consumed = pos_;
    // A stream that breaks off can leave unresolved references and half-filled objects, which
    // users of a Graph do not expect.
    if (!r.ok) g_.Clear();
    return r;
  }

 private:
  // ---- failure and memory accounting

  [[gnu::cold, gnu::noinline]] bool Fail(std::string message) {
    // The first message wins, since it is nearest the cause. The position is where reading stood
    // at that moment, often just after the offending value.
    if (error_.empty()) error_ = message + " (at byte " + std::to_string(pos_) + ")";
    return false;
  }

  // Keeps used_ at or below budget_, which Room relies on when it subtracts one from the other.
  bool Charge(size_t bytes) {
    if (used_ + bytes > budget_) return Fail("stream needs more memory than its size allows");
    used_ += bytes;
    return true;
  }

  // Makes room for `extra` more elements, charging the growth before allocating it. A graph that
  // is reused keeps its tables' capacity; the stream is still charged as if they started empty
  // (`charged` is the capacity paid for so far), so what it may ask for does not depend on what
  // came before.
  template <class T>
  bool Room(std::vector<T>& v, size_t& charged, size_t extra) {
    if (v.size() + extra <= charged) [[likely]]
      return true;
    // Double the capacity, or take what the allowance has left; never creep up one by one.
    size_t want = std::max({charged * 2, v.size() + extra, size_t{16}});
    // The largest capacity the remaining budget can pay for. With 16 elements charged and bytes
    // left for 4 more, doubling asks for 32 but gets 20, which still serves a request for one
    // more.
    size_t fits = charged + (budget_ - used_) / sizeof(T);
    want = std::min(want, fits);
    if (want < v.size() + extra) return Fail("stream needs more memory than its size allows");
    if (!Charge((want - charged) * sizeof(T))) return false;
    charged = want;
    // A vector kept from an earlier stream may be this large already; then the charge is made and
    // nothing is allocated.
    if (v.capacity() < want) v.reserve(want);
    return true;
  }

  // The table grows in proportion to its entries, so charging its growth afterwards is safe.
  bool AddId(IdTable& table, int32_t id, uint32_t index) {
    size_t grown = 0;
    // Insert refuses both zero and an id already present, without changing the table, so the id
    // itself tells which message fits.
    if (!table.Insert(id, index, grown)) [[unlikely]]
      return Fail(id == 0 ? "object id 0" : "object id " + std::to_string(id) + " defined twice");
    return grown == 0 || Charge(grown);
  }

  // ---- primitive reads

  size_t Left() const { return bytes_.size() - pos_; }

  // Collects the bits of all bytes and tests the top bit of each at the end, so the cost does not
  // depend on where a non-ASCII byte stands.
  static bool IsAscii(const uint8_t* p, size_t n) {
    uint64_t any = 0;
    if (n >= 8) {
      // Whole words, the last one overlapping the one before.
      uint64_t word;
      // For n = 20 the loop reads bytes 0 to 15 and the final read takes 12 to 19. For n = 8 the
      // loop does nothing and the final read covers everything.
      for (size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&word, p + i, 8);
        any |= word;
      }
      std::memcpy(&word, p + n - 8, 8);
      any |= word;
    } else {
      // The bytes all land in the lowest byte of `any`, where the same mask catches a set top bit.
      // An empty text counts as ASCII.
      for (size_t i = 0; i < n; ++i) any |= p[i];
    }
    return (any & 0x8080808080808080ull) == 0;
  }

  // Compares with what is left instead of adding to pos_, so a huge n cannot wrap around. As pos_
  // moves only over bytes known to be there, Left() cannot wrap either.
  bool Need(size_t n) { return n <= Left() || Fail("unexpected end of stream"); }

  bool U8(uint8_t& out) {
    if (!Need(1)) return false;
    out = bytes_[pos_++];
    return true;
  }

  bool I32(int32_t& out) {
    if (!Need(4)) return false;
    // Lowest byte first and at any alignment: 2C 01 00 00 gives 300, and FF FF FF FF becomes -1 in
    // the cast below.
    uint32_t u = uint32_t(bytes_[pos_]) | uint32_t(bytes_[pos_ + 1]) << 8 | uint32_t(bytes_[pos_ + 2]) << 16 |
                 uint32_t(bytes_[pos_ + 3]) << 24;
    out = static_cast<int32_t>(u);
    pos_ += 4;
    return true;
  }

  bool Count(int32_t& out, uint32_t cap, const char* what) {
    if (!I32(out)) return false;
    // The sign is tested first, so the unsigned comparison sees only non-negative numbers.
    if (out < 0 || uint32_t(out) > cap) return Fail(std::string("bad ") + what + " " + std::to_string(out));
    return true;
  }

  bool Id(int32_t& out) {
    if (!I32(out)) return false;
    return out != 0 || Fail("object id 0");
  }

  // Reads a length prefix and its text, giving the text's place in the stream and copying nothing.
  // The length is limited before the bytes are looked at.
  bool String(Text& out) {
    uint32_t length = 0;
    // Names are short: their length is nearly always one byte and their text ASCII.
    if (pos_ < bytes_.size() && bytes_[pos_] < 0x80) [[likely]] {
      length = bytes_[pos_++];
      if (length > limits_.maxStringBytes) return Fail("string of " + std::to_string(length) + " bytes is too long");
      if (!Need(length)) return false;
      if (!IsAscii(bytes_.data() + pos_, length) &&
          !IsValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes_.data()) + pos_, length)))
        return Fail("string is not valid UTF-8");
      // The offset is that of the text, past its length prefix. It is kept in 32 bits, which the
      // default limit of 256 MiB fits well within.
      out = {uint32_t(pos_), length};
      pos_ += length;
      return true;
    }
    // Seven bits per byte, lowest group first, with the top bit meaning that more follow: AC 02 is
    // 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      if (!U8(b)) return false;
      // A fifth byte has room for three bits, which keeps the length below 2^31. The test also
      // rejects a continuation bit there, so the loop ends after five bytes at most.
      if (shift == 28 && b > 0x07) return Fail("bad string length");
      length |= uint32_t(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > limits_.maxStringBytes) return Fail("string of " + std::to_string(length) + " bytes is too long");
    if (!Need(length)) return false;
    std::string_view text(reinterpret_cast<const char*>(bytes_.data()) + pos_, length);
    if (!IsValidUtf8(text)) return Fail("string is not valid UTF-8");
    out = {uint32_t(pos_), length};
    pos_ += length;
    return true;
  }

  bool PrimitiveValue(PrimitiveType type, Value& out) {
    // The offset is taken before anything is read. For a Decimal it therefore points at the length
    // prefix, not at the first digit.
    out = {ValueKind::Primitive, type, uint32_t(pos_)};
    if (size_t size = PrimitiveSize(type)) {
      if (!Need(size)) return false;
      pos_ += size;
      return true;
    }
    if (type == PrimitiveType::Char) {
      // Makes sure pos_ lies inside the buffer before the decoder is given it as a start.
      if (!Need(1)) return false;
      std::string_view rest(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
      uint32_t cp;
      size_t n = DecodeUtf8At(rest, pos_, cp);
      if (n == 0) return Fail("bad character");
      pos_ += n;
      return true;
    }
    if (type == PrimitiveType::Decimal) {
      Text t;
      // Only the length and encoding of the text are checked; its digits are not parsed here.
      return String(t);
    }
    return Fail("bad primitive type " + std::to_string(int(type)));
  }

  // ---- records

  bool ReadStream() {
    uint8_t type = 0;
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!U8(type)) return false;
    // The header is this type byte and four 32-bit numbers, 17 bytes in all. The header id is read
    // to get past it and is not checked.
    if (type != uint8_t(RecordType::SerializedStreamHeader)) return Fail("stream does not start with a header record");
    if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0)
      return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      if (!U8(type)) return false;
      if (type == uint8_t(RecordType::MessageEnd)) break;
      if (type == uint8_t(RecordType::BinaryLibrary)) {
        if (!Library()) return false;
        continue;
      }
      uint32_t index = 0;
      // Values, references and nulls cannot stand at the top level: ObjectRecord rejects their
      // record types.
      if (!ObjectRecord(type, 0, index)) return false;
    }
    // Runs after the last record, so an object may refer to one defined later, or to itself,
    // without any nesting.
    for (Value& v : g_.values) {
      if (v.kind != ValueKind::Reference) continue;
      // The id was stored as unsigned; casting it back restores negative ids.
      uint32_t index = g_.objectIds.Find(int32_t(v.payload));
      if (index == IdTable::kMissing)
        return Fail("reference to object id " + std::to_string(int32_t(v.payload)) +
                    ", which the stream never defines");
      v = {ValueKind::Object, PrimitiveType::None, index};
    }
    g_.root = g_.objectIds.Find(rootId);
    // A root id of 0 ends up here too, because Find reports 0 as missing.
    if (g_.root == IdTable::kMissing) return Fail("root object id " + std::to_string(rootId) + " is not defined");
    return true;
  }

  // Reads a library record. They may come between top-level records or just before a member value
  // or array element.
  bool Library() {
    int32_t id = 0;
    Text name;
    if (!Id(id) || !String(name)) return false;
    // The qualified name is needed because inside this class `Library` means the method.
    for (const nrbf::Library& l : g_.libraries)
      if (l.id == id) return Fail("library id " + std::to_string(id) + " defined twice");
    if (!Room(g_.libraries, charged_.libraries, 1)) return false;
    g_.libraries.push_back({id, name});
    return true;
  }

  bool KnownLibrary(int32_t id) {
    for (const nrbf::Library& l : g_.libraries)
      if (l.id == id) return true;
    return Fail("class refers to library id " + std::to_string(id) + ", which is not defined before it");
  }

  // A new object of `kind`, registered under `id`; its index goes to `index`.
  bool NewObject(int32_t id, const Object& o, uint32_t& index) {
    // Everything that can fail comes before the push, so each object in the table has a registered
    // id. The id table is given the index the object is about to take.
    if (!Room(g_.objects, charged_.objects, 1)) return false;
    index = uint32_t(g_.objects.size());
    if (!AddId(g_.objectIds, id, index)) return false;
    g_.objects.push_back(o);
    return true;
  }

  // `count` null values at the end of the value table; their first index goes to `first`.
  bool NewValues(size_t count, uint32_t& first) {
    if (!Room(g_.values, charged_.values, count)) return false;
    first = uint32_t(g_.values.size());
    // New elements are default values, that is, nulls. ElementArray depends on this when it skips
    // over a run of nulls.
    g_.values.resize(g_.values.size() + count);
    return true;
  }

  bool ObjectRecord(uint8_t type, uint32_t depth, uint32_t& index) {
    // Bounds the recursion. Top-level objects have depth 0, so with the default limit depth 64 is
    // still read and 65 fails. Objects joined by references do not add depth.
    if (depth > limits_.maxDepth) return Fail("objects nested too deeply");
    switch (RecordType(type)) {
      case RecordType::ClassWithId: return ClassWithId(depth, index);
      case RecordType::SystemClassWithMembers: return ClassRecord(false, false, depth, index);
      case RecordType::ClassWithMembers: return ClassRecord(false, true, depth, index);
      case RecordType::SystemClassWithMembersAndTypes: return ClassRecord(true, false, depth, index);
      case RecordType::ClassWithMembersAndTypes: return ClassRecord(true, true, depth, index);
      case RecordType::BinaryObjectString: {
        int32_t id = 0;
        Text text;
        if (!Id(id) || !String(text)) return false;
        // For a string, `first` and `count` are a byte offset and a byte length in the stream, not
        // places in the value table.
        return NewObject(id, {.kind = ObjectKind::String, .first = text.offset, .count = text.size}, index);
      }
      case RecordType::BinaryArray: return BinaryArray(depth, index);
      case RecordType::ArraySinglePrimitive: {
        int32_t id = 0, length = 0;
        uint8_t prim = 0;
        if (!Id(id) || !Count(length, limits_.maxArrayLength, "array length") || !U8(prim)) return false;
        // The element type is passed on unchecked; PrimitiveArray rejects bad ones.
        return PrimitiveArray(id, uint32_t(length), PrimitiveType(prim), index);
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        int32_t id = 0, length = 0;
        if (!Id(id) || !Count(length, limits_.maxArrayLength, "array length")) return false;
        BinaryType element =
            RecordType(type) == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        return ElementArray(id, uint32_t(length), element, depth, index);
      }
      default: return Fail("unexpected record type " + std::to_string(type));
    }
  }

  bool ClassWithId(uint32_t depth, uint32_t& index) {
    int32_t id = 0, metadataId = 0;
    if (!Id(id) || !I32(metadataId)) return false;
    // The metadata id is the object id of the earlier record that carried the class description.
    // Only records already read can be found.
    uint32_t cls = g_.classIds.Find(metadataId);
    if (cls == IdTable::kMissing)
      return Fail("class record refers to metadata id " + std::to_string(metadataId) +
                  ", which is not defined before it");
    return ClassValues(id, cls, depth, index);
  }

  bool ClassRecord(bool withTypes, bool withLibrary, uint32_t depth, uint32_t& index) {
    int32_t id = 0, memberCount = 0;
    ClassInfo info;
    if (!Id(id) || !String(info.name) || !Count(memberCount, limits_.maxMembers, "member count")) return false;
    // Each member costs at least its name's length byte (and its type byte, if typed).
    if (size_t(memberCount) * (withTypes ? 2 : 1) > Left()) return Fail("member count larger than the stream");
    // Paid for in one go, so neither the additions below nor the copy in ReuseMembers can outgrow
    // the table.
    if (!Room(g_.members, charged_.members, size_t(memberCount))) return false;
    info.firstMember = uint32_t(g_.members.size());
    info.memberCount = uint32_t(memberCount);
    if (!ReuseMembers(info, withTypes)) {
      // Start of the bytes that describe the members, kept to measure and remember them once they
      // have all been read.
      const size_t start = pos_;
      for (int32_t i = 0; i < memberCount; ++i) {
        g_.members.emplace_back();
        if (!String(g_.members.back().name)) return false;
      }
      if (withTypes && !MemberTypes(info)) return false;
      // Reached only when names and types have passed their checks, which is what lets
      // ReuseMembers skip them.
      RememberMembers(info, withTypes, start);
    }
    if (withLibrary) {
      // The class's own library id follows the description and is not part of the remembered
      // bytes, so it is read and checked for reused members too.
      if (!Id(info.libraryId) || !KnownLibrary(info.libraryId)) return false;
    }
    if (!Room(g_.classes, charged_.classes, 1)) return false;
    uint32_t cls = uint32_t(g_.classes.size());
    g_.classes.push_back(info);
    // Registered before the values are read, because a nested object of the same class may already
    // refer to this description.
    if (!AddId(g_.classIds, id, cls)) return false;
    return ClassValues(id, cls, depth, index);
  }

  // Streams from one writer describe a class the same way each time. Reading the same bytes again
  // gives the same members, so a description met before (and checked then) is taken as it was,
  // moved to where it now stands.
  bool ReuseMembers(const ClassInfo& info, bool withTypes) {
    for (const Graph::KnownMembers& k : g_.knownMembers) {
      // The longest name is compared again because this read may have a lower string limit than
      // the one that checked the description.
      if (k.count != info.memberCount || k.withTypes != withTypes || k.bytes.size() > Left() ||
          k.longestName > limits_.maxStringBytes ||
          std::memcmp(bytes_.data() + pos_, k.bytes.data(), k.bytes.size()) != 0)
        continue;
      const size_t first = g_.members.size();
      g_.members.insert(g_.members.end(), k.members.begin(), k.members.end());
      for (size_t i = first; i < g_.members.size(); ++i) {
        MemberInfo& m = g_.members[i];
        // Remembered offsets count from the start of the description: a name at 119 in one that
        // began at 118 is kept as 1, and becomes 301 when the same bytes turn up at 300.
        m.name.offset += uint32_t(pos_);
        // Members without a class name keep offset 0, so only real names are moved.
        // RememberMembers makes the same exception.
        if (m.className.size > 0) m.className.offset += uint32_t(pos_);
      }
      pos_ += k.bytes.size();
      return true;
    }
    return false;
  }

  void RememberMembers(const ClassInfo& info, bool withTypes, size_t start) {
    const size_t size = pos_ - start;
    // Long descriptions are read afresh each time, which bounds both the memory kept and the bytes
    // compared.
    if (size > Graph::kKnownMembersBytes) return;
    Graph::KnownMembers k{
        info.memberCount, withTypes, 0, std::string(reinterpret_cast<const char*>(bytes_.data()) + start, size), {}};
    for (MemberInfo m : g_.MembersOf(info)) {
      k.longestName = std::max({k.longestName, size_t(m.name.size), size_t(m.className.size)});
      m.name.offset -= uint32_t(start);
      if (m.className.size > 0) m.className.offset -= uint32_t(start);
      k.members.push_back(m);
    }
    // A full list takes the newest in turn, so a stream of odd classes cannot lock the usual ones out.
    if (g_.knownMembers.size() < Graph::kKnownMembersCount)
      g_.knownMembers.push_back(std::move(k));
    else
      g_.knownMembers[g_.nextKnownMembers++ % Graph::kKnownMembersCount] = std::move(k);
  }

  // Takes two passes because all the type bytes come first, then the details of those that have
  // any. Int32, String, Single is 00 01 00 followed by 08 0B, with nothing for the String.
  bool MemberTypes(const ClassInfo& info) {
    MemberInfo* m = g_.members.data() + info.firstMember;
    for (uint32_t i = 0; i < info.memberCount; ++i) {
      uint8_t b = 0;
      if (!U8(b)) return false;
      if (b > uint8_t(BinaryType::PrimitiveArray)) return Fail("bad member type " + std::to_string(b));
      m[i].binaryType = BinaryType(b);
    }
    for (uint32_t i = 0; i < info.memberCount; ++i)
      if (!TypeInfo(m[i].binaryType, m[i].primitive, m[i].className, m[i].libraryId)) return false;
    return true;
  }

  // The additional type information that follows a binary type. A class's library may be
  // described later in the stream, just before the first object of that class.
  bool TypeInfo(BinaryType type, PrimitiveType& prim, Text& className, int32_t& libraryId) {
    uint8_t b = 0;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!U8(b)) return false;
        prim = PrimitiveType(b);
        // Checked here, so ClassValues can rely on a primitive member having a readable type.
        if (!IsValuePrimitive(prim)) return Fail("bad primitive type " + std::to_string(b));
        return true;
      case BinaryType::SystemClass: return String(className);
      case BinaryType::Class: return String(className) && I32(libraryId);
      default: return true;
    }
  }

  bool ClassValues(int32_t id, uint32_t cls, uint32_t depth, uint32_t& index) {
    const uint32_t count = g_.classes[cls].memberCount;
    uint32_t first = 0;
    // The values are claimed before any nested object is read, which keeps them in one unbroken
    // run. Nested objects put theirs behind it.
    if (!NewValues(count, first)) return false;
    if (!NewObject(id, {.kind = ObjectKind::Class, .classIndex = cls, .first = first, .count = count}, index))
      return false;
    const uint32_t firstMember = g_.classes[cls].firstMember;
    for (uint32_t i = 0; i < count; ++i) {
      // Looked up by index each time round: a nested class record can enlarge the member table and
      // move it, so a reference held across the loop would dangle.
      const BinaryType binaryType = g_.members[firstMember + i].binaryType;
      const PrimitiveType primitive = g_.members[firstMember + i].primitive;
      if (binaryType == BinaryType::Primitive) {
        // Fixed-size primitives (nearly every member) are only skipped over: the value stays in the stream.
        const size_t size = PrimitiveSize(primitive);
        if (size != 0 && size <= Left()) {
          g_.values[first + i] = Value{ValueKind::Primitive, primitive, uint32_t(pos_)};
          pos_ += size;
          continue;
        }
      }
      if (binaryType == BinaryType::Primitive) {
        Value v;
        // Gets Char and Decimal, whose size has to be read, and fixed-size values cut off by the
        // end of the stream, which fail here with the usual message.
        if (!PrimitiveValue(primitive, v)) return false;
        g_.values[first + i] = v;
      } else if (!ValueRecord(depth, first + i, nullptr)) {
        return false;
      }
    }
    return true;
  }

  // A member value or array element given as a record, stored in values[slot] (written only once
  // any nested object is read, as that may move the table). Runs of nulls are allowed only where
  // `nullRun` is given (array elements).
  bool ValueRecord(uint32_t depth, uint32_t slot, uint32_t* nullRun) {
    for (;;) {
      uint8_t type = 0;
      if (!U8(type)) return false;
      switch (RecordType(type)) {
        case RecordType::BinaryLibrary:
          if (!Library()) return false;
          // Goes round the outer loop again: a library record is not a value, so the slot is still
          // waiting for one.
          continue;
        case RecordType::ObjectNull: g_.values[slot] = Value{}; return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!nullRun) return Fail("run of nulls outside an array");
          int32_t n = 0;
          uint8_t small = 0;
          if (RecordType(type) == RecordType::ObjectNullMultiple256) {
            if (!U8(small)) return false;
            n = small;
          } else if (!I32(n)) {
            return false;
          }
          // A run of 0 would leave the caller's count at zero, which ElementArray takes to mean
          // one ordinary value.
          if (n <= 0) return Fail("empty run of nulls");
          *nullRun = uint32_t(n);
          // Just the first null of the run is written; the others are null since NewValues.
          g_.values[slot] = Value{};
          return true;
        }
        case RecordType::MemberReference: {
          int32_t id = 0;
          if (!Id(id)) return false;
          g_.values[slot] = Value{ValueKind::Reference, PrimitiveType::None, uint32_t(id)};
          return true;
        }
        case RecordType::MemberPrimitiveTyped: {
          uint8_t prim = 0;
          if (!U8(prim)) return false;
          if (!IsValuePrimitive(PrimitiveType(prim))) return Fail("bad primitive type " + std::to_string(prim));
          Value v;
          if (!PrimitiveValue(PrimitiveType(prim), v)) return false;
          g_.values[slot] = v;
          return true;
        }
        default: {
          uint32_t index = 0;
          // The one place where depth grows, by one for each object written inside another.
          if (!ObjectRecord(type, depth + 1, index)) return false;
          g_.values[slot] = Value{ValueKind::Object, PrimitiveType::None, index};
          return true;
        }
      }
    }
  }

  bool BinaryArray(uint32_t depth, uint32_t& index) {
    int32_t id = 0, rank = 0, length = 0, lowerBound = 0;
    uint8_t arrayType = 0, elementType = 0;
    if (!Id(id) || !U8(arrayType) || !I32(rank)) return false;
    if (arrayType > 5) return Fail("bad array type " + std::to_string(arrayType));
    if (rank != 1) return Fail("arrays of rank " + std::to_string(rank) + " are not supported");
    if (!Count(length, limits_.maxArrayLength, "array length")) return false;
    // Array types 3 to 5 carry a lower bound. It is read to stay in step with the stream and then
    // dropped, so elements count from 0 in the graph.
    if (arrayType >= uint8_t(BinaryArrayType::SingleOffset) && !I32(lowerBound)) return false;
    if (!U8(elementType)) return false;
    if (elementType > uint8_t(BinaryType::PrimitiveArray))
      return Fail("bad array element type " + std::to_string(elementType));
    PrimitiveType prim = PrimitiveType::None;
    Text className;
    int32_t libraryId = 0;
    // The class name and library of the elements are read past but not kept; the object records
    // just the kind of element.
    if (!TypeInfo(BinaryType(elementType), prim, className, libraryId)) return false;
    if (BinaryType(elementType) == BinaryType::Primitive) return PrimitiveArray(id, uint32_t(length), prim, index);
    return ElementArray(id, uint32_t(length), BinaryType(elementType), depth, index);
  }

  bool PrimitiveArray(int32_t id, uint32_t length, PrimitiveType type, uint32_t& index) {
    if (!IsValuePrimitive(type)) return Fail("bad array element type " + std::to_string(int(type)));
    // The elements stay in the stream and take no room in the value table. `count` is in elements,
    // so a Char or Decimal array has to be walked from its start.
    const size_t start = pos_;
    if (size_t size = PrimitiveSize(type)) {
      if (!Need(size_t(length) * size)) return false;
      pos_ += size_t(length) * size;
    } else {
      // Every Char or Decimal takes at least one byte, so a longer array cannot be complete. This
      // turns it down before the loop starts.
      if (length > Left()) return Fail("array longer than the stream");
      for (uint32_t i = 0; i < length; ++i) {
        Value ignored;
        if (!PrimitiveValue(type, ignored)) return false;
      }
    }
    return NewObject(
        id, {.kind = ObjectKind::PrimitiveArray, .elementType = type, .first = uint32_t(start), .count = length},
        index);
  }

  bool ElementArray(int32_t id, uint32_t length, BinaryType element, uint32_t depth, uint32_t& index) {
    uint32_t first = 0;
    // The length cannot be held against the bytes left, since a few bytes can stand for a long run
    // of nulls. The memory budget limits it instead: at 8 bytes a value, a tiny stream gets about
    // 131,000 by default.
    if (!NewValues(length, first)) return false;
    Object o{.kind = ObjectKind::ObjectArray, .elementBinaryType = element, .first = first, .count = length};
    if (!NewObject(id, o, index)) return false;
    for (uint32_t i = 0; i < length;) {
      uint32_t nulls = 0;
      if (!ValueRecord(depth, first + i, &nulls)) return false;
      if (nulls > 0) {
        // Written as a subtraction so that it cannot overflow. With 5 elements and i = 1, a run of
        // 4 fits exactly and a run of 5 fails.
        if (nulls > length - i) return Fail("run of nulls beyond the end of the array");
        // A value, a run of 3 and a value fill an array of 5: i goes 0, 1, 4, 5.
        i += nulls;
        continue;
      }
      ++i;
    }
    return true;
  }

  std::span<const uint8_t> bytes_;
  Graph& g_;
  const Limits& limits_;
  size_t budget_;
  size_t used_ = 0;
  // Capacities paid for, counted in elements and not bytes. They start at zero even when the
  // graph's vectors arrive with room in them.
  struct {
    size_t values = 0, objects = 0, members = 0, classes = 0, libraries = 0;
  } charged_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

ReadResult ReadGraph(std::span<const uint8_t> bytes, Graph& graph, const Limits& limits) {
  // The reader lasts just for this call, but the graph goes on pointing into `bytes`.
  return Reader(bytes, graph, limits).Run();
}

}  // namespace gx::nrbf
