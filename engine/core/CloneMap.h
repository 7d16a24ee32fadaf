// Maps originals to copies while a template is copied, so references inside the copy point at the copy.
#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace gx {

class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  // A reference into the copied hierarchy is moved to the copy; any other is kept.
  template <class T>
  void operator()(Ref<T>& ref) const {
    if (T* p = ref.get())
      if (Object* c = Find(p)) ref = Ref<T>(static_cast<T*>(c));
  }
  template <class T>
  void operator()(T*& ptr) const {
    if (ptr)
      if (Object* c = Find(ptr)) ptr = static_cast<T*>(c);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace gx
