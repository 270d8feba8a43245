/*
 * Fills and pages through the introduction of an era. Opening it fills all pages at once from the
 * level's config, so turning a page only switches which one is visible. Goods and train come from
 * the era just reached, the buildings from the one before it. Elements are addressed by a name
 * with a number at its end, counted from 1.
 */
#include "game/ui/screens/ui_new_era_intro.h"

#include <cmath>
#include <limits>

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/game_resources.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {
namespace {

std::string Numbered(std::string_view name, int number) { return Format("{0}{1}", name, number); }

}  // namespace

void UINewEraIntro::Open(int currentEraLevel) {
  Log::Guard([&] {
    _uiRoot = Object().Find<UIRoot>();
    _uiRoot->RegisterAllChildrenManually();
    _currentPage = 1;
    ShowCurrentPage();

    // Must be set before the lookups below, since CurrentEra and LastEra build their keys from it.
    _currentEraLevel = currentEraLevel;
    const auto& eras = WFConfig::Instance().CurrentLevel->eras;
    const LevelConfig::Era& era = eras.at(CurrentEra());
    ShowResources(era);
    ShowTrains(era);
    // For the first era the lookup yields null, and the page then shows no buildings.
    ShowBuildings(eras.TryGet(LastEra()));
    // Comes last, so that a failure in any step above doesn't bring up a half-filled introduction.
    Object().SetActive(true);
  });
}

void UINewEraIntro::OnClickNextPage() {
  // On page 3 the counter becomes 4, which is past the last page and closes the screen.
  if (++_currentPage > lastPage) return Object().SetActive(false);
  ShowCurrentPage();
}

void UINewEraIntro::ShowCurrentPage() {
  for (int page = 1; page <= lastPage; ++page) _uiRoot->UIShow(Numbered("era_intro_step", page), page == _currentPage);
}

void UINewEraIntro::ShowResources(const LevelConfig::Era& era) {
  _uiRoot->UISetText("top_text_congrats", TR::Lines("new_era_intro_congrats", TR::_(CurrentEra())));
  int count = 0;
  for (const std::string& id : era.resources) {
    const GlobalConfig::Resource& resource = WFConfig::Instance().Global.resources.at(id);
    const double factor = Global::Instance()->Resources->GetAutoConvertFactor(id);
    // In single precision, as far as that reaches.
    const bool isNarrow = std::abs(factor) <= std::numeric_limits<float>::max();
    // Narrowing can change the result: 3.4999999999 becomes 3.5 as a float and rounds to 4, where
    // the double would give 3. Larger factors than a float can hold stay doubles.
    const double value = std::nearbyint(isNarrow ? static_cast<float>(factor) : factor);
    ++count;
    _uiRoot->UISetSprite(Numbered("new_res_image", count), resource.assetIconXL);
    _uiRoot->UISetText(Numbered("new_res_name", count), TR::_(resource.text));
    _uiRoot->UISetText(Numbered("new_res_value", count),
                       Format("{0} <sprite name={1}>", value, resource.autoConvertInto));
  }
  // Hides the slots left over. With two goods, slots 3 and 4 disappear, even if an earlier era had
  // filled them.
  for (int slot = 1; slot <= kSlots; ++slot) _uiRoot->UIShow(Numbered("new_res", slot), slot <= count);
}

void UINewEraIntro::ShowTrains(const LevelConfig::Era& era) {
  _uiRoot->UISetText("top_text_train", TR::_("unlocked_train_text", TR::_(era.train)));
  // The pictures need an era before this one and a number within the known eras. Era 3 shows train
  // 2 as the old one and train 3 as the new. Outside that range only the text is set.
  if (_currentEraLevel < 2 || _currentEraLevel > kEraCount) return;
  const std::string_view prefix = TrainSpritePrefix(TrainKind::EggsAndMilk);
  _uiRoot->UISetSprite("train_image", Numbered(prefix, _currentEraLevel));
  _uiRoot->UISetSprite("train_image_old", Numbered(prefix, _currentEraLevel - 1));
  _uiRoot->UISetSprite("train_image_new", Numbered(prefix, _currentEraLevel));
}

void UINewEraIntro::ShowBuildings(const LevelConfig::Era* previousEra) {
  _uiRoot->UISetText("top_text_new_buildings",
                     TR::Lines("era_intro_trains_and_buildings_upgrade", TR::_(CurrentEra())));
  int count = 0;
  if (previousEra) {
    for (const std::string& sprite : previousEra->buildingSprites) {
      _uiRoot->UISetSprite(Numbered("building_image", ++count), sprite);
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) _uiRoot->UIShow(Numbered("building_image", slot), slot <= count);
}

}  // namespace pomvel::game
