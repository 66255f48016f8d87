#pragma once
// What every level object shares: its tables and state fields, the level clip it runs on and the
// input lock. Tables are 1-based in their outer index, as the levels' own data is written: index
// 0 is a placeholder never read as data. The save record is built from these fields by one
// function and read back by one validating function.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"

namespace roomescape {

class MainClass;

// The sizes the shared code depends on, per level.
struct LevelSizes {
    int level;                // 1..6
    std::vector<int> spots;   // zoom spots per scene, scene 1 first; its size is the scene count
    int items;                // GAME_Total: item ids and inventory slots
    int hits;                 // entries of HIT_ARR
    int windows;              // inspection windows
    int buttonRows;           // rows of BTN_Array and Btn_Nav_Array (some levels carry spare ones)
    int scenes() const { return static_cast<int>(spots.size()); }
};

class LevelBase : public platform::ScopeOwner {
public:
    LevelBase(MainClass& app, platform::ClipRef levelClip, const LevelSizes& sizes);
    virtual ~LevelBase();
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    MainClass& app() const { return app_; }
    const LevelSizes& sizes() const { return sizes_; }

    // The input lock: one switch on the root, shared with the shell, not counted.
    void DisabledFunc();
    void EnabledFunc();

    // Every table and counter back to the level's initial values.
    void resetTables();

    platform::ClipRef GAME_LEVEL;  // `GAME_LEVEL_<n>`: the level clip `MainGameMc<n>`

    std::vector<int> HIT_ARR;         // [1..H] hit flags
    std::vector<int> OBJECTTAKE_ARR;  // [1..N] take flags (the record writes each as ["", t])
    // COMPLETE_ARR[n][k]: `COMPLETE_ARR<n>` entry k, scene n 1..S, spot k 1..K.
    std::vector<std::vector<int>> COMPLETE_ARR;
    // ZOOM_COMPLETE_ARR[n][k]: the values of spot k's completion list, taken at build or reset.
    std::vector<std::vector<std::vector<int>>> ZOOM_COMPLETE_ARR;
    std::vector<std::array<int, 4>> BTN_Array;              // [1..rows] Left, Right, Up, Down
    std::vector<std::array<std::string, 4>> Btn_Nav_Array;  // scene labels; "" where none
    std::vector<platform::ClipRef> ARROW_BTN_ARRAY;         // LeftBtn, RightBtn, UpBtn, DownBtn
    std::vector<int> GAME_Arr;                              // held ids, newest first
    int GAME_Total = 0;
    int CFRAME = 1;
    platform::ClipRef GME_CLIP;
    int GME_TOPCOUNT = 0;
    int GME_ID = 0;
    int HIT_ID = 0;
    platform::ClipRef HIT_PARENT_CLIP;
    platform::ClipRef TEMP_HIT_PARENT_CLIP;
    platform::ClipRef DOWN_CLIP;
    platform::ClipRef BTN_CLIP;
    std::vector<int> GME_IN_WIN_ARR;  // [1..W] the item each window shows
    struct WindowRule {
        std::vector<int> kinds;
        std::vector<int> refs;
    };
    std::vector<WindowRule> GME_IN_WIN_OBJ_ARR;  // [1..W]
    int GME_IN_WIN_NUM = 0;
    platform::ClipRef Z_IN_WIN_CLIP;
    std::int32_t TIMECNT = 480;
    std::int32_t Score = 0;

private:
    MainClass& app_;
    LevelSizes sizes_;
};

}  // namespace roomescape
