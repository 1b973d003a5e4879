#pragma once

#include <vector>

#include "values/IncrementalStatCore.h"
#include "values/Variable.h"

namespace smokestack {

// The embedded form of a levelled stat, stored inside another object's data. It behaves as the
// asset form, except that its initial level is a plain number and its milestones are values,
// read whenever they are needed. Every change it announces goes to its own handler list.
class IncrementalStatEmbedded : public VariableEmbedded,
                                public IncrementalStatOperations<IncrementalStatEmbedded> {
public:
    int initialLevel = 1;
    std::vector<IValuePtr> thresholds;  // milestone levels, ascending

    IncrementalStatEmbedded() = default;
    IncrementalStatEmbedded(const IncrementalStatEmbedded& other);

    double Value() const override { return GetValueAtLevel(Level()); }
    // Forgets the level, then does the variable's reset (which raises the handlers).
    void Reset() override;

private:
    friend class IncrementalStatOperations<IncrementalStatEmbedded>;
    int initialLevelNumber() const { return initialLevel; }
};

}  // namespace smokestack
