#pragma once
// A clip is a live instance of a symbol in the display tree. Game code holds clips as
// ClipPtr (shared ownership), so a handle never dangles: a clip that has left the tree is
// detached (no parent, no runtime) and every operation on it is harmless.
//
// Frame actions follow three rules that all game code relies on:
//  1. Showing or playing into a frame runs its action at once, before the request returns;
//     a playing clip runs the action of each frame it arrives at.
//  2. A request for the frame already shown runs no action and changes no frame
//     (gotoAndStop still stops the clip, gotoAndPlay still starts it).
//  3. Attaching an action to the frame the clip shows now marks the clip. After the running
//     callback has finished, each marked clip, in marking order, runs the action of the
//     frame it shows then, unless that frame's action already ran since the mark.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/content/model.h"

namespace kestrove {

class Clip;
class Runtime;
using ClipPtr = std::shared_ptr<Clip>;

enum class PointerEventType { Press, Release, Tap, EnterFrame };

struct PointerEvent {
  PointerEventType type = PointerEventType::Tap;
  ClipPtr target;         // the topmost clip hit (for EnterFrame: the listening clip)
  ClipPtr currentTarget;  // the clip whose listener is running
  Point stage;            // pointer position in stage coordinates
};

using Listener = std::function<void(const PointerEvent&)>;
using FrameAction = std::function<void()>;

struct GlowFilter {
  uint32_t color = 0x00FF00;  // 0xRRGGBB
  double alpha = 1;           // values above 1 intensify, as authored
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;  // blur passes
  bool inner = false;
  bool knockout = false;
};

// Per-clip fields the game attaches (item numbers, home positions, remembered symbols).
struct ClipFields {
  int num = 0;
  int ind = 0;
  double dx = 0;
  double dy = 0;
  int fm = 0;
};

// One entry of a clip's stacking order: anonymous shapes of a keyframe, or a child clip.
struct DisplayItem {
  const std::vector<Shape>* shapes = nullptr;  // set for shape keyframes
  ClipPtr clip;                                // set for instances and text fields
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity and tree -------------------------------------------------------------------
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  const Symbol* symbol() const { return symbol_; }  // null for text fields and the stage
  Clip* parent() const { return parent_; }
  bool attached() const;     // on the stage
  std::string path() const;  // instance names from the main timeline down, joined by '/'
  // Child by instance name: child() throws std::runtime_error naming the whole path when
  // there is none; findChild() returns null. A path "a/b/c" walks down several levels.
  ClipPtr child(std::string_view nameOrPath) const;
  ClipPtr findChild(std::string_view nameOrPath) const;
  const std::vector<DisplayItem>& displayList() const { return display_; }
  std::vector<ClipPtr> childClips() const;  // in stacking order, bottom first
  int numChildren() const { return static_cast<int>(display_.size()); }
  int childIndex(const Clip& child) const;  // -1 if not a child
  void setChildIndex(Clip& child, int index);
  void bringToFront();  // to the top of its parent's stacking order
  // Code-made children (advert overlays, tests): added on top, removed by identity.
  void addChild(const ClipPtr& child);
  void removeChild(Clip& child);

  // Timeline ------------------------------------------------------------------------------
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // The label of the current frame or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  const std::vector<FrameLabel>& labels() const;
  std::optional<int> frameOfLabel(std::string_view label) const;
  // One action per frame; attaching again replaces. An empty function removes it.
  void setFrameAction(int frame, FrameAction action);
  void setFrameAction(std::string_view label, FrameAction action);  // unknown label: throws
  void clearFrameActions();

  // Display state --------------------------------------------------------------------------
  bool visible() const { return visible_; }
  void setVisible(bool v);
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  Matrix localMatrix() const;                                // translate(x, y) * rotate * scale
  Matrix stageMatrix() const;                                // local to stage coordinates
  const std::optional<Rect>& mask() const { return mask_; }  // in the parent's coordinates
  void setMask(std::optional<Rect> mask);
  const std::optional<GlowFilter>& glow() const { return glow_; }
  void setGlow(std::optional<GlowFilter> glow);

  // Text fields ----------------------------------------------------------------------------
  bool isTextField() const { return textField_ != nullptr; }
  const TextFieldRef* textField() const { return textField_; }
  const std::string& text() const { return text_; }
  void setText(std::string text);

  ClipFields fields;

  // Input ----------------------------------------------------------------------------------
  // mouseEnabled false: this clip's own shapes take no input (its children still may).
  // mouseChildren false: this clip takes the hits of everything inside it.
  // Text fields never take input.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool buttonMode() const { return buttonMode_; }
  // The hand cursor on hover and the pressed look below; nothing of the game.
  void setButtonMode(bool v) { buttonMode_ = v; }
  // While the pointer is down on this button and over it, the renderer draws it pressed
  // (darker, nudged down). Only the runtime sets it; it is no state of the game and moves
  // nothing that hit tests see.
  bool shownPressed() const { return shownPressed_; }
  // Listeners are keyed by a handler name: adding the same key twice leaves one.
  // A listener may remove itself (or others) while it runs.
  void on(PointerEventType type, std::string key, Listener listener);
  void off(PointerEventType type, std::string_view key);
  bool hasListener(PointerEventType type, std::string_view key) const;
  // Bounds of everything drawn (and hit zones) in stage coordinates, hidden children included
  // and masks applied; empty if nothing.
  Rect stageBounds() const;
  bool hitTestObject(const Clip& other) const;  // stage bounding boxes overlap
  // Bounds of everything in the subtree that could take a hit, in the clip's own
  // coordinates, hidden parts included and masks ignored: a point outside hits nothing
  // inside. Worked out again only after the subtree changes.
  const Rect& hitExtent() const;
  bool hitTestPoint(Point stage) const;  // shape geometry, masks and visibility
  Point pointerPosition() const;         // the pointer in this clip's coordinates
  Point globalToLocal(Point stage) const;
  Point localToGlobal(Point local) const;

  // Change tracking for the renderer ---------------------------------------------------------
  // ownRevision changes whenever what this clip itself draws or how it is placed changes;
  // treeRevision also whenever anything below it changes.
  uint64_t ownRevision() const { return ownRevision_; }
  uint64_t treeRevision() const { return treeRevision_; }

  Runtime* runtime() const { return runtime_; }

 private:
  friend class Runtime;
  friend class ClipInternals;
  Clip() = default;

  uint64_t id_ = 0;
  std::string name_;
  const Symbol* symbol_ = nullptr;
  const TextFieldRef* textField_ = nullptr;
  Clip* parent_ = nullptr;
  Runtime* runtime_ = nullptr;  // null once killed (left the tree by its parent's timeline)
  bool onStage_ = false;
  std::vector<DisplayItem> display_;
  std::vector<int> displayLayer_;   // layer index of each display_ entry; kCodeLayer for addChild
  std::vector<int> layerKeyframe_;  // the keyframe each layer shows now (-1: none yet)
  int frame_ = 1;
  bool playing_ = false;
  struct ActionSlot {
    std::shared_ptr<FrameAction> fn;  // shared, so an action that replaces itself keeps running
    uint64_t lastRun = 0;             // the runtime's serial when it last ran
  };
  std::vector<ActionSlot> actions_;  // index frame-1, grown on demand
  bool visible_ = true;
  double x_ = 0, y_ = 0, alpha_ = 1, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool placedByScript_ = false;  // once code moves it, the timeline no longer tweens it
  std::optional<Rect> mask_;
  std::optional<GlowFilter> glow_;
  std::string text_;
  bool mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false;
  bool shownPressed_ = false;
  struct ListenerEntry {
    PointerEventType type;
    std::string key;
    std::shared_ptr<Listener> fn;
  };
  std::vector<ListenerEntry> listeners_;
  uint64_t ownRevision_ = 1, treeRevision_ = 1;
  mutable Rect hitExtent_;
  mutable uint64_t hitExtentRevision_ = 0;  // the treeRevision it was worked out for
};

}  // namespace kestrove
