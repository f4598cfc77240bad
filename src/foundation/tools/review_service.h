#pragma once

#include <string>

#include "foundation/net/pending.h"

namespace tumbrelin {

/// The store's request for a review. Both steps are answered with the name of an error, or an empty text.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual Pending<std::string> RequestFlow() = 0;
  virtual Pending<std::string> LaunchFlow() = 0;
};

/// Counts the requests and shows nothing, which a store is free to do. It also serves where there is no store.
class FakeReviewService : public ReviewService {
 public:
  std::string RequestError, LaunchError;
  int Launches = 0;

  Pending<std::string> RequestFlow() override { return Answered(RequestError); }
  Pending<std::string> LaunchFlow() override {
    ++Launches;
    return Answered(LaunchError);
  }
};

}  // namespace tumbrelin
