#include "platform/web/local_storage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/services/stored_json.h"

extern "C" {
// The item's text (malloc'd, the caller frees it), or null when there is no such item.
char* kst_storage_get(const char* name);
// 0: stored; otherwise the browser's refusal, with its reason (malloc'd) in `reason`.
int kst_storage_set(const char* name, const char* value, char** reason);
void kst_storage_remove(const char* name);
// Tells the page how the last save went: stored, or not, with the reason.
void kst_storage_saved(int stored, const char* reason);
}

namespace kestrove {

namespace {

std::string utcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
  // strftime stops at whole seconds, so the milliseconds are added separately, padded to three
  // digits: 7 gives .007Z.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buffer, static_cast<int>(ms));
  return out;
}

std::optional<std::string> getItem(const std::string& name) {
  std::unique_ptr<char, decltype(&std::free)> text(kst_storage_get(name.c_str()), &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

// Stores the item; false with the browser's reason when it refuses.
bool setItem(const std::string& name, const std::string& value, std::string& problem) {
  char* reason = nullptr;
  const int status = kst_storage_set(name.c_str(), value.c_str(), &reason);
  // The reason is copied before it is freed, and `problem` is left alone when none was given.
  if (reason) {
    problem = reason;
    std::free(reason);
  }
  return status == 0;
}

// The fields of an item's text, or nullopt with the reason.
std::optional<StoredRecord> decodeItem(const std::string& text, std::string& problem) {
  // The item wraps the fields in one more object.
  if (nestedDeeperThan(text, kMaxStoredJsonNesting + 1)) {
    problem = "lists nested deeper than " + std::to_string(kMaxStoredListDepth);
    return std::nullopt;
  }
  const auto item = nlohmann::json::parse(text, nullptr, false);
  if (item.is_discarded() || !item.is_object()) {
    problem = "not a stored record";
    return std::nullopt;
  }
  const auto fields = item.find("fields");
  if (fields == item.end() || !fields->is_object()) {
    problem = "no fields";
    return std::nullopt;
  }
  return decodeStoredFields(fields->dump(), problem);
}

}  // namespace

LocalStorage::LocalStorage(std::string gameVersion) : gameVersion_(std::move(gameVersion)) {}

StoredRecord LocalStorage::read(const std::string& record) {
  const auto text = getItem(itemName(record));
  if (!text) return {};
  std::string problem, refused;
  if (auto fields = decodeItem(*text, problem)) return *fields;
  setAside(record, *text, problem, refused);
  return {};
}

// This is a full read, so asking about a damaged record also sets it aside.
bool LocalStorage::isEmpty(const std::string& record) { return read(record).empty(); }

// Copies the bad item aside, then removes it; when the copy is refused the item stays, said
// once.
bool LocalStorage::setAside(const std::string& record, const std::string& text,
                            const std::string& problem, std::string& refused) {
  const std::string aside = itemName(record) + ".damaged-" + utcNow();
  if (setItem(aside, text, refused)) {
    kst_storage_remove(itemName(record).c_str());
    unreadable_.erase(record);
    std::fprintf(stderr, "storage: record %s cannot be read (%s); kept as %s, starting afresh\n",
                 record.c_str(), problem.c_str(), aside.c_str());
    return true;
  }
  if (unreadable_.emplace(record, problem).second) {
    std::fprintf(stderr,
                 "storage: record %s cannot be read (%s) nor copied aside (%s); it is left as "
                 "it is and reads as empty\n",
                 record.c_str(), problem.c_str(), refused.c_str());
  }
  return false;
}

// Whether the record's item may be replaced or removed: not while it is a bad item whose copy
// aside was refused, unless the copy is written now.
bool LocalStorage::clearOfUncopiedItem(const std::string& record, std::string& refused) {
  const auto bad = unreadable_.find(record);
  if (bad == unreadable_.end()) return true;
  const auto text = getItem(itemName(record));
  if (!text) {
    unreadable_.erase(bad);
    return true;
  }
  const std::string problem = bad->second;
  return setAside(record, *text, problem, refused);
}

bool LocalStorage::write(const std::string& record, const StoredRecord& fields) {
  std::string item = "{\"version\":" + nlohmann::json(gameVersion_).dump() +
                     ",\"time\":" + nlohmann::json(utcNow()).dump() +
                     ",\"fields\":" + encodeStoredFields(fields) + "}";
  // The page shows the browser's reason; the log line also says which item was in the way.
  std::string refused, why;
  if (!clearOfUncopiedItem(record, refused)) {
    why = "its unreadable item cannot be copied aside (" + refused + ")";
  } else if (setItem(itemName(record), item, refused)) {
    kst_storage_saved(1, "");
    return true;
  }
  std::fprintf(stderr, "storage: record %s was not saved: %s\n", record.c_str(),
               (why.empty() ? refused : why).c_str());
  kst_storage_saved(0, refused.c_str());
  return false;
}

void LocalStorage::erase(const std::string& record) {
  std::string refused;
  if (!clearOfUncopiedItem(record, refused)) {
    std::fprintf(stderr,
                 "storage: record %s was not erased: its unreadable item cannot be copied "
                 "aside (%s)\n",
                 record.c_str(), refused.c_str());
    return;
  }
  kst_storage_remove(itemName(record).c_str());
}

}  // namespace kestrove
