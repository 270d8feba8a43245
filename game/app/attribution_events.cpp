/*
 * Turns ad views, purchases and opened push notifications into events of the attribution service,
 * each a name with a set of parameters. Values are passed on as the text they arrive in, with no
 * check or conversion, so the caller is responsible for their format.
 */
#include "game/app/attribution_events.h"

#include "services/analytics/attribution.h"

namespace pomvel::game {

using namespace Attribution;

void AttributionEvents::AdView(const std::string& type, const std::string& revenue, const std::string& additionalData) {
  // The additional data has no parameter of its own and travels in the first custom one.
  SendEvent(kAdView, {{kRevenue, revenue}, {kContentType, type}, {kCustom1, additionalData}});
}

void AttributionEvents::Purchase(const std::string& revenue, const std::string& currency, const std::string& quantity,
                                 const std::string& contentType, const std::string& contentId,
                                 const std::string& description) {
  SendEvent(kPurchase, {{kRevenue, revenue},
                        {kCurrency, currency},
                        {kQuantity, quantity},
                        {kContentType, contentType},
                        {kContentId, contentId},
                        {kDescription, description}});
}

void AttributionEvents::PushOpened(const std::string& type) {
  SendEvent(kOpenedFromPushNotification, {{kContentType, type}});
}

}  // namespace pomvel::game
