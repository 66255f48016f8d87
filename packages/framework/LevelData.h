#pragma once
// A level's own data, as its design gives it: the sizes the shared code depends on, the initial
// tables, the completion table and what its save record holds. Each level defines one of these
// in its LevelK_data.cpp; the shared code builds the level's tables from it at construction and
// at every reset.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

namespace roomescape {

// The tables are indexed by the level's own numbers (scenes, spots, items, flags).
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One entry of a zoom spot's completion list: a hit flag or an item's take flag.
struct FlagRef {
    enum class Kind { Hit, Take };
    Kind kind;
    int index;  // the hit flag's index in HIT_ARR, or the item id
};
inline FlagRef hit(int n) {
    return {FlagRef::Kind::Hit, n};
}
inline FlagRef take(int n) {
    return {FlagRef::Kind::Take, n};
}

// An inspection window's leave rule: kind 0 with an item id (the window's item leaves when that
// item is picked up while the window shows), or kind 1 with 0 (the engine never removes it).
struct WindowRule {
    std::vector<int> kinds;
    std::vector<int> refs;
};

// One row of a scene's arrows as the two tables hold it: the switches of BTN_Array (Left, Right,
// Up, Down) and the labels of Btn_Nav_Array ("" where none).
struct ArrowRow {
    std::array<int, 4> buttons;
    std::array<std::string, 4> navigation;
    bool operator==(const ArrowRow&) const = default;
};

struct LevelData {
    int level = 0;           // 1..6
    std::vector<int> spots;  // zoom spots per scene, scene 1 first; its size is S
    int items = 0;           // GAME_Total
    int hits = 0;            // entries of HIT_ARR
    int autoCloseMs = 300;   // the delay of a close-up's automatic close
    int scrollStep = 340;    // the inventory column's scroll step

    // Initial tables, 1-based in their outer index (index 0 is a placeholder).
    std::vector<std::vector<int>> complete;                     // [scene][spot]: 1 = starts closed
    std::vector<std::vector<std::vector<FlagRef>>> completion;  // [scene][spot]: the list
    std::vector<std::array<int, 4>> buttons;             // BTN_Array rows, spare rows included
    std::vector<std::array<std::string, 4>> navigation;  // Btn_Nav_Array rows; "" where 0
    std::vector<int> windowItems;                        // GME_IN_WIN_ARR
    std::vector<WindowRule> windowRules;                 // GME_IN_WIN_OBJ_ARR
    // [row]: the arrow rows other than the initial one that the level's own content may write
    // in play (a door that opens an arrow); a row the list leaves out is never written. A saved
    // row must be its initial one or one of these, else the record strands the player.
    std::vector<std::vector<ArrowRow>> arrowWrites;

    // The save record beyond the fourteen keys every level has.
    std::vector<int> completeKeys;      // scenes n whose COMPLETE_ARR<n> is a key
    std::vector<int> zoomCompleteKeys;  // scenes n whose ZOOM_COMPLETE_ARR<n> is a key
    bool gameCompleteKey = true;        // whether GameComplete is a key
    // Keys whose value never changes in play, with that value (a clip reference is null).
    std::vector<std::pair<std::string, platform::Value>> constantKeys;

    // ---- how this level's copy of the scene engine differs (navigation, close-ups, item use) ----
    // Whether every scene entry drops the pending use target (levels 1 and 6).
    bool sceneEntryDropsUseTarget = false;

    // ---- how this level's scene entry differs ----
    // [scene]: the items lying in the scene container itself, offered at every entry.
    std::vector<std::vector<int>> lying;
    // Whether those items are offered before the scene's binder runs (else right after it).
    bool offerBeforeBinder = true;
    // Whether scene 1's entry wires the in-level buttons too (not in levels 2 and 5, whose
    // set-up does it).
    bool scene1WiresButtons = true;

    // ---- how this level's copy of the scene engine differs (inventory, inspection window) ----

    int scenes() const { return static_cast<int>(spots.size()); }
    int windows() const { return static_cast<int>(windowItems.size()) - 1; }
};

}  // namespace roomescape
