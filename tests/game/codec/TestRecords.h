// Small record types for exercising the stream reader and writer on their own.
#pragma once

#include <optional>
#include <string>

#include "game/codec/NrbfTypes.h"

namespace gx::test {

struct Point {
  float x = 0, y = 0;
  static constexpr std::string_view ClassName = "Point";
  static constexpr bool IsValueType = true;
  // The one list of a record's members: the visitor receives each name with a reference to its
  // field. Self is deduced, so the same body serves const and mutable records.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("x", s.x);
    v("y", s.y);
  }
  bool operator==(const Point&) const = default;
};

// Happy is not zero, so a mood that was never read, and stayed Calm, cannot pass for it.
enum class Mood : int32_t { Calm = 0, Happy = 7 };
constexpr std::string_view NrbfClassName(Mood) { return "Mood"; }

struct Leaf {
  nrbf::VersionTriple version;
  std::string label;
  static constexpr std::string_view ClassName = "Leaf";
  static constexpr bool IsValueType = false;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("version", s.version);
    v("label", s.label);
  }
  bool operator==(const Leaf&) const = default;
};

struct Tree {
  std::string name;
  int32_t count = 0;
  bool flag = false;
  float weight = 0;
  nrbf::VersionTriple version;
  Point at;
  Mood mood = Mood::Calm;
  std::optional<Leaf> first;
  std::optional<Leaf> second;
  nrbf::RecordArray<Leaf> leaves;
  static constexpr std::string_view ClassName = "Tree";
  static constexpr bool IsValueType = false;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    // Keep this order: a test in nrbf_codec_test.cpp writes a Tree's values by hand, one after
    // another, to match it.
    v("name", s.name);
    v("count", s.count);
    v("flag", s.flag);
    v("weight", s.weight);
    v("version", s.version);
    v("at", s.at);
    v("mood", s.mood);
    v("first", s.first);
    v("second", s.second);
    v("leaves", s.leaves);
  }
  bool operator==(const Tree&) const = default;
};

inline Tree SampleTree() {
  Tree t;
  t.name = "oak";
  t.count = -3;
  t.flag = true;
  t.weight = 2.5f;
  t.version = std::array<uint8_t, 3>{1, 4, 0};
  t.at = {1, -2};
  t.mood = Mood::Happy;
  // Repeats the tree's name and version on purpose, so a test can check that the writer stores
  // each just once.
  t.first = Leaf{t.version, "oak"};
  // The array itself is optional and starts absent; it must exist before the pushes.
  t.leaves.emplace();
  t.leaves->push_back(Leaf{t.version, "a"});
  // Two nulls in a row, with a real leaf after them, show whether a run of nulls keeps later
  // entries in place.
  t.leaves->push_back(std::nullopt);
  t.leaves->push_back(std::nullopt);
  t.leaves->push_back(Leaf{std::nullopt, ""});
  return t;
}

}  // namespace gx::test
