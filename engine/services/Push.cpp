/*
 * Forwards push calls to one backend, which is opened on first use and kept in a function-local
 * static beside the opened-notification handler. Ids and posts go straight to the backend. An
 * opened notification travels the other way, from the backend through NotifyOpened to the handler.
 */
#include "engine/services/Push.h"

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx::Push {

namespace {
struct State {
  std::unique_ptr<PushService> service;
  std::function<void(const std::string&)> onOpened;
  bool initialized = false;
};
State& S() {
  static State s;
  return s;
}
PushService& Service() {
  if (!S().service) S().service = PlatformServices::OpenPushService();
  return *S().service;
}
}  // namespace

void Initialize(const Setup& setup) {
  S().onOpened = setup.onNotificationOpened;
  if (S().initialized) return;
  S().initialized = true;
  Service().Initialize(setup.appId);
  Log::Info("Push notifications: " + Service().name());
}

bool initialized() { return S().initialized; }

void IdsAvailable(std::function<void(const PushIds&)> callback) {
  if (callback) callback(Service().Ids());
}

void PostNotification(const std::string& notification, std::function<void(const std::string&)> onSuccess,
                      std::function<void(const std::string&)> onFailure) {
  Service().Post(notification, std::move(onSuccess), std::move(onFailure));
}

void SetService(std::unique_ptr<PushService> service) {
  S().service = std::move(service);
  // The next Initialize has to reach the new backend, so the once-only flag is cleared; the
  // handler stays as it was.
  S().initialized = false;
}

void NotifyOpened(const std::string& notification) {
  if (S().onOpened) S().onOpened(notification);
}

}  // namespace gx::Push
