/*
 * Mends values and refuses names in a slime record before it is used. CheckRecordValues walks the
 * record through its Fields function, recursing into nested records, and replaces each non-finite
 * float it visits with the one a fresh record has. Only then does it clamp the two values that
 * have a range. CheckAssetName stands apart and changes nothing.
 */
#include "game/slimes/RecordChecks.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace gx {

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A record type is recognised by its static ClassName; these are the types the walk descends into.
template <class T>
concept HasFields = requires {
  T::ClassName;
};

// Takes a record's direct floats only. Nested records are left out because CheckFloats makes a
// separate list for each of them.
struct CollectFloats {
  std::vector<float> out;
  template <class F>
  void operator()(std::string_view, const F& f) {
    if constexpr (std::is_same_v<F, float>) out.push_back(f);
  }
};

// The floats of a freshly made T, in member order: the initial values.
template <class T>
std::vector<float> InitialFloats() {
  CollectFloats c;
  const T fresh{};
  T::Fields(fresh, c);
  return std::move(c.out);
}

// Declared ahead because Checker::Visit and CheckFloats call each other.
template <class T>
int CheckFloats(T& record, const std::string& path);

struct Checker {
  std::string path;
  std::vector<float> initial;
  size_t next = 0;
  int mended = 0;

  template <class F>
  void Visit(const std::string& name, F& f) {
    if constexpr (std::is_same_v<F, float>) {
      // The index moves on for finite floats too; otherwise a later bad float would get another
      // field's initial value.
      const float init = initial[next++];
      if (!std::isfinite(f)) {
        Log::Warning("Slime file: " + name + " is not a finite number; using " + std::to_string(init));
        f = init;
        ++mended;
      }
    } else if constexpr (HasFields<F>) {
      // The prefix grows with the depth, so a nested colour's red channel is logged as the
      // colour's name followed by ".r".
      mended += CheckFloats(f, name + ".");
    } else if constexpr (IsOptional<F>::value) {
      // An empty optional has nothing to mend and stays empty.
      if (f) Visit(name, *f);
    } else if constexpr (IsVector<F>::value) {
      if constexpr (HasFields<typename F::value_type> || IsOptional<typename F::value_type>::value)
        for (size_t i = 0; i < f.size(); ++i) Visit(name + "[" + std::to_string(i) + "]", f[i]);
    }
  }
  template <class F>
  void operator()(std::string_view name, F& f) {
    Visit(path + std::string(name), f);
  }
};

template <class T>
int CheckFloats(T& record, const std::string& path) {
  Checker c{path, InitialFloats<T>()};
  T::Fields(record, c);
  return c.mended;
}

// Keeps `value` within [lo, hi] with one warning when it was outside.
int Clamp(float& value, float lo, float hi, const char* field) {
  // A NaN fails both comparisons and would not be brought into range, so CheckFloats has to run
  // first.
  if (value >= lo && value <= hi) return 0;
  const float was = value;
  value = std::clamp(value, lo, hi);
  Log::Warning("Slime file: " + std::string(field) + " " + std::to_string(was) + " is outside " + std::to_string(lo) +
               " .. " + std::to_string(hi) + "; using " + std::to_string(value));
  return 1;
}

}  // namespace

int CheckRecordValues(SlimeProperties& r) {
  int mended = CheckFloats(r, "");
  // A chance (its odds are a cast to int) and a per-frame share kept of the volume gap.
  mended += Clamp(r.FreqOfBubble, 0, 1, "FreqOfBubble");
  // For example, 1.5 becomes 1 and adds one to the count.
  mended += Clamp(r.DragSoundDecayTime, 0, 1, "DragSoundDecayTime");
  return mended;
}

bool CheckAssetName(const std::string& name, std::string_view what) {
  if (Files::IsBareName(name)) return true;
  Log::Warning("Slime file: refused the " + std::string(what) + " name '" + name + "'");
  return false;
}

}  // namespace gx
