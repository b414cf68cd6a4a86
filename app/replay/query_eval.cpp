/*
 * Answers a query by looking its name up in a map of functions and calling the one found with the
 * session and the argument text. Queries about a clip or the level state are wrapped by ofClip and
 * ofLevel, which first find the clip or read the level and give an unavailable value when that
 * fails, so the inner functions only see something that exists. Answers are not kept: a repeated
 * query reads the session again. The map's names have to match the query table, since a row
 * without an entry here is answered with "no such query".
 */
#include "app/replay/query_eval.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

#include "app/replay/clip_paths.h"
#include "app/replay/level_probe.h"
#include "shell/main_class.h"

namespace kestrove::replay {
namespace {

using Evaluator = std::function<QueryValue(ReplaySession&, const std::string& argument)>;

// The result of from_chars is not checked: the parser has already written numeric arguments as
// plain digits from 1 to 100000. Empty text leaves n at 0.
int argumentNumber(const std::string& argument) {
  int n = 0;
  std::from_chars(argument.data(), argument.data() + argument.size(), n);
  return n;
}

// A query about one clip: "no clip at PATH (...)" when the path leads nowhere.
Evaluator ofClip(std::function<QueryValue(const Clip&)> read) {
  return [read](ReplaySession& s, const std::string& path) {
    const PathLookup found = resolvePath(s, path);
    // The lookup's own message becomes the answer, so the failure names the step that was not
    // found.
    if (!found.clip) return QueryValue::unavailable(found.problem);
    return read(*found.clip);
  };
}

// A query about the level state: "no level" while no controller of the engine is live.
Evaluator ofLevel(std::function<QueryValue(const LevelReadout&, int argument)> read) {
  return [read](ReplaySession& s, const std::string& argument) {
    const auto level = readLevel(s);
    if (!level) return QueryValue::unavailable("no level");
    // The argument is converted even for queries that take none; they receive 0 and ignore it.
    return read(*level, argumentNumber(argument));
  };
}

// Entry n of a table, or why there is none.
QueryValue entry(const std::vector<int>& table, int n, const char* what) {
  // Scripts count from 1 and the vector from 0: in a table of 5, n = 5 reads table[4], while 0 and
  // 6 are refused before they could index outside it.
  if (n < 1 || n > static_cast<int>(table.size())) {
    return QueryValue::unavailable("the level has no " + std::string(what) + " " +
                                   std::to_string(n) + " (it has 1 to " +
                                   std::to_string(table.size()) + ")");
  }
  return QueryValue::ofNumber(table[n - 1]);
}

// Built on the first call and kept until the program ends. The keys are views of string literals,
// so they need no copy.
const std::map<std::string_view, Evaluator>& evaluators() {
  static const std::map<std::string_view, Evaluator> table = {
      {"screen",
       [](ReplaySession& s, const std::string&) {
         return QueryValue::ofText(s.runtime().mainTimeline()->currentLabel());
       }},
      {"label", ofClip([](const Clip& c) { return QueryValue::ofText(c.currentLabel()); })},
      {"frame", ofClip([](const Clip& c) { return QueryValue::ofNumber(c.currentFrame()); })},
      {"visible",
       [](ReplaySession& s, const std::string& path) {
         const PathLookup found = resolvePath(s, path);
         // A path that leads nowhere is an answer here, false, and not an unavailable value, so
         // `expect visible PATH = false` also holds for a clip that is not there. The test of
         // found.clip must come first, as the second half dereferences it.
         return QueryValue::ofBool(found.clip && shownOnStage(*found.clip));
       }},
      {"exists",
       [](ReplaySession& s, const std::string& path) {
         return QueryValue::ofBool(resolvePath(s, path).clip != nullptr);
       }},
      {"text", ofClip([](const Clip& c) {
         // Another kind of clip gives an unavailable value, which satisfies no comparison, not
         // even != or lacks.
         if (!c.isTextField()) return QueryValue::unavailable(c.path() + " is not a text field");
         return QueryValue::ofText(c.text());
       })},
      {"x", ofClip([](const Clip& c) { return QueryValue::ofNumber(c.x()); })},
      {"y", ofClip([](const Clip& c) { return QueryValue::ofNumber(c.y()); })},
      {"locked", [](ReplaySession& s,
                    const std::string&) { return QueryValue::ofBool(s.runtime().inputLocked()); }},
      {"quit", [](ReplaySession& s, const std::string&) { return QueryValue::ofBool(s.quit()); }},
      {"sounds",
       [](ReplaySession& s, const std::string&) {
         return QueryValue::ofNumber(s.sound().count("Button"));
       }},
      {"played",
       [](ReplaySession& s, const std::string&) { return QueryValue::ofList(s.sound().played()); }},
      {"opened", [](ReplaySession& s,
                    const std::string&) { return QueryValue::ofList(s.browser().opened()); }},
      {"level",
       [](ReplaySession& s, const std::string&) {
         // Depends on the shell and not on a level readout, which is why it does not go through
         // ofLevel.
         if (!s.game().shell()) return QueryValue::unavailable("no level (no shell on a bare run)");
         return QueryValue::ofNumber(currentLevelNumber(s));
       }},
      {"flag", ofLevel([](const LevelReadout& l, int k) { return entry(l.flags, k, "flag"); })},
      {"taken", ofLevel([](const LevelReadout& l, int n) { return entry(l.taken, n, "item"); })},
      {"done", ofLevel([](const LevelReadout& l, int n) { return entry(l.done, n, "spot"); })},
      {"inventory", ofLevel([](const LevelReadout& l, int) {
         std::vector<std::string> items;
         // Lists carry strings, so each number becomes its decimal text: items 3 and 12 print as
         // "3 12".
         for (const int item : l.inventory) items.push_back(std::to_string(item));
         return QueryValue::ofList(std::move(items));
       })},
      {"zoom", ofLevel([](const LevelReadout& l, int) { return QueryValue::ofNumber(l.zoom); })},
      {"view", ofLevel([](const LevelReadout& l, int) { return QueryValue::ofNumber(l.view); })},
      {"window",
       ofLevel([](const LevelReadout& l, int) { return QueryValue::ofNumber(l.window); })},
      {"score", ofLevel([](const LevelReadout& l, int) { return QueryValue::ofNumber(l.score); })},
      {"time", ofLevel([](const LevelReadout& l, int) { return QueryValue::ofNumber(l.time); })},
      {"record",
       [](ReplaySession& s, const std::string& argument) {
         char name[32];
         // Padded to two digits, so 3 asks for "Kestrove_03", the same name the `spoil` command
         // builds.
         std::snprintf(name, sizeof name, "Kestrove_%02d", argumentNumber(argument));
         return QueryValue::ofText(s.storage().isEmpty(name) ? "empty" : "saved");
       }},
      {"shell",
       [](ReplaySession& s, const std::string& name) {
         MainClass* shell = s.game().shell();
         if (!shell) return QueryValue::unavailable("no shell on a bare run");
         const auto value = shell->fieldByName(name);
         if (!value) return QueryValue::unavailable("the shell has no field " + name);
         return QueryValue::ofText(*value);
       }},
      {"changed",
       [](ReplaySession& s, const std::string& name) {
         const auto it = s.looks().find(name);
         // Looks are stored by the `look` command. A name never taken is unavailable and not
         // false, so a misspelt name cannot pass for an unchanged look.
         if (it == s.looks().end())
           return QueryValue::unavailable("no look " + name + " was taken (look " + name +
                                          " PATH)");
         return QueryValue::ofBool(lookChanged(s.runtime(), it->second));
       }},
  };
  return table;
}

}  // namespace

QueryValue evaluateQuery(ReplaySession& session, const Query& query) {
  // query.row must not be null; the script parser sets it before it accepts a query.
  const auto it = evaluators().find(query.row->name);
  if (it == evaluators().end()) return QueryValue::unavailable("no such query");
  return it->second(session, query.argument);
}

}  // namespace kestrove::replay
