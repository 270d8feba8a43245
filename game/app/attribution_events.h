/*
 * Offers the game one call for each kind of event it reports to the attribution service, with
 * amounts and quantities already formatted as text.
 */
#pragma once

#include <string>

#include "kit/core/mxol_singleton.h"

namespace pomvel::game {

/// Sends the standard events of the install-attribution service.
class AttributionEvents final : public MXOL::Singleton<AttributionEvents> {
 public:
  void AdView(const std::string& type, const std::string& revenue, const std::string& additionalData);
  // All six parameters have the same type, so the compiler does not notice when two are swapped.
  void Purchase(const std::string& revenue, const std::string& currency, const std::string& quantity,
                const std::string& contentType, const std::string& contentId, const std::string& description);
  void PushOpened(const std::string& type);
};

}  // namespace pomvel::game
