#pragma once

#include "platform/local/local_host.h"
#include "platform/sdk/consent_form.h"

namespace quandrel {

// The local adverts collect nothing, so by default there is nothing to ask.
class LocalConsentForm : public ConsentForm {
 public:
  enum class Behaviour { Allow, Refuse, Ask, FailUpdate, FailForm };

  explicit LocalConsentForm(LocalHost& host) : _host(host) {}

  void UpdateInformation(bool underAgeOfConsent, Done done) override;
  void ShowIfRequired(Done done) override;
  bool CanRequestAds() const override { return _allowed; }

  Behaviour behaviour = Behaviour::Allow;
  float delay = 0;

 private:
  void Ask(Done done);

  LocalHost& _host;
  bool _allowed = false;
};

}  // namespace quandrel
