#pragma once
// The game's fixed addresses and identifiers, in one place.

#include <array>
#include <string_view>

namespace roomescape::constants {

// The privacy-policy page of our own web site.
inline constexpr std::string_view kPrivacyPage =
    "https://roomescape.games/page/privacy-policy.html";

// One walkthrough video per level; index 0 is unused.
inline constexpr std::array<std::string_view, 7> kWalkthroughs = {
    "",
    "https://roomescape.games/walkthrough/level-1.html",
    "https://roomescape.games/walkthrough/level-2.html",
    "https://roomescape.games/walkthrough/level-3.html",
    "https://roomescape.games/walkthrough/level-4.html",
    "https://roomescape.games/walkthrough/level-5.html",
    "https://roomescape.games/walkthrough/level-6.html",
};

// The ad network's unit identifiers of our banner, interstitial and rewarded video.
inline constexpr std::string_view kBannerUnit = "roomescape-banner-1";
inline constexpr std::string_view kInterstitialUnit = "roomescape-interstitial-1";
inline constexpr std::string_view kRewardedUnit = "roomescape-rewarded-1";

}  // namespace roomescape::constants
