/*
 * Plays a consent form whose outcome `behaviour` selects. Both steps answer through the host's
 * clock, and the second fails, settles consent at once, or builds a form and waits for a button.
 * `_allowed` is set before `done` reports success there, so the caller can read CanRequestAds
 * inside it.
 */
#include "platform/local/local_consent_form.h"

namespace quandrel {
namespace {

class ConsentQuestion : public Component {
 public:
  Event<bool> onAnswer;

 private:
  OPERATION(Allow) { Answer(true); }
  OPERATION(Refuse) { Answer(false); }

  void Answer(bool allowed) {
    Hide();
    DestroyObject();
    onAnswer.Raise(allowed);
  }
};
REGISTER_COMPONENT(ConsentQuestion);

}  // namespace

void LocalConsentForm::UpdateInformation(bool /*underAgeOfConsent*/, Done done) {
  _host.Later(delay, [this, done] {
    if (behaviour == Behaviour::FailUpdate) return done("the consent information is unavailable");
    done(std::nullopt);
  });
}

void LocalConsentForm::ShowIfRequired(Done done) {
  _host.Later(0, [this, done] {
    if (behaviour == Behaviour::FailForm) return done("the consent form did not load");
    if (behaviour == Behaviour::Ask) return Ask(done);
    // A refusal is an answer, not an error: `_allowed` turns false and `done` still gets no
    // message.
    _allowed = behaviour == Behaviour::Allow;
    done(std::nullopt);
  });
}

void LocalConsentForm::Ask(Done done) {
  const Ref<Object> form = _host.Build("adverts/consent_form.xml");
  form->Get<ConsentQuestion>()->onAnswer.Add(&_host, [this, done](bool allowed) {
    _allowed = allowed;
    done(std::nullopt);
  });
}

}  // namespace quandrel
