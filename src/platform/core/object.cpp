/*
 * Gives each object a counted life block, which outlasts it while handles remain.
 */
#include "platform/core/object.h"

namespace wl {

Object::Object() : life_(new Life{this, 1}) {}
Object::Object(const Object&) : life_(new Life{this, 1}) {}
Object::~Object() {
  life_->target = nullptr;
  Release(life_);
}

}  // namespace wl
