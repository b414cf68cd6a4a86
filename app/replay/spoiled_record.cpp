/*
 * Damages a copy of a record and leaves the original as it was; an empty record comes back
 * unchanged.
 */
#include "app/replay/spoiled_record.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace kestrove::replay {

StoredRecord spoiledRecord(const StoredRecord& record, SpoilKind kind, int field) {
  StoredRecord out = record;
  if (record.empty()) return out;
  // A field number past the end means the last field: 9 in a record of four picks the fourth.
  const auto nth = std::next(out.begin(), std::min<int>(field, static_cast<int>(out.size())) - 1);
  switch (kind) {
    case SpoilKind::WrongType:
      nth->second = StoredValue{std::string("spoilt")};  // no field of a record is a text
      break;
    case SpoilKind::CutShort:
      // At least one field is always dropped: asked to keep 4 of 4, it keeps 3.
      out.erase(std::next(out.begin(), std::min<int>(field, static_cast<int>(out.size()) - 1)),
                out.end());
      break;
    case SpoilKind::Garbled: {
      std::vector<StoredValue> values;
      for (const auto& [name, value] : out) values.push_back(value);
      // Names stay and values shift: a=1, b=2, c=3 becomes a=2, b=3, c=1.
      std::rotate(values.begin(), values.begin() + 1, values.end());
      auto value = values.begin();
      for (auto& [name, held] : out) held = *value++;
      break;
    }
    case SpoilKind::MisfitName: {
      // A map's keys are constant in place, so the entry is taken out, renamed and put back.
      auto moved = out.extract(nth);
      moved.key() += "_";
      out.insert(std::move(moved));
      break;
    }
  }
  return out;
}

}  // namespace kestrove::replay
