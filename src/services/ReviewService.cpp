/*
 * Implements the ticketed review service on top of StoreReviewDialog, completing its futures from
 * a posted task or from the dialog's close callback.
 */
#include "services/ReviewService.h"

#include "engine/Engine.h"
#include "services/StoreReviewDialog.h"

namespace smokestack {

namespace {

// Answers on the next frame, as an asynchronous service would.
eng::Future<ReviewResult> answerLater(ReviewResult result) {
    eng::Future<ReviewResult> future;
    eng::engine().mainThread().post([future, result]() mutable { future.set(result); });
    return future;
}

}  // namespace

eng::Future<ReviewResult> DialogReviewService::RequestReviewFlow() {
    if (!StoreReviewDialog::instance()) return answerLater({"StoreUnavailable", {}});
    // A new request voids the earlier ticket: after tickets 1 and 2, launching 1 gives
    // "InvalidRequest". Ids start at 1, so 0 can mean that none is open.
    openTicket_ = nextTicket_++;
    return answerLater({"", ReviewTicket{openTicket_}});
}

eng::Future<ReviewResult> DialogReviewService::LaunchReviewFlow(const ReviewTicket& ticket) {
    if (ticket.id == 0 || ticket.id != openTicket_) return answerLater({"InvalidRequest", {}});
    // Cleared before the dialog is looked up, so the ticket is spent even when that fails.
    openTicket_ = 0;
    StoreReviewDialog* dialog = StoreReviewDialog::instance();
    if (!dialog) return answerLater({"StoreUnavailable", {}});
    eng::Future<ReviewResult> future;
    dialog->Open([future]() mutable { future.set(ReviewResult{}); });
    return future;
}

}  // namespace smokestack
