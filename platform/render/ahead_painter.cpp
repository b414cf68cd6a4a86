#include "platform/render/ahead_painter.h"

namespace kestrove {

int AheadPainter::prepare(const ScreenAhead& screen, const IntRect& output, int maxLayers,
                          const ScenePainter::RoomFor& roomFor, ScenePainter::Worth worth) {
  const ClipRecord* parent = screen.parent ? shown_.find(screen.parent->id()) : nullptr;
  if (!screen.root || !parent || !parent->drawn) return 0;
  const Clip& root = *screen.root;
  if (root_ != root.id() || revision_ != root.treeRevision() ||
      !sameMatrix(base_, parent->device)) {
    // The parent's own matrix, so that the rasters match those of the screen when shown.
    tracker_.setBaseMatrix(parent->device, shown_.glowScale());
    base_ = parent->device;
    Region unused;
    unused.setBounds(output);
    // Seen in two frames, all of it counts as still.
    tracker_.update(root, unused);
    tracker_.update(root, unused);
    root_ = root.id();
    revision_ = root.treeRevision();
  }
  return painter_.prepare(root, maxLayers, roomFor, ScenePainter::Ahead::StillArt, worth);
}

}  // namespace kestrove
