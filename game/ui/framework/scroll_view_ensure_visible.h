#pragma once

#include "engine/ui/scroll_view.h"

namespace pomvel::game {

/// Lets the scroll view on its object bring one of its items to the middle.
class ScrollViewEnsureVisible final : public SceneBehaviour {
 public:
  /// The visible window; the first mask at or below the object unless it is set.
  Ref<ui::RectTransform> maskTransform;

  /// An axis along which all of the content shows stays as it is.
  void CenterOnItem(const ui::RectTransform& target);
  void Reset();

  void OnCreate() override;

 private:
  Vec2 CenterOf(const ui::RectTransform& widget) const;

  Ref<ui::ScrollView> mScrollView;
  Ref<ui::RectTransform> mScrollTransform;
  Ref<ui::RectTransform> mContent;
};

}  // namespace pomvel::game
