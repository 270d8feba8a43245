/*
 * Draws the currency icons, mostly one motif recoloured for each variant, and gives other drawings
 * access to a single good by its id.
 */
#include <map>

#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

Art Ticket(Colour colour) {
  // The five perforations run from y = 31 to 31 + 4 * 9.5 = 69, centred on the ticket's middle at
  // 50.
  return Solid("M6 24 H94 V40 C82 40 82 60 94 60 V76 H6 V60 C18 60 18 40 6 40 Z", colour,
               {Flat(Row(Circle({72, 31}, 2.2f), 5, {0, 9.5f}), kCream), Flat(StarShape(), kCream).At({43, 49}, 42)})
      .At({50, 50}, 89, -20);
}

}  // namespace

Icons Currencies() {
  const Path leaf = Svg("M14 86 C6 40 40 10 88 12 C90 60 60 94 14 86 Z");
  return {
      {"cash", Gem()},
      {"coin0", Coin(Rgb(0xFFC42E), FlowerShape())},
      {"coin1", Coin(Rgb(0xFFAE8A), HeartShape())},
      {"coin2", Coin(Rgb(0xF79E2C), leaf)},
      {"erapoint0", Ticket(kTeal)},
      {"erapoint1", Ticket(kRaspberry)},
      {"erapoint2", Ticket(kOrange)},
      {"skillpoint0", GoldStar(Rgb(0x4FB4F7))},
      {"skillpoint1", GoldStar(Rgb(0xB67AF2))},
      {"skillpoint2", GoldStar(Rgb(0x36CDBE))},
  };
}

const Art& Good(std::string_view id) {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid.
  static const auto goods = [] {
    std::map<std::string, Art> byId;
    for (const Icons& level : {MeadowGoods(), OrchardGoods(), HillGoods()}) {
      for (const auto& [name, art] : level) byId[name] = art;
    }
    return byId;
  }();
  // An unknown id throws std::out_of_range.
  return goods.at(std::string(id));
}

}  // namespace pomvel::baker::ui
