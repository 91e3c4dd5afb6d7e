/*
 * Checks how TextField measures text: first the fixed-width rule by itself, then a field whose
 * metrics are swapped between two measurements.
 */
#include "display_fixture.h"

namespace vel::test {
namespace {

class DisplayText : public DisplayTest {
 protected:
  void TearDown() override {
    // The metrics are set through the class, not on one field, so DoubleMetrics would otherwise
    // outlive the test that installed it.
    TextField::setMetrics(nullptr);
    DisplayTest::TearDown();
  }
};

struct DoubleMetrics : TextMetrics {
  Point measure(const std::string& text, double size) const override {
    return {2.0 * static_cast<double>(text.size()), size};
  }
};

}  // namespace

TEST_F(DisplayText, FixedWidthMeasure) {
  struct Case {
    std::string text;
    double size;
    Point expected;
  };
  const std::vector<Case> cases = {
      {"", 10, {0, 0}},
      {"abc", 10, {18, 12}},
      {"ab\nabcd", 10, {24, 24}},
      {"h\xC3\xA9llo", 20, {60, 24}},  // five characters in six bytes
  };
  for (const Case& c : cases) {
    Point p = FixedWidthMetrics().measure(c.text, c.size);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.text;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.text;
  }
}

TEST_F(DisplayText, TextIsSetAppendedAndMeasuredThroughTheInstalledMetrics) {
  TextSpec spec;
  spec.text = "12";
  spec.size = 10;
  TextField field(spec);
  field.appendText("34");
  EXPECT_EQ(field.text, "1234");
  EXPECT_DOUBLE_EQ(field.textWidth(), 24);
  EXPECT_DOUBLE_EQ(field.textHeight(), 12);
  // The same field now gives 2 * 4 = 8 by 10, so the metrics are not fixed when the field is
  // built.
  TextField::setMetrics(std::make_shared<DoubleMetrics>());
  EXPECT_DOUBLE_EQ(field.textWidth(), 8);
  EXPECT_DOUBLE_EQ(field.textHeight(), 10);
  EXPECT_EQ(field.getBounds(nullptr).width, spec.width);  // the box, not the text
}

}  // namespace vel::test
