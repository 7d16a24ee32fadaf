// Object ids of a stream mapped to indices. Writers number objects 1, 2, 3, ..., so ids up to a
// few times the number of entries go to a plain array (no hashing, no cache misses on big
// streams); any other non-zero id goes to an open-addressing table. Both grow with the number of
// entries only, never with the size of an id.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx::nrbf {

class IdTable {
 public:
  static constexpr uint32_t kMissing = UINT32_MAX;

  size_t MemoryBytes() const { return dense_.capacity() * sizeof(uint32_t) + slots_.capacity() * sizeof(Slot); }

  uint32_t Find(int32_t id) const {
    // An id may have gone to the hashed part before the array grew past it.
    if (id > 0 && size_t(id) < dense_.size() && dense_[size_t(id)] != kMissing) return dense_[size_t(id)];
    if (slots_.empty() || id == 0) return kMissing;
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      if (slots_[i].id == id) return slots_[i].index;
      if (slots_[i].id == 0) return kMissing;
    }
  }

  // False if the id is already present (or is 0, which no stream may use).
  bool Insert(int32_t id, uint32_t index) {
    size_t grown = 0;
    return Insert(id, index, grown);
  }
  // As above; `grown` gets the bytes the table newly took.
  bool Insert(int32_t id, uint32_t index, size_t& grown) {
    // The usual case: the next id of a stream numbered 1, 2, 3, ..., within the array already.
    if (id > 0 && size_t(id) < dense_.size() && dense_[size_t(id)] == kMissing && slots_.empty()) {
      dense_[size_t(id)] = index;
      ++count_;
      return true;
    }
    if (id == 0 || Find(id) != kMissing) return false;
    const size_t before = MemoryBytes();
    if (id > 0 && size_t(id) < DenseLimit()) {
      if (size_t(id) >= dense_.size()) {
        size_t wanted = std::max({dense_.size() * 2, size_t(id) + 1, size_t{64}});
        dense_.resize(std::min(wanted, DenseLimit()), kMissing);
        grown = MemoryBytes() - before;
      }
      dense_[size_t(id)] = index;
      ++count_;
      return true;
    }
    if ((hashed_ + 1) * 2 > slots_.size()) {
      Grow();
      grown = MemoryBytes() - before;
    }
    InsertHashed(id, index);
    ++count_;
    return true;
  }

  // Empties the table and keeps its memory for the next stream.
  void Clear() {
    dense_.clear();
    slots_.clear();
    count_ = 0;
    hashed_ = 0;
  }

 private:
  struct Slot {
    int32_t id = 0;
    uint32_t index = 0;
  };
  size_t DenseLimit() const { return 4 * (count_ + 1) + 1024; }
  static size_t Hash(int32_t id) {
    uint64_t h = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
  void InsertHashed(int32_t id, uint32_t index) {
    size_t mask = slots_.size() - 1;
    size_t i = Hash(id) & mask;
    while (slots_[i].id != 0) i = (i + 1) & mask;
    slots_[i] = {id, index};
    ++hashed_;
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    hashed_ = 0;
    for (const Slot& s : old)
      if (s.id != 0) InsertHashed(s.id, s.index);
  }
  std::vector<uint32_t> dense_;
  std::vector<Slot> slots_;
  size_t count_ = 0;
  size_t hashed_ = 0;
};

}  // namespace gx::nrbf
