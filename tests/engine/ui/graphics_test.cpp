/*
 * Checks the text and image widgets at two levels. Lines feeds text straight to the reader of
 * symbols and the line breaker, without drawing. The other tests show templates on a screen and
 * either ask the widgets for their sizes or measure the drawn pixels. For that the labels and
 * images are tinted red, and RedArea returns the box around the red pixels, with y up.
 */
#include "engine/render/frame.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "tests/support/widget_test.h"

namespace pomvel::ui {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kFont = "Quicksand-Bold";

class Graphics : public WidgetTest {
 protected:
  static Template Text(std::string text, TextStyle style = {kFont, 20}) {
    return Box("label") | With<Label>([=](Label& label) {
             label.SetStyle(style);
             label.SetText(text);
             label.Tint = colors::kRed;
           });
  }

  /// The box around the pixels that are mostly red.
  static Rect RedArea() {
    const Bitmap frame = DrawFrameOffscreen();
    Vec2 min = Screen::Size(), max{0};
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        // Tests the top bit of each channel: red at least 128, green and blue below. Soft edges
        // count from about half strength, and white does not count.
        if ((frame.Row(y)[x] & 0x808080) != 0x800000) continue;
        min = glm::min(min, Vec2(x, frame.Height() - 1 - y));
        // The far edges lie one past the last pixel, so a single pixel gives a box of 1 by 1.
        max = glm::max(max, Vec2(x + 1, frame.Height() - y));
      }
    }
    // Without any red, min is still the screen's size and max is 0. Taking the smaller of the two
    // turns that into an empty box at the origin.
    return Rect::FromCorners(glm::min(min, max), max);
  }

  /// The lines of a text whose every symbol is 1 wide, with "#" for a sprite.
  std::vector<std::string> Lines(std::string_view text, float width = Sizing::kNoLimit) {
    std::vector<Symbol> symbols =
        ReadSymbols(text, Font::Named(kFont), [&](std::string_view name) { return name == "egg" ? &egg : nullptr; });
    // With every advance at 1, a width is simply a number of symbols.
    for (Symbol& symbol : symbols) symbol.advance = 1;
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(symbols, 1, width).lines) {
      std::string& shown = lines.emplace_back();
      for (std::size_t i = line.begin; i < line.end; ++i) {
        shown += symbols[i].IsSprite()        ? '#'
                 : symbols[i].character < 128 ? static_cast<char>(symbols[i].character)
                                              : '*';
      }
    }
    return lines;
  }

  Sprite egg{"egg"};
};

TEST_F(Graphics, WhatIsNoTagOrNoCharacterIsPlainText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1 <sprite name=egg><sprite name=\"egg\">!", "1 ##!"},
      {"a<sprite name=unknown>b", "ab"},
      {"<sprite name=egg", "<sprite name=egg"},
      {"<sprite name=> <b>", "<sprite name=> <b>"},
      {"<sprite name=\"egg>", "<sprite name=\"egg>"},
      {"<sprite name=<sprite name=egg>", "<sprite name=#"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xB0", "***"},
      {"a\xFF\x80z\xC3(\xC0\x80\xE2\x82", "a??z?(???"},
  };
  // A complete tag with an unknown name vanishes, while one that is unfinished or has no name
  // stays as text. Broken bytes show as question marks, and the "(" after the cut-off \xC3 is not
  // swallowed with it.
  for (const auto& [text, shown] : cases) EXPECT_THAT(Lines(text), ElementsAre(shown));
}

TEST_F(Graphics, LinesBreakBetweenWords) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"one two three", {"one two", "three"}},
      {"one    twos ", {"one", "twos"}},
      {"a\n\n b", {"a", "", " b"}},
      {"a confectioner b", {"a", "confectioner", "b"}},
      {"for 125 <sprite name=egg>", {"for", "125 #"}},
  };
  // At a width of 7, "one two" just fits, and the spaces at a break are dropped, but a space after
  // a line feed stays. A word that is too long gets a line of its own. "for 125" would fit as
  // well, yet the number moves down to stay with its sprite.
  for (const auto& [text, lines] : cases) EXPECT_THAT(Lines(text, 7), ElementsAreArray(lines));
}

TEST_F(Graphics, ALabelAsksForTheRoomThatItsTextNeeds) {
  Show({Text("Eggs and milk") | MaxWidth(200) | Anchored(anchor::kCenter)});
  Label& label = Part<Label>("label");
  EXPECT_EQ(Part<RectTransform>("label").Size().y, 25);
  EXPECT_FALSE(label.Overflows());

  label.SetText("Eggs and milk");
  // Setting the same text again must not cost a new layout.
  EXPECT_FALSE(label.GetRect().NeedsLayout());
  label.SetText("Eggs and milk and sugar and flour");
  Frame();
  EXPECT_EQ(Part<RectTransform>("label").Size(), Vec2(200, 50));
}

TEST_F(Graphics, TextShrinksToFitButNoFurtherThanAllowed) {
  Show({Text("MMMMMMMM", {.font = kFont, .size = 40, .smallestSize = 10, .wraps = false}) | Size(120, 60)});
  const Rect ink = RedArea();
  EXPECT_FALSE(Part<Label>("label").Overflows());
  // The ink equals its own intersection with the label, so none of it sticks out.
  EXPECT_EQ(ink.Intersection(RectOf("label")), ink);
  // Guards against shrinking further than needed, as the label is 120 wide.
  EXPECT_GT(ink.width, 110);
  EXPECT_NEAR(ink.Center().y, CenterOf("label").y, 2);

  // Thirty letters are too wide for 120 even at the smallest size of 10.
  Part<Label>("label").SetText(std::string(30, 'M'));
  EXPECT_TRUE(Part<Label>("label").Overflows());
}

TEST_F(Graphics, TextStaysWholeWhileTheGlyphCacheStartsAfresh) {
  Show({Text("Wg", {kFont, 200}) | Anchored(anchor::kCenter)});
  const Rect ink = RedArea();
  // Draws the text at nineteen other screen sizes before the first one returns.
  for (int width = 541; width < 560; ++width) {
    Screen::SetSize(width, 2 * width);
    DrawFrameOffscreen();
  }
  // RedArea counts pixels, so the two boxes can be compared only at the same screen size.
  Screen::SetSize(540, 960);
  EXPECT_EQ(RedArea(), ink);
}

TEST_F(Graphics, AMissingFontIsLoggedOnce) {
  Show({Text("Hello", {"Nowhere"}) | Anchored(anchor::kCenter)});
  EXPECT_TRUE(RedArea().IsEmpty());
  // Layout and drawing both need the font, yet just one error may appear.
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Nowhere.ttf")));
}

TEST_F(Graphics, AnImageIsCutByItsFillItsMaskAndItsGroup) {
  const Template red = Box("red") | Size(100, 100) | Anchored({}) | With<Image>([](Image& image) {
                         image.IsSolid = true;
                         image.Tint = colors::kRed;
                       });
  Show({Box("mask", {red}) | Size(80, 60) | Anchored({}) | With<Mask>() | With<Group>()});
  EXPECT_EQ(RedArea(), (Rect{0, 0, 80, 60}));
  // Keeps 30 of the image's 100 units of width. The mask still cuts the height to 60, and its
  // nudge carries the image along.
  Part<Image>("red").FillAmount = 0.3f;
  Part<RectTransform>("mask").Nudge = {5, 7};
  EXPECT_EQ(RedArea(), (Rect{5, 7, 30, 60}));
  Part<Group>("mask").Alpha = 0;
  EXPECT_TRUE(RedArea().IsEmpty());
}

TEST_F(Graphics, ASlicedImageKeepsItsBorderWhenItIsSqueezed) {
  // Red in the middle of a white frame.
  const auto texture = std::make_shared<Texture>(12, 12);
  texture->Update({0, 0, 12, 12}, std::vector(144, Color32::From(colors::kWhite)));
  // Texel rows count from the top, so this leaves 5 above and 3 below, 2 at the left and 4 at the
  // right, just like the sprite's border.
  texture->Update({2, 5, 6, 4}, std::vector(24, Color32::From(colors::kRed)));
  Sprite sprite("frame", {.region = {0, 0, 12, 12}, .border = {2, 3, 4, 5}}, texture);
  Show({Pad("image") | Size(100, 50) | Anchored({}) | Set<Image>([&](Image& image) { image.SetSprite(sprite); })});
  // The middle takes what the border leaves: 100 - 2 - 4 = 94 by 50 - 3 - 5 = 42.
  EXPECT_EQ(RedArea(), (Rect{2, 3, 94, 42}));
  Widget("image").GetTransform().SetLocalScale({0.5f, 1, 1});
  // At half the width the border is not scaled along, so the middle is 50 - 6 = 44 wide and not
  // 47.
  EXPECT_EQ(RedArea(), (Rect{2, 3, 44, 42}));
}

}  // namespace
}  // namespace pomvel::ui
