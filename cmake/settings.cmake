# Build settings: the game's external links and advertising identifiers. The
# defaults are placeholders; a release build sets its own on the command line
# (-DVELLORAN_PRIVACY_URL=...). They end up in runtime/settings.h.

set(VELLORAN_MAKER_STORE_URL "https://store.example.com/developer/example-maker"
    CACHE STRING "The maker's page in the app store")
set(VELLORAN_PRIVACY_URL "https://example.com/privacy"
    CACHE STRING "The privacy page")
set(VELLORAN_WALKTHROUGH_LEVEL1_URL "https://video.example.com/watch/example-walkthrough-1"
    CACHE STRING "Walkthrough video of level 1")
set(VELLORAN_WALKTHROUGH_LEVEL2_URL "https://video.example.com/watch/example-walkthrough-2"
    CACHE STRING "Walkthrough video of level 2")
set(VELLORAN_WALKTHROUGH_LEVEL3_URL "https://video.example.com/watch/example-walkthrough-3"
    CACHE STRING "Walkthrough video of level 3")
set(VELLORAN_LEVEL2_WALKTHROUGH_PAGE_URL "https://example.com/walkthrough/level-2"
    CACHE STRING "The walkthrough page linked from level 2")
set(VELLORAN_LEVEL2_OTHER_GAME_URL "https://store.example.com/app/example-other-game"
    CACHE STRING "Another game's store page, linked from level 2")
set(VELLORAN_LEVEL2_MAKER_HOME_URL "https://example.com/"
    CACHE STRING "The maker's home page, linked from level 2")
set(VELLORAN_AD_APPLICATION_ID "example-ad-application-id-0000"
    CACHE STRING "Advertising application identifier")
set(VELLORAN_AD_BANNER_UNIT_ID "example-ad-banner-unit-0000"
    CACHE STRING "Advertising banner unit identifier")
set(VELLORAN_AD_INTERSTITIAL_UNIT_ID "example-ad-interstitial-unit-0000"
    CACHE STRING "Advertising interstitial unit identifier")

set(VELLORAN_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${VELLORAN_GENERATED_DIR}/runtime/settings.h @ONLY)
target_include_directories(vel_runtime PUBLIC ${VELLORAN_GENERATED_DIR})
