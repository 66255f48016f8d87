#pragma once
// What every level object shares: its tables and state fields, the level clip it runs on, the
// input lock, the start page with New and Continue, the set-up, and the level save slot.
//
// Tables are 1-based in their outer index, as the levels' data is written: index 0 is a
// placeholder never read as data. The save record is built from the fields by one function
// (saveRecord) and read back by one validating function (loadRecord).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "packages/framework/LevelData.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/value.h"
#include "platform/services/storage.h"

namespace roomescape {

class MainClass;

using Record = std::map<std::string, platform::Value, std::less<>>;

class LevelBase : public platform::ScopeOwner {
public:
    LevelBase(MainClass& app, platform::ClipRef levelClip, const LevelData& data);
    virtual ~LevelBase();
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    MainClass& app() const { return app_; }
    const LevelData& data() const { return data_; }
    int levelNumber() const { return data_.level; }

    // ---- the input lock: one switch on the root, shared with the shell, not counted ----
    void DisabledFunc();
    void EnabledFunc();

    // ---- the level clip's scripts, the start page, New, Continue, the set-up ----
    void Level_process();  // `Level<n>_process`
    void START_PAGE_FUN();
    void PLAYBTN_FUN(platform::Event& e);
    void LOADBTN_FUN(platform::Event& e);
    void INITFUN();
    void rateBtnFun(platform::Event& e);
    void playSound(const std::string& name);

    // Scene n's entry script (`FRAME_<n>_FUN`): the level's content.
    virtual void FRAME_FUN(int scene);
    // The completion page's script; the level end comes with the completion page.
    virtual void FINAL_PAGE_FUN() {}
    virtual void REMOVE_LIST() {}
    virtual void soundFun() {}

    // ---- the save slot ----
    void RESET_FUN();
    // Writes the record and flushes the slot. Nothing is written before the start page has run
    // once: a level object that has not loaded its slot must not replace the stored record.
    void SAVE_FUN();
    // Reads the slot's record into the fields when it is whole and of this level; a record that
    // is not is kept aside and the slot counts as empty. Whether a record was loaded.
    bool LOAD_FUN();

    // The record as SAVE_FUN would write it now.
    Record saveRecord() const;
    // Checks a record against this level's keys and table shapes; sets the fields only when it
    // passes. The first problem found, or nullopt when it was loaded.
    std::optional<std::string> loadRecord(const Record& r);

    platform::ClipRef GAME_LEVEL;  // `GAME_LEVEL_<n>`: the level clip `MainGameMc<n>`
    platform::Slot* LEVEL_SO = nullptr;  // `LEVEL_SO_<n>`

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
    std::vector<int> GME_IN_WIN_ARR;             // [1..W] the item each window shows
    std::vector<WindowRule> GME_IN_WIN_OBJ_ARR;  // [1..W]
    int GME_IN_WIN_NUM = 0;
    platform::ClipRef Z_IN_WIN_CLIP;
    std::int32_t TIMECNT = 480;
    std::int32_t Score = 0;
    bool GameComplete = false;
    bool bg_mut = false;
    bool ef_mut = false;

protected:
    platform::ClipRef levelChild(const char* name) const { return GAME_LEVEL->child(name); }
    // The engine's steps that the set-up and Continue call; they come with the scene engine.
    virtual void SCROLL_FUN() {}
    virtual void IN_WIN_PAN_FUN() {}
    virtual void CLOSE_BTN() {}
    virtual void HINT_HOME_FUN() {}
    virtual void Inventrys_Fun() {}
    virtual void OBJECT_PROC_FUN() {}
    virtual void OBJ_ARRANGE_FUN1() {}

private:
    void buildTables();
    void takeZoomLists();
    void rebuildArrows();

    MainClass& app_;
    const LevelData& data_;
    bool startPageRan_ = false;
};

}  // namespace roomescape
