#pragma once
// The loaded content: a library of symbols. Everything here is immutable once loaded;
// clips (display/clip.h) are the live instances. The file format is in docs/content-format.md.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/geometry.h"

namespace kestrove {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1
};

struct GradientStop {
  double offset = 0;
  Color color;
};

struct Fill {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;                      // Solid
  std::vector<GradientStop> stops;  // Linear, Radial
  Point from, to;                   // Linear: the gradient axis
  Point center;                     // Radial
  double radius = 0;                // Radial
};

struct Stroke {
  Color color;
  double width = 0;  // 0: no stroke
  bool present() const { return width > 0; }
};

// Every geometric shape is kept as a path of absolute segments (quadratics are raised to
// cubics, H and V become lines, rectangles and ellipses become their outlines), so the
// renderer and the hit test each walk one form. `kind` keeps what the author wrote.
struct PathSegment {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  Point p;       // Move, Line, Cubic: the end point
  Point c1, c2;  // Cubic: the control points
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 16;
  Color color;
  TextAlign align = TextAlign::Left;
  bool bold = false;
};

struct Shape {
  enum class Kind { Rect, Ellipse, Polygon, Line, Path, Text };
  Kind kind = Kind::Path;
  std::vector<PathSegment> path;  // all kinds but Text
  Rect bounds;                    // in symbol coordinates, stroke excluded
  Fill fill;
  Stroke stroke;
  double alpha = 1;
  bool hitZone = false;  // takes input, never drawn
  // Text shapes: the text box is `bounds` (width 0: unbounded, anchored by align at x).
  std::string text;
  TextStyle textStyle;
};

// Placement of an instance on a keyframe, in the parent symbol's coordinates.
struct Placement {
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  Matrix matrix() const;  // translate * rotate * scale
};

struct InstanceRef {
  std::string symbol;  // the library symbol (for a text field: empty)
  std::string name;    // instance name; may be empty (anonymous)
  Placement placement;
  bool tween = false;        // motion-tween placement and alpha to the next keyframe
  std::optional<Rect> mask;  // in the parent's coordinates
};

// A text field is a named instance whose text the game sets (score, countdown).
struct TextFieldRef {
  std::string name;
  Rect box;  // in the parent's coordinates
  TextStyle style;
  std::string text;
};

struct Keyframe {
  int frame = 1;      // first frame (1-based); lasts until the layer's next keyframe
  int lastFrame = 1;  // its last frame (set by the loader)
  // Index (in its layer) of the first keyframe of the span this keyframe belongs to: the
  // consecutive keyframes holding the same instance, which keep one live clip (set by the loader).
  int spanStart = 0;
  std::vector<Shape> shapes;              // a keyframe holds shapes,
  std::optional<InstanceRef> instance;    // or one instance,
  std::optional<TextFieldRef> textField;  // or one text field, or nothing (an empty keyframe)
};

struct Layer {
  std::string name;
  std::vector<Keyframe> keyframes;  // sorted by frame, the first at frame 1
};

struct FrameLabel {
  std::string name;
  int frame = 1;
};

struct Symbol {
  std::string name;
  int frameCount = 1;
  std::vector<FrameLabel> labels;  // sorted by frame; label names unique in the symbol
  std::vector<Layer> layers;       // bottom first
  bool playsByItself = false;      // a fresh instance plays from frame 1 instead of stopping there
  bool playsOnce = false;          // ... and stops on its last frame instead of going on at 1

  std::optional<int> frameOfLabel(std::string_view label) const;
  // The label on `frame` or, if none, of the nearest labelled frame before it ("" if none).
  std::string labelAtOrBefore(int frame) const;
};

struct StageInfo {
  double width = 800;
  double height = 480;
  double fps = 30;
  Color background{0, 0, 0, 1};
};

// Symbols kept in their compact form until first asked for: the browser page draws its first
// frame before the levels' art is read.
class DeferredSymbols {
 public:
  virtual ~DeferredSymbols() = default;
  // The symbol `name`, read now (with the others stored beside it) if it was not yet; null
  // if there is none.
  virtual const Symbol* find(std::string_view name) = 0;
  // Reads the next group of symbols still deferred; false if none was left.
  virtual bool readNext() = 0;
};

struct Library {
  StageInfo stage;
  std::string mainSymbol;  // the main timeline's symbol
  std::map<std::string, Symbol, std::less<>> symbols;
  // The symbols not in `symbols`, if any.
  std::shared_ptr<DeferredSymbols> deferred;
  std::map<std::string, std::string, std::less<>> sounds;  // linkage name -> file (absolute)
  std::string fontRegular, fontBold;  // absolute paths of the bundled font files
  // Where each part was read from, for messages that name a file and a place: the manifest,
  // and the content file of each symbol and sound (empty for a library from a content pack).
  std::string manifestFile;
  std::map<std::string, std::string, std::less<>> symbolFiles, soundFiles;

  // In `symbols`, else among the deferred ones.
  const Symbol* find(std::string_view name) const;
};

}  // namespace kestrove
