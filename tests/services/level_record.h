#pragma once
// A save record as a level controller writes it: the seventeen fields of a level 1 game in
// progress, with the 1-based tables' "" placeholders, nested lists and a whole-valued real.
// `n` varies the values so that records written in a sequence can be told apart.
#include "platform/services/storage.h"

namespace kestrove::test {

inline StoredList oneBased(int count, int fill) {
  StoredList list{{std::string()}};
  for (int i = 1; i <= count; ++i) list.push_back({int32_t{fill}});
  return list;
}

inline StoredRecord levelRecord(int32_t n) {
  StoredList buttons{{std::string()}, {std::string()}};  // view frames start at 2
  for (int frame = 2; frame <= 5; ++frame) {
    buttons.push_back({StoredList{
        {std::string()}, {int32_t{1}}, {int32_t{1}}, {int32_t{0}}, {int32_t{frame == 5 ? 1 : 0}}}});
  }
  StoredList taken{{std::string()}};
  for (int item = 1; item <= 25; ++item) {
    taken.push_back({StoredList{{std::string()}, {int32_t{item <= n % 26 ? 1 : 0}}}});
  }
  StoredList zoom{{std::string()}};
  for (int spot = 1; spot <= 36; ++spot)
    zoom.push_back({StoredList{{std::string()}, {int32_t{0}}}});
  StoredList hits = oneBased(50, 0);
  hits[1 + n % 50] = {int32_t{1}};
  return {
      {"SameCount", {0.0}},
      {"SAME_HIT_ARR", {false}},
      {"GME_TOPCOUNT", {int32_t{n % 37}}},
      {"GME_TOTAL", {int32_t{25}}},
      {"GME_FRAME", {int32_t{2 + n % 4}}},
      {"GME_ID", {int32_t{n % 9}}},
      {"GME_BTNARR", {buttons}},
      {"GME_ARRAY", {StoredList{{int32_t{12}}, {int32_t{3}}, {int32_t{1 + n % 25}}}}},
      {"COMPLETE_ARR", {oneBased(36, n % 2)}},
      {"OBJECTTAKE_ARR", {taken}},
      {"HIT_ID_ARR", {hits}},
      {"ZOOM_COMPLETE_ARR", {zoom}},
      {"GME_STARTED", {true}},
      {"GME_FINKEY", {false}},
      {"Score", {int32_t{7 * n}}},
      {"TIMECNT", {int32_t{480 - n % 480}}},
      {"GameComplete", {false}},
  };
}

}  // namespace kestrove::test
