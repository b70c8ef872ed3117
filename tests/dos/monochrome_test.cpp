// The colour attributes as a monochrome adapter is given them: only normal, intense and
// reverse video, chosen by the background, and never black on black or underlined.
#include "platform/dos/monochrome.h"

#include <gtest/gtest.h>

namespace {

TEST(MonochromeAttribute, EveryColourBecomesNormalIntenseOrReverse) {
  struct Case {
    uint8_t colour, mono;
  };
  constexpr Case kCases[] = {
      // Black and blue backgrounds: normal, intense for a bright letter.
      {0x00, dos::kMonoNormal},   // black on black would vanish
      {0x01, dos::kMonoNormal},   // blue on black is underlined on an MDA
      {0x07, dos::kMonoNormal},
      {0x08, dos::kMonoNormal},   // dark grey is the one bright colour that stays normal
      {0x09, dos::kMonoIntense},
      {0x0F, dos::kMonoIntense},
      {0x11, dos::kMonoNormal},   // blue on blue
      {0x17, dos::kMonoNormal},   // a window's body
      {0x18, dos::kMonoNormal},
      {0x1F, dos::kMonoIntense},  // an access key on it
      // Every other background: reverse, a bright letter included.
      {0x20, dos::kMonoReverse},
      {0x30, dos::kMonoReverse},  // the system menu
      {0x4F, dos::kMonoReverse},  // the title bar
      {0x70, dos::kMonoReverse},  // a message box
      {0x7F, dos::kMonoReverse},
      // Bit 7, blink or a bright background, is the background it goes with.
      {0x80, dos::kMonoNormal},
      {0x87, dos::kMonoNormal},
      {0x8F, dos::kMonoIntense},
      {0x91, dos::kMonoNormal},
      {0x9F, dos::kMonoIntense},
      {0xA0, dos::kMonoReverse},
      {0xF0, dos::kMonoReverse},
      {0xFF, dos::kMonoReverse},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "attribute " << std::hex << int(c.colour) << "h");
    EXPECT_EQ(int(dos::MonochromeAttribute(c.colour)), int(c.mono));
  }
}

}  // namespace
