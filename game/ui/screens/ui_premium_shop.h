#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace pomvel::game {

class UIRoot;

/// Where the player gets premium currency, by video or as a product, and spends it on fast forwards. It is open while
/// its object is active.
class UIPremiumShop final : public SceneBehaviour {
 public:
  /// The sections of the scroll view: the type of resource that each offers and, at the same index, its rectangle.
  std::vector<std::string> paymentResourcesTypes;
  std::vector<Ref<ui::RectTransform>> paymentResourceRects;
  /// Shows what has just arrived. It carries a `UIRoot` and a `UIFader`.
  Ref<SceneObject> boughtNotification;

  /// Scrolls to the section of that type, if there is one.
  void Open(std::string_view paymentResourceType);
  void WatchVideoForPremium();
  void UpdateProductList();
  void UpdateTimemachineList();

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine RefreshRoutine();
  Routine ShowBoughtNotification(std::string resourceId, double amountReceived);

  Ref<UIRoot> _uiRoot;
};

}  // namespace pomvel::game
