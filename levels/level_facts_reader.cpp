// Reads a level's facts file strictly: every key known, every number in range (items, flags,
// spots, windows and views of this level), so that what follows can index without checks.
// Defaults that follow from the row itself (a room look's flag and pictures, a dial's wrap
// frame from its value set) are filled in here; what needs other rows is derived in
// level_facts_tables.cpp.
#include <algorithm>
#include <cstdio>
#include <regex>

#include "levels/level_facts.h"
#include "levels/level_facts_check.h"
#include "levels/level_facts_tables.h"
#include "platform/content/json_node.h"
#include "platform/content/json_reader.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

constexpr int kMaxNumber = 999;  // items, flags, spots and windows of one level
constexpr int kMaxDelayMs = 10000;
constexpr int kMaxSymbol = 99;  // a token's frame

template <typename E>
struct Named {
  const char* name;
  E value;
};

// Compares the text with the names in table order and returns at the first match. The names passed
// over are gathered on the way, so a miss can list every accepted word. No value is returned after
// the last line, which relies on fail() not returning.
template <typename E, size_t N>
E pick(const JsonNode& node, const Named<E> (&names)[N]) {
  const std::string& text = node.string();
  std::string known;
  for (const auto& n : names) {
    if (text == n.name) return n.value;
    known += std::string(known.empty() ? "" : ", ") + "\"" + n.name + "\"";
  }
  node.fail("\"" + text + "\" is not one of " + known);
}

constexpr Named<SpotForm> kSpotForms[] = {
    {"itemOneShot", SpotForm::ItemOneShot},
    {"tapOneShot", SpotForm::TapOneShot},
    {"replayingOneShot", SpotForm::ReplayingOneShot},
    {"sharedItemOneShot", SpotForm::SharedItemOneShot},
    {"twoStageChain", SpotForm::TwoStageChain},
    {"chainedAnimation", SpotForm::ChainedAnimation},
    {"itemInView", SpotForm::ItemInView},
    {"lookToLearn", SpotForm::LookToLearn},
    {"lock", SpotForm::LockSpot},
    {"sixLabelLock", SpotForm::SixLabelLockSpot},
    {"exitLock", SpotForm::ExitLock},
    {"innerDoor", SpotForm::InnerDoor},
    {"viewObject", SpotForm::RoomViewTarget},
};
constexpr Named<WindowForm> kWindowForms[] = {
    {"lookToLearn", WindowForm::LookToLearn},     {"itemOneShot", WindowForm::ItemOneShot},
    {"tapOneShot", WindowForm::TapOneShot},       {"revealOneShot", WindowForm::RevealOneShot},
    {"twoStageChain", WindowForm::TwoStageChain},
};
constexpr Named<Trigger> kTriggers[] = {{"item", Trigger::Item}, {"tap", Trigger::Tap}};
constexpr Named<ConsumeAt> kConsumeAt[] = {{"solvingTap", ConsumeAt::SolvingTap},
                                           {"opening", ConsumeAt::Opening}};
constexpr Named<BoardKind> kBoards[] = {{"exchange", BoardKind::Exchange},
                                        {"emptyCell", BoardKind::EmptyCell}};
// The numbers follow the order in which deriveLevelTables fills a view's buttons and targets:
// right first, then left. A view has entries for four slots, but a facts file can name only these
// two.
constexpr Named<int> kSlots[] = {{"right", 1}, {"left", 2}};

// Reads one facts file through a single call of read(). The members at the end hold the level's
// counts and value sets, which the row readers use as upper bounds and lookups, so read() sets
// them before it touches a row.
class FactsReader {
 public:
  explicit FactsReader(const JsonNode& root) : root_(root) {}

  LevelFacts read() {
    root_.allowOnly({"level", "name", "successGlow", "flags", "valueSets", "views", "items",
                     "spots", "windows"});
    LevelFacts facts;
    facts.file = root_.file();
    facts.definition = levelDefinitionFor(root_["level"].integer(1, 99));
    facts.name = root_["name"].string();
    if (auto g = root_.find("successGlow")) facts.successGlow = glow(*g);
    flags_ = root_["flags"].integer(1, kMaxNumber);
    facts.definition.flagCount = flags_;
    if (auto sets = root_.find("valueSets")) readValueSets(*sets);
    // The counts come from the list lengths before any row is read, so a row may point forward: in
    // a level with five views, view 1 can lead to view 5. Set later, they would still be 0 and no
    // reference would be in range.
    items_ = static_cast<int>(root_["items"].array().size());
    views_ = static_cast<int>(root_["views"].array().size());
    windows_ = static_cast<int>(root_["windows"].array().size());
    if (items_ < 1) root_["items"].fail("a level needs at least one item");
    if (views_ < 1) root_["views"].fail("a level needs at least one view");
    if (items_ > kMaxNumber) root_["items"].fail("more than 999 items");

    RawViews views;
    root_["views"].forEachElement([&](size_t i, const JsonNode& v) {
      views.push_back(readView(v, static_cast<int>(i) + 1));
      facts.viewNames.push_back(v["name"].string());
    });
    root_["items"].forEachElement([&](size_t i, const JsonNode& item) {
      item.allowOnly({"item", "name"});
      expectNumber(item["item"], static_cast<int>(i) + 1, "items");
      facts.itemNames.push_back(item["name"].string());
    });
    root_["spots"].forEachElement([&](size_t i, const JsonNode& s) {
      facts.spots.push_back(readSpot(s, static_cast<int>(i) + 1, facts));
    });
    std::vector<int> openedBy;
    root_["windows"].forEachElement([&](size_t i, const JsonNode& w) {
      facts.windows.push_back(readWindow(w, static_cast<int>(i) + 1));
      // Entry k - 1 is the item that opens window k. It goes to deriveLevelTables as a separate
      // list because readWindow lets the key pass without storing it in the row.
      openedBy.push_back(itemNumber(w["openedBy"]));
    });
    deriveLevelTables(facts, views, openedBy);
    return facts;
  }

 private:
  // Row numbers are written in order: a misplaced row is named where it stands.
  static void expectNumber(const JsonNode& node, int expected, const char* list) {
    // Position and written number have to agree, so later code can reach row n at index n - 1. A
    // third row numbered 4 fails with "expected 3".
    if (node.integer(1, kMaxNumber) != expected) {
      node.fail(std::string(list) + " are listed in order: expected " + std::to_string(expected));
    }
  }
  int flagNumber(const JsonNode& n) const { return n.integer(1, flags_); }
  int itemNumber(const JsonNode& n) const { return n.integer(1, items_); }
  int optionalFlag(const JsonNode& row, std::string_view key) const {
    auto n = row.find(key);
    return n ? flagNumber(*n) : 0;
  }
  int optionalItem(const JsonNode& row, std::string_view key) const {
    auto n = row.find(key);
    return n ? itemNumber(*n) : 0;
  }
  int optionalInt(const JsonNode& row, std::string_view key, int fallback, int hi) const {
    auto n = row.find(key);
    return n ? n->integer(0, hi) : fallback;
  }
  Items items(const JsonNode& list) const {
    Items out;
    list.forEachElement([&](size_t, const JsonNode& n) { out.push_back(itemNumber(n)); });
    return out;
  }
  // Refuses an empty list, which items() accepts. Without this a dial lock with no answer would
  // have no dials, and folding its wrap frames would leave a lone 0.
  std::vector<int> wholeNumbers(const JsonNode& list, int lo, int hi) const {
    std::vector<int> out;
    list.forEachElement([&](size_t, const JsonNode& n) { out.push_back(n.integer(lo, hi)); });
    if (out.empty()) list.fail("must not be empty");
    return out;
  }
  Progress progress(const JsonNode& n) const {
    n.allowOnly({"flag", "taken"});
    // The two tests are equal when both keys are there or both are missing, so one comparison
    // refuses either case.
    if (n.has("flag") == n.has("taken")) n.fail("expected one of \"flag\" or \"taken\"");
    return n.has("flag") ? kestrove::flag(flagNumber(n["flag"])) : taken(itemNumber(n["taken"]));
  }

  void readValueSets(const JsonNode& sets) {
    sets.forEachMember([&](const std::string& name, const JsonNode& list) {
      std::vector<std::string> values;
      list.forEachElement([&](size_t, const JsonNode& v) { values.push_back(v.string()); });
      if (values.empty()) list.fail("a value set needs at least one value");
      valueSets_[name] = std::move(values);
    });
  }

  RawView readView(const JsonNode& v, int number) const {
    v.allowOnly({"view", "name", "right", "left", "hidden", "pickups"});
    expectNumber(v["view"], number, "views");
    RawView view;
    if (auto r = v.find("right")) view.right = r->integer(1, views_);
    if (auto l = v.find("left")) view.left = l->integer(1, views_);
    // Runs after right and left are read, because only a button with a target can be hidden:
    // "hidden": ["left"] in a view without "left" fails. The target itself is kept, so the button
    // can be shown later in play.
    if (auto hidden = v.find("hidden")) {
      hidden->forEachElement([&](size_t, const JsonNode& h) {
        const int slot = pick(h, kSlots);
        if ((slot == 1 ? view.right : view.left) == 0) h.fail("this button leads nowhere");
        (slot == 1 ? view.rightHidden : view.leftHidden) = true;
      });
    }
    if (auto p = v.find("pickups")) view.pickups = items(*p);
    return view;
  }

  // The value names of each of `count` dials: one set for all, or one set per dial.
  std::vector<std::vector<std::string>> faces(const JsonNode& node, size_t count) const {
    std::vector<std::string> names;
    // A single name is repeated for every dial, so three dials with one name give three copies of
    // that set. A list must match the count exactly: a list of one name for three dials is
    // refused.
    if (node.value().is_string()) {
      names.assign(count, node.string());
    } else {
      node.forEachElement([&](size_t, const JsonNode& n) { names.push_back(n.string()); });
      if (names.size() != count) {
        node.fail("expected one value set for all or one per dial (" + std::to_string(count) + ")");
      }
    }
    std::vector<std::vector<std::string>> out;
    for (const std::string& name : names) {
      auto it = valueSets_.find(name);
      if (it == valueSets_.end()) node.fail("unknown value set \"" + name + "\"");
      out.push_back(it->second);
    }
    return out;
  }

  static GlowFilter glow(const JsonNode& g) {
    g.allowOnly({"color", "alpha", "blurX", "blurY", "strength", "quality"});
    GlowFilter out;
    const std::string& color = g["color"].string();
    // The whole text has to match, so the conversion below gets exactly six hex digits and cannot
    // throw: "#FF8000" becomes 0xFF8000, that is 16744448. Being static, the pattern is built only
    // once.
    static const std::regex kColor("#[0-9A-Fa-f]{6}");
    if (!std::regex_match(color, kColor)) g["color"].fail("expected a colour #RRGGBB");
    out.color = static_cast<uint32_t>(std::stoul(color.substr(1), nullptr, 16));
    out.alpha = g["alpha"].number(0, 255);
    out.blurX = g["blurX"].number(0, 255);
    out.blurY = g["blurY"].number(0, 255);
    out.strength = g["strength"].number(0, 255);
    out.quality = g["quality"].integer(1, 15);
    return out;
  }

  // The returned lock holds the answer, gate and delays; the names of dial values and buttons go
  // into reading, which readSpot stores under the spot's number. Each branch lists its own allowed
  // keys, so a key that belongs to another kind is refused, not ignored.
  LockKind readLock(const JsonNode& l, LockReading& reading) const {
    const std::string& kind = l["kind"].string();
    const int gate = optionalFlag(l, "gate");
    // Read before the kind is looked at. An order lock does not allow "consumes", so a valid item
    // there passes this line and is then refused by that branch's key list.
    const int consumed = optionalItem(l, "consumes");
    if (kind == "dials" || kind == "cycle") {
      l.allowOnly({"kind", "answer", "faces", "gate", "consumes", "delayMs", "consumeAt"});
      const std::vector<int> answer = wholeNumbers(l["answer"], 1, kMaxNumber);
      reading.values = faces(l["faces"], answer.size());
      if (kind == "cycle") {
        const auto at = l.find("consumeAt");
        return ClickCycle{.answer = answer,
                          .gate = gate,
                          .delayMs = optionalInt(l, "delayMs", 100, kMaxDelayMs),
                          .consumed = consumed,
                          .consumeAt = at ? pick(*at, kConsumeAt) : ConsumeAt::Opening};
      }
      // The key list is shared with the cycle lock, which does accept "consumeAt", so the dial
      // lock has to refuse it separately.
      if (l.has("consumeAt")) l["consumeAt"].fail("a dial lock takes its item at the solving tap");
      // A dial shows its values on frames 1..V and wraps at frame V + 1.
      std::vector<int> wrap;
      for (const auto& values : reading.values) wrap.push_back(int(values.size()) + 1);
      // Equal wrap frames are folded into one entry: three dials of ten values give 11, 11, 11 and
      // are stored as 11 alone, while sets of ten, ten and four values keep 11, 11, 5. Code that
      // reads wrap must accept both one entry for all dials and one per dial.
      if (std::all_of(wrap.begin(), wrap.end(), [&](int w) { return w == wrap[0]; })) {
        wrap.resize(1);
      }
      return DialLock{.answer = answer,
                      .wrap = wrap,
                      .gate = gate,
                      .delayMs = optionalInt(l, "delayMs", 300, kMaxDelayMs),
                      .consumed = consumed};
    }
    if (kind == "order") {
      l.allowOnly({"kind", "sequence", "required", "buttons", "gate", "pressMs", "delayMs"});
      // The names are optional, but when given there must be three, since the sequence below
      // refers to buttons 1 to 3.
      if (auto b = l.find("buttons")) {
        b->forEachElement(
            [&](size_t, const JsonNode& n) { reading.buttons.push_back(n.string()); });
        if (reading.buttons.size() != 3) b->fail("expected the names of the three buttons");
      }
      return OrderClick{.sequence = wholeNumbers(l["sequence"], 1, 3),
                        .required = l["required"].integer(1, kMaxNumber),
                        .gate = gate,
                        .pressMs = optionalInt(l, "pressMs", 300, kMaxDelayMs),
                        .delayMs = optionalInt(l, "delayMs", 300, kMaxDelayMs)};
    }
    if (kind == "board") {
      l.allowOnly({"kind", "board", "start", "goal", "neighbours", "faces", "glow", "gate",
                   "consumes", "consumeAt", "rejectDelayMs", "openDelayMs", "emptyFrame",
                   "highlightFrame"});
      TokenBoard board{.kind = pick(l["board"], kBoards),
                       .start = wholeNumbers(l["start"], 1, kMaxSymbol),
                       .goal = wholeNumbers(l["goal"], 1, kMaxSymbol),
                       .gate = gate,
                       .consumed = consumed};
      l["neighbours"].forEachElement([&](size_t, const JsonNode& cell) {
        board.neighbours.push_back(wholeNumbers(cell, 1, kMaxNumber));
      });
      // A count of 1 makes the whole board share one value set, whether it is written as a name or
      // as a list of one.
      if (auto f = l.find("faces")) reading.values = faces(*f, 1);
      if (auto g = l.find("glow")) board.glow = glow(*g);
      // From here on a missing key keeps the value the board was created with, so these defaults
      // belong to TokenBoard and not to this reader.
      board.rejectDelayMs = optionalInt(l, "rejectDelayMs", board.rejectDelayMs, kMaxDelayMs);
      board.openDelayMs = optionalInt(l, "openDelayMs", board.openDelayMs, kMaxDelayMs);
      if (auto at = l.find("consumeAt")) board.consumeAt = pick(*at, kConsumeAt);
      board.emptyFrame = optionalInt(l, "emptyFrame", board.emptyFrame, kMaxNumber);
      board.highlightFrame = optionalInt(l, "highlightFrame", board.highlightFrame, kMaxNumber);
      return board;
    }
    l["kind"].fail("\"" + kind + "\" is not one of \"dials\", \"cycle\", \"order\", \"board\"");
  }

  DoorRow readDoor(const JsonNode& d) const {
    d.allowOnly({"delayedFlag", "releaseAfterDelay", "doorOpenFlag", "exitFlag", "clip",
                 "restoreLabel", "onceFlag", "opens"});
    DoorRow door{
        .delayedFlag = flagNumber(d["delayedFlag"]),
        .releaseAfterDelay = d.has("releaseAfterDelay") && d["releaseAfterDelay"].boolean(),
        .doorOpenFlag = flagNumber(d["doorOpenFlag"]),
        .exitFlag = flagNumber(d["exitFlag"]),
        .onceFlag = optionalFlag(d, "onceFlag")};
    if (auto c = d.find("clip")) door.door = c->string();
    if (auto r = d.find("restoreLabel")) door.restoreLabel = r->string();
    if (auto o = d.find("opens")) {
      o->allowOnly({"view", "button"});
      // Frames are numbered one above the views: a button of view 3 is stored with frame 4.
      // LevelSolver::viewReachable compares this field with v + 1, so the two must change
      // together.
      door.opensViewFrame = (*o)["view"].integer(1, views_) + 1;
      door.opensSlot = pick((*o)["button"], kSlots);
    }
    return door;
  }

  // Takes its defaults from the partly filled spot row, so the form, both flags and the reward
  // must be set before the call. A plain string names the form and accepts every default; an
  // object may override them.
  RoomLook readRoom(const JsonNode& row, const SpotRow& spot) const {
    auto node = row.find("room");
    if (!node) return RoomFixed{};
    const bool shorthand = node->value().is_string();
    const std::string form = shorthand ? node->string() : (*node)["form"].string();
    if (!shorthand) node->allowOnly({"form", "when", "pictures", "intermediate"});
    // Defaults from the row: the last stage's flag, and the rewards lying in the changed look;
    // an item in view changes its look once its item is taken.
    Progress when = kestrove::flag(spot.laterFlag ? spot.laterFlag : spot.flag);
    Items pictures = spot.reward;
    // Only the first reward decides when the look changes, even if there are several. With no
    // reward the condition stays absent.
    if (spot.form == SpotForm::ItemInView) {
      when = spot.reward.empty() ? Progress{} : taken(spot.reward.front());
      pictures = {};
    }
    // A written value replaces the default entirely, so an empty "pictures" list means none and
    // not the rewards. For the fixed form both are still read, and so range-checked, before they
    // are dropped.
    if (!shorthand) {
      if (auto w = node->find("when")) when = progress(*w);
      if (auto p = node->find("pictures")) pictures = items(*p);
    }
    if (form == "fixed") return RoomFixed{};
    if (form == "clip") {
      if (!shorthand && node->has("intermediate")) {
        (*node)["intermediate"].fail("only the \"labels\" form has an intermediate look");
      }
      return RoomClip{.when = when, .pictures = pictures};
    }
    if (form == "labels") {
      Progress intermediate{};
      if (!shorthand) {
        if (auto i = node->find("intermediate")) intermediate = progress(*i);
      }
      return RoomLabel{.when = when, .pictures = pictures, .intermediate = intermediate};
    }
    (shorthand ? *node : (*node)["form"])
        .fail("\"" + form + "\" is not one of \"fixed\", \"clip\", \"labels\"");
  }

  // Fills the simple fields and the reward first, then the room look that builds on them. Whether
  // the keys that are present suit the spot's form is not decided here but left to
  // levelFactsFaults.
  SpotRow readSpot(const JsonNode& s, int number, LevelFacts& facts) const {
    s.allowOnly({"spot", "view", "name", "form", "flag", "laterFlag", "item", "laterItem",
                 "firstTrigger", "reward", "room", "lock", "door", "guard", "placed", "doneWhen"});
    expectNumber(s["spot"], number, "spots");
    SpotRow row{.spot = number,
                .view = s["view"].integer(1, views_),
                .form = pick(s["form"], kSpotForms),
                .flag = optionalFlag(s, "flag"),
                .laterFlag = optionalFlag(s, "laterFlag"),
                .item = optionalItem(s, "item"),
                .laterItem = optionalItem(s, "laterItem")};
    row.name = s["name"].string();
    if (auto t = s.find("firstTrigger")) row.firstTrigger = pick(*t, kTriggers);
    if (auto r = s.find("reward")) row.reward = items(*r);
    row.room = readRoom(s, row);
    if (auto l = s.find("lock")) {
      LockReading reading;
      row.lock = readLock(*l, reading);
      facts.readings[row.spot] = std::move(reading);
    }
    if (auto d = s.find("door")) row.door = readDoor(*d);
    // The item is 0 if the row names none. The flags of all its targets are not known until every
    // row is read, so deriveLevelTables adds them.
    if (auto g = s.find("guard"))
      row.shared = SharedItem{.item = row.item, .guardFlag = flagNumber(*g)};
    if (auto p = s.find("placed")) {
      p->forEachElement([&](size_t, const JsonNode& part) {
        part.allowOnly({"item", "flag"});
        row.placed.push_back({.item = itemNumber(part["item"]), .flag = flagNumber(part["flag"])});
      });
    }
    if (auto done = s.find("doneWhen")) {
      // Indexing creates the entry, and its presence makes deriveLevelTables use it in place of a
      // derived condition. An empty list is refused because LevelSolver::spotDone would find
      // nothing unmet and count the spot as done from the start.
      std::vector<Progress>& conditions = facts.writtenCompletion[row.spot];
      done->forEachElement([&](size_t, const JsonNode& c) { conditions.push_back(progress(c)); });
      if (conditions.empty()) done->fail("must not be empty");
    }
    return row;
  }

  // A window's flag is required, while a spot's may be left out and is then 0.
  WindowRow readWindow(const JsonNode& w, int number) const {
    w.allowOnly(
        {"window", "name", "openedBy", "form", "flag", "laterFlag", "item", "laterItem", "reward"});
    expectNumber(w["window"], number, "windows");
    WindowRow row{.window = number,
                  .form = pick(w["form"], kWindowForms),
                  .flag = flagNumber(w["flag"]),
                  .laterFlag = optionalFlag(w, "laterFlag"),
                  .item = optionalItem(w, "item"),
                  .laterItem = optionalItem(w, "laterItem")};
    if (auto r = w.find("reward")) row.reward = items(*r);
    row.name = w["name"].string();
    return row;
  }

  // Not owned, so the node must outlive the reader. parseLevelFacts passes a temporary, which
  // lives long enough only because construction and read() stand in one expression.
  const JsonNode& root_;
  int flags_ = 0, items_ = 0, views_ = 0, windows_ = 0;
  std::map<std::string, std::vector<std::string>> valueSets_;
};

}  // namespace

// A fault within a row ends the reading at once, through fail(). Faults between rows are collected
// by the check, which runs on the finished tables, and are thrown together with the facts.
LevelFacts parseLevelFacts(const std::string& fileName, const std::string& text) {
  const nlohmann::json doc = readContentJson(fileName, text);
  LevelFacts facts = FactsReader(JsonNode(doc, fileName, "")).read();
  if (auto faults = levelFactsFaults(facts); !faults.empty()) throw LevelFactsError(facts, faults);
  return facts;
}

LevelFacts readLevelFacts(const std::filesystem::path& file) {
  return parseLevelFacts(file.string(), readContentText(file));
}

}  // namespace kestrove
