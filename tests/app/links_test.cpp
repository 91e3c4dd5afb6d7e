// The desktop's link opener says why a link could not be opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/sdl_links.h"
#include "services/temp_dir.h"

namespace vel {
namespace {

TEST(SdlLinks, WithNothingToHandTheLinkToItReportsWhyAndSaysSo) {
  testing::TempDir emptyFolder;
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // PATH now names one empty folder, so a program looked up by name is not found and no browser
  // opens on the machine running the test.
  setenv("PATH", emptyFolder.path().c_str(), 1);
  SdlLinks links;
  ::testing::internal::CaptureStderr();
  const bool opened = links.open("https://example.org/walkthrough");
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Put back before the expectations, because the environment belongs to the whole process and
  // later tests share it.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_THAT(said, ::testing::HasSubstr("cannot open https://example.org/walkthrough"));
  EXPECT_THAT(said, ::testing::HasSubstr("xdg-open"));
}

}  // namespace
}  // namespace vel
