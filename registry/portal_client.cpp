/*
 * Counts every connection attempt, refused ones included, and keeps only flags about the rest.
 */
#include "registry/portal_client.h"

namespace registry {

bool PortalClient::connect(const std::string& appId, const std::string& key) {
    ++connectCalls_;
    if (appId.empty()) return false;
    connected_ = true;
    keyGiven_ = !key.empty();
    return true;
}

}  // namespace registry
