// The push-notification service: set up with the application id and the handler of an opened
// notification, the device's ids, and posting a notification described as JSON. Each build gives
// its backend: the browser's service worker and Notifications API, natively the desktop's
// notification service where one runs; without one the device has no push token.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gx {

struct PushIds {
  std::string userId, pushToken;  // an empty token: the device is not registered
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual std::string name() const = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual PushIds Ids() = 0;
  // `notification` is the JSON object of the notification ("contents", "include_player_ids",
  // "send_after"); the answer is a JSON object too.
  virtual void Post(const std::string& notification, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) = 0;
};

namespace Push {
struct Setup {
  std::string appId;
  std::function<void(const std::string& notification)> onNotificationOpened;
};
// Initialises the backend once (later calls only replace the handler).
void Initialize(const Setup& setup);
bool initialized();
// The device's ids, handed to the callback (at once: every backend knows them locally).
void IdsAvailable(std::function<void(const PushIds&)> callback);
void PostNotification(const std::string& notification, std::function<void(const std::string&)> onSuccess,
                      std::function<void(const std::string&)> onFailure);
// Tests put their own service in place; null restores the platform's.
void SetService(std::unique_ptr<PushService> service);
// For backends: an opened notification.
void NotifyOpened(const std::string& notification);
}  // namespace Push

}  // namespace gx
