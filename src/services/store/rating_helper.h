#pragma once

#include "platform/sdk/review_sdk.h"

namespace quandrel {

class RatingHelper {
 public:
  // Starts the store's review flow. If the store refuses, nothing is shown.
  static void RequestReviewInfo(ReviewSdk& store) {
    store.RequestPermission([&store](std::optional<ReviewSdk::Permission> permission) {
      if (permission) store.Launch(*permission, [] {});
    });
  }
};

}  // namespace quandrel
