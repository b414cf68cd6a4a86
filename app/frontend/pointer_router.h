#pragma once
// Mouse and touch as one pointer. The first press, by the mouse or by a finger, owns the
// pointer until its release; other fingers and the mouse are ignored meanwhile, so one
// touch is one press, never two (even if the system also makes mouse events from it).
#include <cstdint>
#include <optional>

#include "platform/base/geometry.h"

namespace kestrove {

enum class PointerSource { Mouse, Finger };
enum class PointerAction { Down, Move, Up };

struct PointerStep {
  PointerAction action;
  Point stage;
};

class PointerRouter {
 public:
  // `device` tells fingers apart (the finger id); the mouse passes 0. Each returns the
  // step to hand to the game, or nothing when the event is not the pointer's.
  std::optional<PointerStep> down(PointerSource source, int64_t device, Point stage);
  std::optional<PointerStep> move(PointerSource source, int64_t device, Point stage);
  std::optional<PointerStep> up(PointerSource source, int64_t device, Point stage);
  // The pointer is lost (focus gone mid-press): the pending release, if any.
  std::optional<PointerStep> cancel();
  bool pressed() const { return owner_.has_value(); }

 private:
  struct Owner {
    PointerSource source;
    int64_t device;
  };
  bool owns(PointerSource source, int64_t device) const;
  std::optional<Owner> owner_;
  Point last_;
};

}  // namespace kestrove
