/*
 * Checks the form of the configured constants without opening a link: each address must start with
 * a web scheme, and the three ad identifiers must not be empty.
 */
#include <gtest/gtest.h>

#include "runtime/settings.h"

namespace vel {
namespace {

TEST(Settings, LinksAreWebAddressesAndIdentifiersAreSet) {
  std::vector<std::string_view> links = {settings::kMakerStorePage, settings::kPrivacyPage,
                                         settings::kLevel2WalkthroughPage, settings::kLevel2OtherGamePage,
                                         settings::kLevel2MakerHomePage};
  links.insert(links.end(), settings::kWalkthroughVideos.begin(), settings::kWalkthroughVideos.end());
  for (std::string_view link : links) {
    // Puts the link into the failure message, as the whole list shares one assertion.
    SCOPED_TRACE(link);
    EXPECT_TRUE(link.starts_with("https://") || link.starts_with("http://"));
  }
  for (std::string_view id : {settings::kAdApplicationId, settings::kAdBannerUnitId, settings::kAdInterstitialUnitId})
    EXPECT_FALSE(id.empty());
}

}  // namespace
}  // namespace vel
