/*
 * Supplies prices to text views, asking the stat or the cost at each call and keeping nothing in
 * between.
 */
#include "ui/views/StatTextViews.h"

#include "effects/Cost.h"
#include "values/IncrementalStatCore.h"

namespace smokestack {

double StatCostTextView::GetValue() {
    if (!stat) return 0;
    return stat->GetCostForNextLevels(WholeNumber(valueOr(amount, 1)));
}

double CostPriceTextView::GetValue() {
    return cost ? cost->Price() : 0;
}

}  // namespace smokestack
