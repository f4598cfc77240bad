/*
 * Looks the client up on each call, so one provided later replaces the fake.
 */
#include "foundation/net/web_client.h"

#include "foundation/net/fake_web_client.h"
#include "foundation/platform_service.h"

namespace tumbrelin {

WebClient& WebClient::Current() { return ProvidedOr<WebClient, FakeWebClient>(); }

}  // namespace tumbrelin
