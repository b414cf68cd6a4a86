/*
 * Keeps at most one owner, set by down and cleared by up or cancel, and uses it to decide which
 * events become steps. Each accepted event also records its position for cancel.
 */
#include "app/frontend/pointer_router.h"

namespace kestrove {

bool PointerRouter::owns(PointerSource source, int64_t device) const {
  return owner_ && owner_->source == source && owner_->device == device;
}

std::optional<PointerStep> PointerRouter::down(PointerSource source, int64_t device, Point stage) {
  // A second finger's press is dropped here, and its later release fails owns, so it cannot end
  // the first press.
  if (owner_) return std::nullopt;
  owner_ = Owner{source, device};
  last_ = stage;
  return PointerStep{PointerAction::Down, stage};
}

std::optional<PointerStep> PointerRouter::move(PointerSource source, int64_t device, Point stage) {
  // A hovering mouse moves the pointer too (for the hand cursor and drags); fingers only
  // while they press.
  if (owner_ ? !owns(source, device) : source != PointerSource::Mouse) return std::nullopt;
  last_ = stage;
  return PointerStep{PointerAction::Move, stage};
}

std::optional<PointerStep> PointerRouter::up(PointerSource source, int64_t device, Point stage) {
  if (!owns(source, device)) return std::nullopt;
  owner_.reset();
  last_ = stage;
  return PointerStep{PointerAction::Up, stage};
}

std::optional<PointerStep> PointerRouter::cancel() {
  if (!owner_) return std::nullopt;
  owner_.reset();
  // No event supplies a position here, so the release lands where the pointer last was.
  return PointerStep{PointerAction::Up, last_};
}

}  // namespace kestrove
