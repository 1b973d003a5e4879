#pragma once

namespace smokestack {

// Base of everything authored content can hold: assets and the inline objects inside them
// (values, accessors, effects, mapping functions...). The content loader creates objects of
// every kind through this base and checks a reference's kind with a cast.
class Authored {
public:
    virtual ~Authored() = default;
};

}  // namespace smokestack
