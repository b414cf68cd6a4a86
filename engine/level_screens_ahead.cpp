// The screens a player may reach next, for the renderer to draw their still art ahead while
// the game is idle: from a view or one of its close-ups, the views left and right of it and
// the view's other close-ups; from the level's play page, the view a game starts or goes on
// in, with the level's top bar and panel around it. Each is (in) a fresh copy of the level
// clip at that view, off the stage.
#include "engine/level_engine.h"

namespace kestrove {

namespace {

constexpr const char* kZoomListener = "ZOOM_PRESS_FUN";

}  // namespace

ScreenAhead LevelEngine::viewAhead(int frame) {
  ClipPtr copy = runtime().instantiate(GAME_LEVEL_->symbol()->name);
  copy->gotoAndStop(frame);
  // As the game shows a view: its prompts hidden until they are called for.
  hidePromptsIn(*copy);
  ClipPtr view = copy->findChild("Clip" + std::to_string(frame - 1));
  return {std::move(copy), std::move(view), GAME_LEVEL_};
}

ScreenAhead LevelEngine::levelAhead(int frame) {
  ScreenAhead view = viewAhead(frame);
  Clip* parent = GAME_LEVEL_->parent();
  // Placed by position alone, as the shell places its levels; otherwise the view alone.
  if (!parent || GAME_LEVEL_->scaleX() != 1 || GAME_LEVEL_->scaleY() != 1 ||
      GAME_LEVEL_->rotation() != 0)
    return view;
  view.tree->setPosition(GAME_LEVEL_->x(), GAME_LEVEL_->y());
  return {view.tree, view.tree, parent->shared_from_this()};
}

std::vector<ScreenAhead> LevelEngine::screensAhead() {
  std::vector<ScreenAhead> out;
  if (!GAME_LEVEL_->symbol()) return out;
  const int shown = GAME_LEVEL_->currentFrame();
  if (!def_.isViewFrame(shown)) {
    if (GAME_LEVEL_->currentLabel() != "PLAYPAGE") return out;
    const int first = GAME_LEVEL_->frameOfLabel("a1").value_or(2);
    // A saved game goes on in the view it was saved in.
    const int saved = def_.isViewFrame(state_.GME_FRAME) ? state_.GME_FRAME : first;
    out.push_back(levelAhead(saved));
    if (saved != first) out.push_back(levelAhead(first));
    return out;
  }
  // The views to either side, then the close-ups one tap away: a turn is the likelier move,
  // and a view's rasters serve its close-ups' backdrop too.
  if (state_.GME_BTNARR.has(shown) && state_.GME_LBLARR.has(shown)) {
    const auto& buttons = state_.GME_BTNARR[shown];
    const auto& targets = state_.GME_LBLARR[shown];
    for (int direction : {1, 2}) {
      // Only where the direction's button shows.
      if (!buttons.has(direction) || buttons[direction] != 1 || !targets.has(direction)) continue;
      const std::string& target = targets[direction];
      if (target.empty()) continue;
      if (const auto frame = GAME_LEVEL_->frameOfLabel(target); frame && *frame != shown)
        out.push_back(viewAhead(*frame));
    }
  }
  if (const ClipPtr view = findViewClip(shown)) {
    const ScreenAhead here = viewAhead(shown);
    for (const ClipPtr& spot : view->childClips()) {
      if (spot == state_.GME_CLIP || !spot->hasListener(PointerEventType::Tap, kZoomListener))
        continue;
      ClipPtr copy = here.root ? here.root->child(spot->name()) : nullptr;
      if (!copy) continue;
      copy->gotoAndStop(2);
      out.push_back({here.tree, std::move(copy), view});
    }
  }
  return out;
}

}  // namespace kestrove
