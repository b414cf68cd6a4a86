/*
 * Turns a LevelState into a record of named fields and back, refusing a stored record that does
 * not fit the level's definition. encodeRecord writes the values as they are; decodeRecord does
 * the checking, through a RecordReader that remembers the first failure and makes later reads do
 * nothing, so fields can be read in a row with few tests between. Order matters on the way in:
 * GME_FRAME is read before GME_TOPCOUNT and OBJECTTAKE_ARR before GME_ARRAY, because the later
 * field is judged by the earlier one.
 */
#include "engine/save_record.h"

#include <set>

namespace kestrove {

namespace {

// Fills element 0 of each encoded table, so that stored positions match the 1-based Table entries.
const std::string kPlaceholder;

StoredValue placeholder() { return {kPlaceholder}; }
StoredValue num(int v) { return {static_cast<int32_t>(v)}; }

StoredValue encodeTable(const Table<int>& t) {
  StoredList out{placeholder()};
  for (int v : t) out.push_back(num(v));
  return {out};
}

StoredValue encodeNested(const Table<Table<int>>& t) {
  StoredList out{placeholder()};
  for (const Table<int>& inner : t) out.push_back(encodeTable(inner));
  return {out};
}

// A table by view frame: entry 1 is the level play page, itself a placeholder.
StoredValue encodeByViewFrame(const Table<Table<int>>& t) {
  StoredList out{placeholder()};
  for (int frame = 1; frame <= t.size(); ++frame) {
    // With view frames up to 5 the list has six elements, and both 0 and 1 are placeholders;
    // decodeRecord requires both.
    out.push_back(frame == 1 ? placeholder() : encodeTable(t[frame]));
  }
  return {out};
}

// Checks one stored record field by field; the first misfit becomes the reason.
class RecordReader {
 public:
  explicit RecordReader(const StoredRecord& r) : record_(r) {}
  const std::optional<std::string>& failure() const { return failure_; }

  // Null means an earlier failure or a missing field, and the reason is already recorded by then.
  // Otherwise the pointer leads into the record itself.
  const StoredValue* field(const std::string& name) {
    if (failure_) return nullptr;
    auto it = record_.find(name);
    if (it == record_.end()) return fail(name, "missing"), nullptr;
    return &it->second;
  }
  bool boolean(const std::string& name, bool& out) {
    const StoredValue* v = field(name);
    if (!v) return false;
    if (auto* b = std::get_if<bool>(&v->v)) return out = *b, true;
    return fail(name, "not true/false"), false;
  }
  bool integer(const std::string& name, int& out, int lo, int hi) {
    const StoredValue* v = field(name);
    if (!v) return false;
    return integerValue(name, *v, out, lo, hi);
  }
  // Takes a whole number too. The reverse does not hold: integerValue refuses a double even when
  // its value is whole.
  bool real(const std::string& name, double& out) {
    const StoredValue* v = field(name);
    if (!v) return false;
    if (auto* d = std::get_if<double>(&v->v)) return out = *d, true;
    if (auto* i = std::get_if<int32_t>(&v->v)) return out = *i, true;
    return fail(name, "not a number"), false;
  }
  // A 1-based list of `entries` integers in lo..hi, with its "" placeholder.
  bool table(const std::string& name, const StoredValue& v, int entries, int lo, int hi,
             Table<int>& out) {
    const StoredList* list = placeholderList(name, v, entries);
    if (!list) return false;
    // Filled aside, so out keeps its old entries when a later one misfits.
    Table<int> t(entries);
    for (int i = 1; i <= entries; ++i) {
      if (!integerValue(name + "[" + std::to_string(i) + "]", (*list)[i], t[i], lo, hi))
        return false;
    }
    out = std::move(t);
    return true;
  }
  const StoredList* placeholderList(const std::string& name, const StoredValue& v, int entries) {
    if (failure_) return nullptr;
    const auto* list = std::get_if<StoredList>(&v.v);
    if (!list) return fail(name, "not a list"), nullptr;
    // The one extra element is the placeholder: four buttons need five elements. Callers index the
    // list by entry number and rely on this test.
    if (static_cast<int>(list->size()) != entries + 1) {
      return fail(name, "expected " + std::to_string(entries + 1) + " elements, found " +
                            std::to_string(list->size())),
             nullptr;
    }
    if (!isPlaceholder((*list)[0])) return fail(name, "element 0 is not the placeholder"), nullptr;
    return list;
  }
  static bool isPlaceholder(const StoredValue& v) {
    const auto* s = std::get_if<std::string>(&v.v);
    return s && s->empty();
  }
  bool integerValue(const std::string& name, const StoredValue& v, int& out, int lo, int hi) {
    if (failure_) return false;
    const auto* i = std::get_if<int32_t>(&v.v);
    if (!i) return fail(name, "not a whole number"), false;
    if (*i < lo || *i > hi) {
      return fail(name, std::to_string(*i) + " outside " + std::to_string(lo) + ".." +
                            std::to_string(hi)),
             false;
    }
    out = *i;
    return true;
  }
  // Later reasons are dropped, so the message names the first misfit in reading order.
  void fail(const std::string& name, const std::string& why) {
    if (!failure_) failure_ = name + ": " + why;
  }

 private:
  const StoredRecord& record_;
  std::optional<std::string> failure_;
};

constexpr int kInt32Max = 2147483647;
constexpr int kInt32Min = -kInt32Max - 1;

}  // namespace

// The same names are spelled out in encodeRecord and decodeRecord, so a field added or renamed has
// to change in all three places.
const std::vector<std::string>& recordFieldNames() {
  static const std::vector<std::string> names = {
      "SameCount",  "SAME_HIT_ARR",      "GME_TOPCOUNT", "GME_TOTAL",    "GME_FRAME",
      "GME_ID",     "GME_BTNARR",        "GME_ARRAY",    "COMPLETE_ARR", "OBJECTTAKE_ARR",
      "HIT_ID_ARR", "ZOOM_COMPLETE_ARR", "GME_STARTED",  "GME_FINKEY",   "Score",
      "TIMECNT",    "GameComplete"};
  return names;
}

StoredRecord encodeRecord(const LevelState& s) {
  // No placeholder here: the inventory counts from 0, and an empty one is stored as an empty list.
  StoredList inventory;
  for (int n : s.GME_ARRAY) inventory.push_back(num(n));
  return {
      {"SameCount", {s.SameCount}},
      {"SAME_HIT_ARR", {s.SAME_HIT_ARR}},
      {"GME_TOPCOUNT", num(s.GME_TOPCOUNT)},
      {"GME_TOTAL", num(s.GME_TOTAL)},
      {"GME_FRAME", num(s.GME_FRAME)},
      {"GME_ID", num(s.GME_ID)},
      {"GME_BTNARR", encodeByViewFrame(s.GME_BTNARR)},
      {"GME_ARRAY", {inventory}},
      {"COMPLETE_ARR", encodeTable(s.COMPLETE_ARR)},
      {"OBJECTTAKE_ARR", encodeNested(s.OBJECTTAKE_ARR)},
      {"HIT_ID_ARR", encodeTable(s.HIT_ID_ARR)},
      {"ZOOM_COMPLETE_ARR", encodeNested(s.ZOOM_COMPLETE_ARR)},
      {"GME_STARTED", {s.GME_STARTED}},
      {"GME_FINKEY", {s.GME_FINKEY}},
      {"Score", num(s.Score)},
      {"TIMECNT", num(s.TIMECNT)},
      {"GameComplete", {s.GameComplete}},
  };
}

// Returns nullopt on success, otherwise the reason for refusal. Level data and clip references are
// not in the record, so they keep the values state had; record names that are not looked up are
// ignored.
std::optional<std::string> decodeRecord(const StoredRecord& record, const LevelDefinition& def,
                                        LevelState& state) {
  RecordReader r(record);
  LevelState s = state;  // filled in a copy: a misfit halfway leaves `state` untouched

  r.real("SameCount", s.SameCount);
  r.boolean("SAME_HIT_ARR", s.SAME_HIT_ARR);
  // Equal bounds demand an exact match, so a record with another item count is refused before the
  // tables sized by that count are read.
  r.integer("GME_TOTAL", s.GME_TOTAL, def.GME_TOTAL, def.GME_TOTAL);
  r.integer("GME_FRAME", s.GME_FRAME, def.firstViewFrame(), def.lastViewFrame());
  // The view is looked up by a checked frame only; after a failure GME_FRAME may still hold the
  // value from state.
  if (!r.failure()) {
    // The zoomed spot, if any, is one of the saved view's spots: the view cannot change
    // while a spot is zoomed.
    const ViewDef& view = def.view(s.GME_FRAME);
    // 0 means no zoom and must pass, so the lower bound is tested apart. With spots 5 to 8, 0 and
    // 6 pass, 9 fails in integer and 3 fails here.
    if (r.integer("GME_TOPCOUNT", s.GME_TOPCOUNT, 0, view.lastSpot) && s.GME_TOPCOUNT != 0 &&
        s.GME_TOPCOUNT < view.firstSpot) {
      r.fail("GME_TOPCOUNT", std::to_string(s.GME_TOPCOUNT) + " is not a spot of the saved view");
    }
  }
  // DOWN_SET_FUN clamps this index to the children present, so only negative values are refused
  // here.
  r.integer("GME_ID", s.GME_ID, 0, kInt32Max);

  if (const StoredValue* v = r.field("GME_BTNARR")) {
    if (const StoredList* list = r.placeholderList("GME_BTNARR", *v, def.lastViewFrame())) {
      if (!RecordReader::isPlaceholder((*list)[1]))
        r.fail("GME_BTNARR", "element 1 is not the placeholder");
      Table<Table<int>> t(def.lastViewFrame());
      for (int f = def.firstViewFrame(); f <= def.lastViewFrame(); ++f) {
        r.table("GME_BTNARR[" + std::to_string(f) + "]", (*list)[f], 4, 0, 1, t[f]);
      }
      if (!r.failure()) s.GME_BTNARR = std::move(t);
    }
  }
  if (const StoredValue* v = r.field("OBJECTTAKE_ARR")) {
    if (const StoredList* list = r.placeholderList("OBJECTTAKE_ARR", *v, def.GME_TOTAL)) {
      Table<Table<int>> t(def.GME_TOTAL);
      for (int n = 1; n <= def.GME_TOTAL; ++n) {
        r.table("OBJECTTAKE_ARR[" + std::to_string(n) + "]", (*list)[n], 1, 0, 1, t[n]);
      }
      if (!r.failure()) s.OBJECTTAKE_ARR = std::move(t);
    }
  }
  if (const StoredValue* v = r.field("GME_ARRAY")) {
    const auto* list = std::get_if<StoredList>(&v->v);
    if (!list) r.fail("GME_ARRAY", "not a list");
    std::vector<int> inventory;
    std::set<int> seen;
    for (size_t i = 0; list && i < list->size() && !r.failure(); ++i) {
      int n = 0;
      const std::string where = "GME_ARRAY[" + std::to_string(i) + "]";
      if (!r.integerValue(where, (*list)[i], n, 1, def.GME_TOTAL)) break;
      // For items 3, 5, 3 the last insert finds 3 already there, and the reason reads
      // "GME_ARRAY[2]: item 3 twice".
      if (!seen.insert(n).second)
        r.fail(where, "item " + std::to_string(n) + " twice");
      else if (s.OBJECTTAKE_ARR.has(n) && s.OBJECTTAKE_ARR[n][1] != 1) {
        r.fail(where, "item " + std::to_string(n) + " was never taken");
      }
      inventory.push_back(n);
    }
    if (!r.failure()) s.GME_ARRAY = std::move(inventory);
  }
  if (const StoredValue* v = r.field("COMPLETE_ARR")) {
    r.table("COMPLETE_ARR", *v, def.spotCount, 0, 1, s.COMPLETE_ARR);
  }
  if (const StoredValue* v = r.field("HIT_ID_ARR")) {
    r.table("HIT_ID_ARR", *v, def.flagCount, 0, 1, s.HIT_ID_ARR);
  }
  if (const StoredValue* v = r.field("ZOOM_COMPLETE_ARR")) {
    // Consulted by nothing, but read back: each spot's list of condition values.
    if (const StoredList* list = r.placeholderList("ZOOM_COMPLETE_ARR", *v, def.spotCount)) {
      Table<Table<int>> t(def.spotCount);
      for (int n = 1; n <= def.spotCount && !r.failure(); ++n) {
        const std::string where = "ZOOM_COMPLETE_ARR[" + std::to_string(n) + "]";
        const auto* inner = std::get_if<StoredList>(&(*list)[n].v);
        // The expected length comes from the list itself: three elements give 2 entries. An empty
        // list gives -1, raised to 0, and table then refuses it for lacking the placeholder; a
        // value that is no list is refused there too.
        const int entries = inner ? static_cast<int>(inner->size()) - 1 : 0;
        r.table(where, (*list)[n], entries < 0 ? 0 : entries, kInt32Min, kInt32Max, t[n]);
      }
      if (!r.failure()) s.ZOOM_COMPLETE_ARR = std::move(t);
    }
  }
  r.boolean("GME_STARTED", s.GME_STARTED);
  r.boolean("GME_FINKEY", s.GME_FINKEY);
  r.integer("Score", s.Score, 0, kMaxScore);
  r.integer("TIMECNT", s.TIMECNT, 1, 480);
  r.boolean("GameComplete", s.GameComplete);

  if (r.failure()) return r.failure();
  // Optional, and run last, so it sees a state whose fields have each passed their own checks.
  if (def.impossibleProgress) {
    if (auto why = def.impossibleProgress(s)) return why;
  }
  state = std::move(s);
  return std::nullopt;
}

}  // namespace kestrove
