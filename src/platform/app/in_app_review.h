#pragma once
// The app store's in-app review: ask the store for a review flow, then launch it with what
// the request returned. The store decides whether anything is shown, so callers never
// learn whether the player rated.
//
// There is no store on the desktop, so each engine starts with LoggingReviewService, our
// own stand-in that logs both steps and succeeds at once. A real store's service replaces
// it through InAppReview::Set.

#include <functional>
#include <memory>
#include <string>

namespace wl {

/// What a successful request hands to the launch (opaque to the game).
struct ReviewInfo {
  std::string token;
};

class ReviewService {
 public:
  /// `error` is empty on success; `info` is only meaningful then.
  using RequestDone = std::function<void(const std::string& error, const ReviewInfo& info)>;
  /// `error` is empty when the flow ran (whether or not the player rated).
  using LaunchDone = std::function<void(const std::string& error)>;

  virtual ~ReviewService() = default;
  /// Asks for a review flow. `done` runs on the main thread, possibly before this returns.
  virtual void RequestReviewFlow(RequestDone done) = 0;
  /// Shows the flow obtained by a request. `done` runs on the main thread once it closed.
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

/// The desktop stand-in: logs "Review: flow requested" and "Review: flow launched" and
/// completes at once without error.
class LoggingReviewService : public ReviewService {
 public:
  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
  int requests() const { return requests_; }
  int launches() const { return launches_; }

 private:
  int requests_ = 0;
  int launches_ = 0;
};

class InAppReview {
 public:
  /// The current engine's review service; null when no engine runs.
  static ReviewService* Get();
  /// Replaces the current engine's service (tests, a real store). Null restores the stand-in.
  static void Set(std::unique_ptr<ReviewService> service);
};

}  // namespace wl
