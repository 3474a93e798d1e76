#include "publisher_sdk/client.h"

#include "platform/platform.h"
#include "publisher_sdk/actions/z_thread_service.h"
#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/host/client_context.h"
#include "publisher_sdk/host/z_game_obj.h"
#include "publisher_sdk/host/zorvin_main.h"
#include "publisher_sdk/reports/play_time_check_service.h"
#include "publisher_sdk/reports/retention_check_service.h"
#include "publisher_sdk/repos/z_device_info_repo.h"
#include "publisher_sdk/update/core_popup_force_update.h"

namespace quandrel::publisher {
namespace {

constexpr std::chrono::milliseconds kGraceAtQuit(1000);

std::string WithoutEndSlash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

Client::Client(const ClientOptions& options) {
  if (ClientContext::Instance().running) throw std::logic_error("there is already a Client");
  ResetSingletons();
  ClientContext& context = ClientContext::Instance();
  context.running = true;
  context.persistentDataPath = Platform::DataFolder();
  context.analyticsUrl = WithoutEndSlash(options.analyticsUrl);
  context.configUrl = WithoutEndSlash(options.configUrl);
  if (!options.analyticsUrl.empty() || !options.configUrl.empty()) {
    context.http =
        std::make_unique<HttpClient>(std::vector{options.analyticsUrl, options.configUrl});
  }
}

Client::~Client() {
  ZGameObj::Quit();
  WorkerPool& workers = WorkerPool::Instance();
  workers.WaitUntilIdle(kGraceAtQuit);
  if (HttpClient* http = ClientContext::Instance().http.get()) http->Abort();
  workers.Stop();
  ZGameObj::Quit();  // the workers may have delivered or queued messages meanwhile
  ZGameObj::Remove();
  ResetSingletons();
}

void Client::BeforeSplash() { ZDeviceInfoRepo::Init(); }

void Client::BeforeFirstScene() { ZorvinMain::Init(); }

void Client::AfterFirstScene() {
  ZThreadService::Init();
  ZAction::InitZAction();
  PlayTimeCheckService::Init();
  RetentionCheckService::Init();
  CorePopupForceUpdate::Init();
}

}  // namespace quandrel::publisher
