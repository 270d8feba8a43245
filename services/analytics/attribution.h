/*
 * Names events and parameters, and writes events to the journal under a single service name.
 * `SendEvent` passes the name and parameters on without checking them against the constants, so
 * other names work too. Nothing here holds state, and no call has to come first.
 */
#pragma once

#include <string_view>

#include "services/analytics/journal.h"

/// Events that tell what an installation has been worth.
namespace pomvel::Attribution {

// The standard events.
inline constexpr const char* kAdView = "ad_view";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kOpenedFromPushNotification = "opened_from_push_notification";

// The standard parameters.
inline constexpr const char* kRevenue = "revenue";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kQuantity = "quantity";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kContentId = "content_id";
inline constexpr const char* kDescription = "description";
inline constexpr const char* kCustom1 = "custom_1";

inline void SendEvent(std::string_view name, const EventParams& params) {
  Journal::Get().Write("attribution", name, params);
}

}  // namespace pomvel::Attribution
