/*
 * Runs the review flow as two coroutines on this component: requestFlow obtains a ticket, stores
 * it in reviewInfo and awaits showFlow, which spends it. ShowReviewPrompt enters at the second
 * step.
 */
#include "services/ReviewPrompt.h"

#include "engine/Log.h"

namespace smokestack {

namespace {

void logError(const std::string& error) {
    eng::log::debug("RVP__________" + error);
}

}  // namespace

void ReviewPrompt::OnAwake() {
    if (!reviewManager) reviewManager = std::make_shared<DialogReviewService>();
}

void ReviewPrompt::RequestReviewPrompt() {
    startRoutine(requestFlow());
}

void ReviewPrompt::ShowReviewPrompt() {
    startRoutine(showFlow());
}

eng::Routine ReviewPrompt::requestFlow() {
    if (!reviewManager) co_return;
    const ReviewResult request = co_await reviewManager->RequestReviewFlow();
    if (!request.ok()) {
        logError(request.error);
        co_return;
    }
    reviewInfo = request.ticket;
    co_await showFlow();
}

eng::Routine ReviewPrompt::showFlow() {
    if (!reviewManager) co_return;
    // With no ticket held this sends id 0, which DialogReviewService answers with
    // "InvalidRequest".
    const ReviewResult launch =
        co_await reviewManager->LaunchReviewFlow(reviewInfo.value_or(ReviewTicket{}));
    // Dropped whatever the outcome, since a ticket allows one launch.
    reviewInfo.reset();
    if (!launch.ok()) logError(launch.error);
}

}  // namespace smokestack
