#pragma once
// Keeps, for every clip drawn last frame, where it drew and what it looked like, and from
// that finds the part of the output a new frame must repaint. A subtree whose tree
// revision and placement are unchanged is skipped without a visit, so a frame in which one
// small clip moves costs a walk down to it, not of the whole tree.
//
// What changed is judged from the clips' own state (matrix, alpha, visibility, mask, glow,
// display list, text), not from revision counters alone, so a clip's change is always
// found even if a counter moved for a reason that draws nothing new.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

struct ClipRecord {
  uint64_t treeRevision = 0;
  Matrix parentDevice;  // where the clip's mask lives
  Matrix device;        // the clip's own coordinates to output pixels
  bool drawn = false;   // visible, not fully transparent, and drawing something
  double alpha = 1;
  bool visible = true;
  std::optional<Rect> mask;
  std::optional<GlowFilter> glow;
  uint64_t ownKey = 0;        // what the clip itself draws: its display list and text
  uint64_t contentKey = 0;    // ownKey with every child's placement and content
  uint64_t contentSince = 0;  // the frame in which contentKey last changed
  int cost = 0;               // shapes and texts drawn in the subtree
  Rect contentBounds;         // device bounds of what the clip draws, before glow and mask
  Rect bounds;                // with its glow and mask: what it covers on the output
  std::vector<uint64_t> children;
};

class ChangeTracker {
 public:
  explicit ChangeTracker(DrawBackend& backend) : backend_(backend) {}

  // The stage-to-output matrix; a new one repaints everything.
  void setBaseMatrix(const Matrix& base, double glowScale);
  double glowScale() const { return glowScale_; }

  // Brings the records up to date with the tree under `stage` and adds every area that
  // looks different now to `region`.
  void update(const Clip& stage, Region& region);
  const ClipRecord* find(uint64_t clipId) const;
  uint64_t frame() const { return frame_; }
  // Forgets everything: the next update repaints the whole output.
  void reset();

 private:
  const ClipRecord& visit(const Clip& clip, const Matrix& parentDevice, Region& region,
                          bool covered);
  void drop(uint64_t clipId, Region* region);
  uint64_t ownKeyOf(const Clip& clip) const;
  void measure(const Clip& clip, ClipRecord& record);

  DrawBackend& backend_;
  Matrix base_;
  double glowScale_ = 1;
  uint64_t frame_ = 0;
  uint64_t rootId_ = 0;
  std::unordered_map<uint64_t, ClipRecord> records_;
};

// Whether two matrices are the same to well under a pixel's worth.
bool sameMatrix(const Matrix& a, const Matrix& b);

}  // namespace kestrove
