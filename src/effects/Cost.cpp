/*
 * Charges a consumable a price that IsReady and Apply each read for themselves, so a price that
 * changes in between is charged at its later value.
 */
#include "effects/Cost.h"

#include "economy/Consumable.h"
#include "economy/NumberFormatter.h"
#include "engine/Format.h"

namespace smokestack {

void Cost::Apply() {
    if (consumable) consumable->Consume(Price());
}

bool Cost::IsReady() {
    return consumable && consumable->HasEnough(Price());
}

std::string Cost::Condition() {
    return NumberFormatter::Format(Price(), NumberFormat::Amount);
}

std::string Cost::ToString() {
    return eng::format("Cost: {0} {1}", Price(), consumable ? consumable->name : "null");
}

}  // namespace smokestack
