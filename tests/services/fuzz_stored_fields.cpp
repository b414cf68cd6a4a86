// Fuzzes the decoding of a save row's fields: no input may crash it, and whatever it
// accepts must come back unchanged through encoding and decoding again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/stored_json.h"

namespace {

// NaN never equals itself, so compare values by their encoded form.
bool sameText(const kestrove::StoredRecord& a, const kestrove::StoredRecord& b) {
  return kestrove::encodeStoredFields(a) == kestrove::encodeStoredFields(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fields = kestrove::decodeStoredFields(text, problem);
  if (!fields) return 0;
  const auto again = kestrove::decodeStoredFields(kestrove::encodeStoredFields(*fields), problem);
  if (!again || !sameText(*fields, *again)) std::abort();
  return 0;
}
