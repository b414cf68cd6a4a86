#pragma once
// The one generic hotspot script: the engine calls it for every spot of a view as the view
// is shown (`Z_<n>_FUN`) and for every close-up window as it opens (`IN_WIN_<k>_FUN`), and
// it runs the form that the spot's or window's row names. A level hands an instance to
// the engine in its LevelDefinition; the instance belongs to that one controller (should it
// be handed to another, the actions it left on the first one's clips fall silent).
#include <memory>

#include "engine/level_definition.h"
#include "puzzles/lock_faces.h"
#include "puzzles/spot_table.h"

namespace kestrove {

class HotspotScripts : public LevelScripts {
 public:
  // Throws std::invalid_argument listing every fault of the tables (spot_table_check.h).
  // `successGlow` lights a solved lock's pieces before it opens.
  HotspotScripts(SpotTable spots, WindowTable windows,
                 const GlowFilter& successGlow = kDefaultSuccessGlow);

  void runSpotScript(LevelEngine& engine, int spot, const ClipPtr& spotClip) override;
  void runWindowScript(LevelEngine& engine, int window, const ClipPtr& content) override;
  // An exit door whose restore shows the final page ("a4") and whose exit flag is set.
  bool continueEndsOnFinalPage(const LevelState& state) const override;

  const SpotTable& spots() const { return spots_; }
  const WindowTable& windows() const { return windows_; }
  const SpotRow* spotRow(int spot) const;
  const WindowRow* windowRow(int window) const;

 private:
  void attachCloseUp(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp);
  ScriptEnv envFor(LevelEngine& engine);

  SpotTable spots_;
  WindowTable windows_;
  LockFaces faces_;
  // Every action left on a clip checks this token, so none runs once we, or the controller
  // it was attached for, are gone.
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  const LevelEngine* engine_ = nullptr;
};

}  // namespace kestrove
