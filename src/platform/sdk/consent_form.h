#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quandrel {

// Asks the player whether adverts may be shown.
class ConsentForm {
 public:
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ConsentForm() = default;

  virtual void UpdateInformation(bool underAgeOfConsent, Done done) = 0;
  // Done when the form has been dismissed, or when the player need not answer.
  virtual void ShowIfRequired(Done done) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace quandrel
