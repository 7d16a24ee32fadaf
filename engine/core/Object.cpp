/*
 * Gives each object the next id and a token that its destructor clears.
 */
#include "engine/core/Object.h"

namespace gx {
namespace {
int g_nextId = 1;
}

Object::Object() : id_(g_nextId++), token_(std::make_shared<ObjectToken>(ObjectToken{this})) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { token_->object = nullptr; }

}  // namespace gx
