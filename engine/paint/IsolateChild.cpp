/*
 * Compares each direct child with the chosen one by pointer; an index out of range becomes null,
 * which matches no child and so switches all off.
 */
#include "engine/paint/IsolateChild.h"

#include "engine/core/GameObject.h"

namespace gx {

void IsolateChild::Isolate(Transform* child) {
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* c = t->GetChild(i);
    c->gameObject()->SetActive(c == child);
  }
}

void IsolateChild::Isolate(int index) {
  Transform* t = transform();
  Isolate(index >= 0 && index < t->childCount() ? t->GetChild(index) : nullptr);
}

}  // namespace gx
