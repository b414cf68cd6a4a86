#include "platform/content/json_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/content/loader.h"

namespace kestrove {

using nlohmann::json;

std::string pointerToken(const std::string& key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

namespace {

// Builds the document iteratively (the library's own parser keeps an explicit stack, and so
// do we), so hostile nesting is stopped at the limit before any recursive operation sees it.
class DocumentBuilder : public nlohmann::json_sax<json> {
 public:
  explicit DocumentBuilder(json& root) : root_(root) {}

  bool null() override { return put(json(nullptr)); }
  bool boolean(bool v) override { return put(json(v)); }
  bool number_integer(number_integer_t v) override { return put(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return put(json(v)); }
  bool string(string_t& v) override { return put(json(std::move(v))); }
  bool binary(binary_t&) override { return fail(pointer(), "binary values are not JSON"); }

  bool start_object(std::size_t) override { return open(json::object()); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    json& obj = *stack_.back().value;
    stack_.back().key = k;
    if (obj.contains(k)) return fail(pointer(), "duplicate key \"" + k + "\"");
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
    if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
    return fail(pointer(), what);
  }

  bool failed() const { return !reason_.empty(); }
  const std::string& errorPointer() const { return errorPointer_; }
  const std::string& reason() const { return reason_; }

 private:
  struct Open {
    json* value;
    std::string token;               // "/key" or "/index" of this container in its parent
    std::optional<std::string> key;  // the pending key inside an object
  };

  // The pointer of the value the parser is at: the open containers, then the pending key or
  // the next array index.
  std::string pointer() const {
    std::string p;
    for (const Open& o : stack_) p += o.token;
    if (stack_.empty()) return p;
    const Open& top = stack_.back();
    if (top.value->is_array()) return p + "/" + std::to_string(top.value->size());
    if (top.key) return p + "/" + pointerToken(*top.key);
    return p;
  }

  // Places a value in the open container (or as the root) and returns where it now lives.
  json* place(json&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    json& parent = *stack_.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    json& slot = parent[*stack_.back().key];
    slot = std::move(v);
    stack_.back().key.reset();
    return &slot;
  }

  bool put(json&& v) {
    place(std::move(v));
    return true;
  }

  bool open(json&& container) {
    if (static_cast<int>(stack_.size()) >= kMaxJsonDepth)
      return fail(pointer(), "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    // Only the last element of an open array or the pending key's slot is ever open, so the
    // pointers kept on the stack stay valid while children are added.
    std::string token = stack_.empty() ? std::string() : pointer().substr(openPointerLength());
    json* where = place(std::move(container));
    stack_.push_back({where, std::move(token), std::nullopt});
    return true;
  }

  size_t openPointerLength() const {
    size_t n = 0;
    for (const Open& o : stack_) n += o.token.size();
    return n;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  bool fail(std::string ptr, std::string reason) {
    if (reason_.empty()) {
      errorPointer_ = std::move(ptr);
      reason_ = std::move(reason);
    }
    return false;
  }

  json& root_;
  std::vector<Open> stack_;
  std::string errorPointer_, reason_;
};

}  // namespace

json readContentJson(const std::string& file, const std::string& text) {
  if (text.size() > kMaxContentBytes)
    throw ContentError(file, "",
                       "file is larger than " + std::to_string(kMaxContentBytes >> 20) + " MiB");
  // The JSON reader takes a NUL byte for the end of its input; say what it is instead.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    const size_t lineStart = text.rfind('\n', nul);
    const size_t line = 1 + std::count(text.begin(), text.begin() + nul, '\n');
    const size_t column = nul - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    throw ContentError(file, "",
                       "a NUL byte at line " + std::to_string(line) + ", column " +
                           std::to_string(column) + ": a content file is text");
  }
  json root;
  DocumentBuilder builder(root);
  const bool ok =
      json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                      /*strict=*/true, /*ignore_comments=*/true);
  if (!ok || builder.failed()) {
    throw ContentError(file, builder.errorPointer(),
                       builder.failed() ? builder.reason() : "not valid JSON");
  }
  return root;
}

}  // namespace kestrove
