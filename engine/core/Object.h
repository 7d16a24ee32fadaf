// Base of every scene object and component: an instance id and a liveness token.
// Ref<T> is the safe way to hold another object: it tests false once that object is destroyed.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace gx {

class Object;

struct ObjectToken {
  Object* object = nullptr;  // cleared when the object is destroyed
};

class Object {
 public:
  Object();
  // A copy is a new object: fresh id and token.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  int GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectToken>& token() const { return token_; }

 private:
  int id_;
  std::shared_ptr<ObjectToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : token_(p ? p->token() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : token_(o.token()) {
    static_assert(std::is_base_of_v<T, U>);
  }

  T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref used after its object was destroyed or while empty: test it first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { token_.reset(); }
  const std::shared_ptr<ObjectToken>& token() const { return token_; }

 private:
  std::shared_ptr<ObjectToken> token_;
};

}  // namespace gx
