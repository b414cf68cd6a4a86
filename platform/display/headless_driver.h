#pragma once
// Drives a runtime without a window, for tests: load content, start the main timeline,
// advance time by milliseconds or frames, inject pointer input at a point or on a clip.
//
//   HeadlessDriver d(HeadlessDriver::loadText(manifest, {file}));
//   d.tapOn("StartGameMc/play_btn");
//   d.frames(10);
//   EXPECT_EQ(d.clip("StartGameMc")->currentLabel(), "a3");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/runtime.h"

namespace kestrove {

class HeadlessDriver {
 public:
  explicit HeadlessDriver(std::shared_ptr<const Library> library);

  static std::shared_ptr<const Library> loadDir(const std::filesystem::path& contentDir);
  // A manifest and content files given as JSON text (named "manifest" and "file<i>" in errors).
  static std::shared_ptr<const Library> loadText(const std::string& manifest,
                                                 const std::vector<std::string>& files);

  Runtime& runtime() { return runtime_; }
  ClipPtr root() const { return runtime_.mainTimeline(); }
  ClipPtr clip(std::string_view path) const { return path.empty() ? root() : root()->child(path); }

  void frames(int n = 1);
  void ms(double ms) { runtime_.advance(ms); }

  // As the window runs the game: its wall clock moves on by `ms`, the frame pacer runs at
  // most one tick per frame, and a frame is drawn after each tick that changed the tree
  // (`onFrame` sees it), taking `frameCostMs` of wall time. Use it or frames()/ms(), not both.
  void wall(double ms, const std::function<void()>& onFrame = {}, double frameCostMs = 0);
  double wallMs() const { return wallMs_; }
  uint64_t framesDrawn() const { return framesDrawn_; }

  // Each injects one pointer event and runs one tick, in which it is handled.
  void press(Point stage);
  void move(Point stage);
  void release(Point stage);
  void tap(Point stage);  // press, tick, release, tick
  // A tap on a point where the clip (or something inside it) takes the hit; throws if the
  // clip cannot be hit anywhere (hidden, covered, input disabled).
  void tapOn(const ClipPtr& clip);
  void tapOn(std::string_view path) { tapOn(clip(path)); }
  std::optional<Point> pointOn(const Clip& clip) const;

 private:
  Runtime runtime_;
  FramePacer pacer_;
  double wallMs_ = 0;
  uint64_t framesDrawn_ = 0;
  uint64_t drawnRevision_ = 0;
};

}  // namespace kestrove
