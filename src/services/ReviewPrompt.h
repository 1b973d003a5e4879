#pragma once

#include <memory>
#include <optional>

#include "core/MonoSingleton.h"
#include "services/ReviewService.h"

namespace smokestack {

// Asks the store's review service for a review: a request for a review flow, then its launch.
// An error at either step writes the debug line "RVP__________" followed by its name and ends
// the attempt. The game never learns whether the player rated.
class ReviewPrompt : public MonoSingleton<ReviewPrompt> {
public:
    std::shared_ptr<ReviewService> reviewManager;  // the dialog stand-in unless set
    std::optional<ReviewTicket> reviewInfo;        // the ticket of the pending flow

    // Requests a flow, then shows it (over several frames).
    void RequestReviewPrompt();
    // Launches the flow of the ticket held (over several frames).
    void ShowReviewPrompt();

    void OnAwake() override;

private:
    eng::Routine requestFlow();
    eng::Routine showFlow();
};

}  // namespace smokestack
