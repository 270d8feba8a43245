/*
 * Looks the label's text up when the object is enabled and again on each change of the
 * translations, until the object is disabled.
 */
#include "game/app/translation/tr_text.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace pomvel::game {

std::optional<std::string> TRText::Text() const {
  const Ref<ui::Label> label = Object().Find<ui::Label>();
  return label ? std::optional(label->Text()) : std::nullopt;
}

void TRText::SetText(std::string_view text) {
  if (const Ref<ui::Label> label = Object().Find<ui::Label>()) label->SetText(text);
}

void TRText::Refresh() {
  // Has to run before `SetText` replaces the label's own text; `try_emplace` then keeps that first
  // record through later refreshes.
  if (!Key.empty() && !TR::Translations().contains(Key)) CollectedKeyTextMap->try_emplace(Key, Text());
  SetText(TR::_(Key, Arg1));
}

void TRText::OnEnable() {
  if (Ignore) return;
  if (Key.empty()) Log::Error("missing key", Object().Name());
  Refresh();
  TR::OnTranslationChanged().Connect(*this, [this] { Refresh(); });
}

void TRText::OnDisable() {
  if (!Ignore) TR::OnTranslationChanged().Disconnect(*this);
}

}  // namespace pomvel::game
