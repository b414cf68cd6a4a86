#pragma once
// The room's sounds by their linkage names in the content's sounds list, beside the
// buttons' "Button". Each answers one moment the engine or a hotspot script already
// reaches; the engine's content check requires every one.
#include <array>
#include <string_view>

namespace kestrove::room_sound {

inline constexpr std::string_view Take = "Take";      // an item picked up
inline constexpr std::string_view Place = "Place";    // an item dropped on its right place
inline constexpr std::string_view Refuse = "Refuse";  // a drop no target took: back to its slot
inline constexpr std::string_view Step = "Step";      // a lock's dial, wheel, button or token moved
inline constexpr std::string_view Open = "Open";      // a lock or board starts its opening
inline constexpr std::string_view Door = "Door";      // a door starts to swing open
inline constexpr std::string_view Escape = "Escape";  // the final page after the exit door

inline constexpr std::array kAll{Take, Place, Refuse, Step, Open, Door, Escape};

}  // namespace kestrove::room_sound
