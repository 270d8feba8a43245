/*
 * Turns the drawings of the gallery into catalogue entries that can be painted later. Icons are
 * drawn in a box of 100 and scaled to the size they are baked at, while panels are drawn in their
 * own units and bring their own resolution. UiPictures() picks the sizes and name suffixes, then
 * adds the window icon last.
 */
#include "tools/baker/ui/ui_pictures.h"

#include "tools/baker/ui/gallery.h"

namespace pomvel::baker {
namespace {

constexpr int kTexelsPerUnit = 2;
constexpr float kPanelContour = 2.2f;

/// A size at which icons are baked. The contour, in hundredths of the side, is bolder on smaller ones.
struct IconSize {
  // In units; the baked picture has kTexelsPerUnit times as many texels, so 28 gives 56.
  int side;
  float contour;
};
// Bolder in proportion only: 4.4 hundredths of 28 is about 1.2 units, while 3.1 hundredths of 96
// is about 3.
constexpr IconSize kInline{28, 4.4f};
constexpr IconSize kGlyph{32, 4};
constexpr IconSize kMedium{48, 3.8f};
constexpr IconSize kPointer{72, 3.4f};
constexpr IconSize kLarge{96, 3.1f};
constexpr IconSize kWindow{128, 2.2f};

Picture Bake(const std::string& name, const ui::Art& art, IconSize size) {
  // The drawing and size are captured by copy, because the lists they come from are gone by the
  // time the picture is painted.
  return {.name = name, .size = ivec2(size.side * kTexelsPerUnit), .paint = [=](Canvas& canvas) {
            canvas.Scale(canvas.Size() / 100.f);
            PaintArt(canvas, art, size.contour);
          }};
}

Picture Bake(const ui::Panel& panel) {
  return {.name = panel.name,
          .size = vec2(panel.size) * panel.texelsPerUnit,
          .pixelsPerUnit = panel.texelsPerUnit,
          .border = glm::vec4(panel.border) * panel.texelsPerUnit,
          .paint = [=](Canvas& canvas) {
            // Panel drawings are measured in units, not hundredths, so the scale is the resolution
            // alone.
            canvas.Scale(vec2(panel.texelsPerUnit));
            PaintArt(canvas, panel.art, kPanelContour);
          }};
}

}  // namespace

Catalogue UiPictures() {
  Catalogue catalogue;
  const auto add = [&](const ui::Icons& icons, IconSize size, const std::string& suffix = "") {
    for (const auto& [name, art] : icons) catalogue.push_back(Bake(name + suffix, art, size));
  };

  // The suffixes keep the three sizes of one good apart in the catalogue.
  for (const ui::Icons& resources : {ui::MeadowGoods(), ui::OrchardGoods(), ui::HillGoods(), ui::Currencies()}) {
    add(resources, kInline);
    add(resources, kMedium, "_m");
    add(resources, kLarge, "_xl");
  }
  add(ui::HudIcons(), kMedium);
  add(ui::SettingsIcons(), kMedium);
  add(ui::TechIcons(), kMedium);
  add(ui::Glyphs(), kGlyph);
  add(ui::TutorialPointers(), kPointer);
  add(ui::Offers(), kLarge);
  for (const ui::Panels& panels : {ui::Skins(), ui::Mentor(), ui::Illustrations()}) {
    for (const ui::Panel& panel : panels) catalogue.push_back(Bake(panel));
  }

  catalogue.push_back(Bake("window_icon", ui::WindowIcon(), kWindow));
  // Applies to the entry just added, so nothing may be pushed in between.
  catalogue.back().file = "icon.png";
  return catalogue;
}

}  // namespace pomvel::baker
