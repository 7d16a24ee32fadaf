// Object ids of a stream mapped to indices: an open-addressing table, because a stream may use any
// non-zero 32-bit id and a node-based map would cost several times the stream's own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx::nrbf {

class IdTable {
 public:
  static constexpr uint32_t kMissing = UINT32_MAX;

  // Slots the table would hold after one more insertion (for memory accounting before growing).
  size_t CapacityAfterInsert() const {
    size_t cap = slots_.size();
    if (cap == 0) return 16;
    return (count_ + 1) * 2 > cap ? cap * 2 : cap;
  }
  static constexpr size_t kSlotBytes = sizeof(int32_t) + sizeof(uint32_t);
  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }

  uint32_t Find(int32_t id) const {
    if (slots_.empty() || id == 0) return kMissing;
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      if (slots_[i].id == id) return slots_[i].index;
      if (slots_[i].id == 0) return kMissing;
    }
  }

  // False if the id is already present (or is 0, which no stream may use).
  bool Insert(int32_t id, uint32_t index) {
    if (id == 0) return false;
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      if (slots_[i].id == id) return false;
      if (slots_[i].id == 0) {
        slots_[i] = {id, index};
        ++count_;
        return true;
      }
    }
  }

 private:
  struct Slot {
    int32_t id = 0;
    uint32_t index = 0;
  };
  static size_t Hash(int32_t id) {
    uint64_t h = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& s : old)
      if (s.id != 0) Insert(s.id, s.index);
  }
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace gx::nrbf
