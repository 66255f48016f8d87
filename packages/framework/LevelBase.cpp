#include "packages/framework/LevelBase.h"

#include "packages/MainClass.h"

namespace roomescape {

LevelBase::LevelBase(MainClass& app, platform::ClipRef levelClip, const LevelSizes& sizes)
    : GAME_LEVEL(std::move(levelClip)), app_(app), sizes_(sizes) {
    resetTables();
}

LevelBase::~LevelBase() = default;

void LevelBase::DisabledFunc() { app_.Main_DisabledFunc(); }
void LevelBase::EnabledFunc() { app_.Main_EnabledFunc(); }

void LevelBase::resetTables() {
    const auto n = [](int v) { return static_cast<std::size_t>(v) + 1; };
    HIT_ARR.assign(n(sizes_.hits), 0);
    OBJECTTAKE_ARR.assign(n(sizes_.items), 0);
    COMPLETE_ARR.assign(n(sizes_.scenes()), {});
    ZOOM_COMPLETE_ARR.assign(n(sizes_.scenes()), {});
    for (int s = 1; s <= sizes_.scenes(); ++s) {
        const int spots = sizes_.spots[static_cast<std::size_t>(s - 1)];
        COMPLETE_ARR[static_cast<std::size_t>(s)].assign(n(spots), 0);
        ZOOM_COMPLETE_ARR[static_cast<std::size_t>(s)].assign(n(spots), {});
    }
    BTN_Array.assign(n(sizes_.buttonRows), {0, 0, 0, 0});
    Btn_Nav_Array.assign(n(sizes_.buttonRows), {});
    ARROW_BTN_ARRAY.clear();
    GAME_Arr.clear();
    GAME_Total = sizes_.items;
    CFRAME = 1;
    GME_TOPCOUNT = 0;
    GME_ID = 0;
    HIT_ID = 0;
    HIT_PARENT_CLIP = {};
    TEMP_HIT_PARENT_CLIP = {};
    GME_IN_WIN_ARR.assign(n(sizes_.windows), 0);
    GME_IN_WIN_OBJ_ARR.assign(n(sizes_.windows), {});
    GME_IN_WIN_NUM = 0;
}

}  // namespace roomescape
