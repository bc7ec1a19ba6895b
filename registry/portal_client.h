#pragma once
// The game-portal client: a stand-in that talks to no server. It records whether start-up
// connected it; the key is handed over and forgotten, never kept, logged or saved.
#include <string>

namespace registry {

class PortalClient {
  public:
    // Connects when the application id is not empty; returns whether it did.
    bool connect(const std::string& appId, const std::string& key);

    bool connected() const { return connected_; }
    int connectCalls() const { return connectCalls_; }
    bool keyGiven() const { return keyGiven_; }

  private:
    bool connected_ = false;
    bool keyGiven_ = false;
    int connectCalls_ = 0;
};

}  // namespace registry
