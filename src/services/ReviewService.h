#pragma once

#include <string>

#include "engine/Routine.h"

namespace smokestack {

// A ticket of the store's review service: it allows one review flow.
struct ReviewTicket {
    int id = 0;
};

// Outcome of a review-service call: a ticket (requests), or the name of an error.
struct ReviewResult {
    std::string error;  // empty: success
    ReviewTicket ticket;
    bool ok() const { return error.empty(); }
};

// The store's in-app review service. Both calls answer later, on the main thread. Launching
// answers once the flow is over; it never says whether the player rated.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual eng::Future<ReviewResult> RequestReviewFlow() = 0;
    virtual eng::Future<ReviewResult> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

// The review service of this game: there is no store here, so a small dialog of the game's own
// (StoreReviewDialog) stands in for the store's review flow. A request succeeds on the next
// frame when the dialog is in the scene ("StoreUnavailable" otherwise); a launch opens it and
// answers when it closes, whatever the player chose. A ticket serves one launch
// ("InvalidRequest" for any other).
class DialogReviewService : public ReviewService {
public:
    eng::Future<ReviewResult> RequestReviewFlow() override;
    eng::Future<ReviewResult> LaunchReviewFlow(const ReviewTicket& ticket) override;

private:
    int nextTicket_ = 1;
    int openTicket_ = 0;  // issued and not launched yet
};

}  // namespace smokestack
