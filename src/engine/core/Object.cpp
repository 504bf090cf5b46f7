/*
 * Maps a slot number and generation to a live object or null through one process-wide table.
 * Construction reuses a freed slot or appends one, then raises its generation; destruction clears
 * the pointer and frees the slot.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;  // 0 is never live, so a default handle is null
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}
}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (t.free.empty()) {
    t.slots.push_back({});
    slot_ = static_cast<std::uint32_t>(t.slots.size() - 1);
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
  }
  Slot& s = t.slots[slot_];
  // Wrapping skips 0, the null generation: 0xffffffff is followed by 1.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.object = this;
  generation_ = s.generation;
}

Object::~Object() {
  SlotTable& t = Table();
  // The generation stays as it is until reuse, so old handles still match here and get this null.
  t.slots[slot_].object = nullptr;
  t.free.push_back(slot_);
}

Object* Object::Lookup(std::uint32_t slot, std::uint32_t generation) {
  const SlotTable& t = Table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
