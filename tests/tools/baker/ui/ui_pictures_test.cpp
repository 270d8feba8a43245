/*
 * Inspects the painted interface pictures texel by texel, looking for icons that touch their edges
 * and for panels that would smear when stretched. Both tests take their sprites from one shared
 * set.
 */
#include "tools/baker/ui/ui_pictures.h"

#include <gtest/gtest.h>

#include "tools/baker/ui/gallery.h"

namespace pomvel::baker {
namespace {

const Sprite& Painted(const std::string& name) {
  // Painted on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const std::vector<Sprite> sprites = Paint(UiPictures());
  for (const Sprite& sprite : sprites) {
    if (sprite.picture.name == name) return sprite;
  }
  throw std::out_of_range("no sprite " + name);
}

TEST(UiPictures, NoIconIsCutOffByItsEdges) {
  constexpr int kMostlyOpaque = 200;
  for (const ui::Icons& icons :
       {ui::MeadowGoods(), ui::OrchardGoods(), ui::HillGoods(), ui::Currencies(), ui::HudIcons(), ui::SettingsIcons(),
        ui::TechIcons(), ui::TutorialPointers(), ui::Glyphs(), ui::Offers()}) {
    for (const ui::Icon& icon : icons) {
      const Image& image = Painted(icon.name).image;
      // One index runs along all four edges, which relies on icons being square.
      const int last = image.Size().x - 1;
      int alpha = 0;
      for (int i = 0; i <= last; ++i) {
        alpha = std::max<int>({alpha, image.At(i, 0).a, image.At(i, last).a, image.At(0, i).a, image.At(last, i).a});
      }
      EXPECT_LT(alpha, kMostlyOpaque) << icon.name;
    }
  }
}

TEST(UiPictures, ASkinIsEvenAlongTheStripThatStretches) {
  for (const ui::Panel& skin : ui::Skins()) {
    const auto& [picture, image] = Painted(skin.name);
    if (picture.border == glm::ivec4(0)) continue;
    // With a width of 40 and side borders of 12, columns 12 to 27 stretch.
    const int first = picture.border[0], last = picture.size.x - picture.border[2] - 1;
    ASSERT_LE(first, last) << skin.name;
    int unevenness = 0;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = first; x <= last; ++x) {
        // Compares green within a row only, so shading from top to bottom is allowed.
        unevenness = std::max(unevenness, std::abs(image.At(x, y).g - image.At(first, y).g));
      }
    }
    EXPECT_LT(unevenness, 16) << skin.name;
  }
}

}  // namespace
}  // namespace pomvel::baker
