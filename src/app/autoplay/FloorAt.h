#pragma once

#include "values/IValue.h"

namespace smokestack {

class Factory;
class Floor;

// Floor `index` of a factory (null past its last floor or without a factory). With it the
// automatic player can upgrade every floor of a factory, one effect per floor, where the game's
// own accessors only reach the last floor. A measurement extension: the game does not use it.
class FactoryFloorAt : public IAccessor<Floor*> {
public:
    IAccessorPtr<Factory*> factory;
    int index = 0;

    Floor* Value() const override;
};

}  // namespace smokestack
