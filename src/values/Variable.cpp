/*
 * Passes the work of both variable forms to their VariableCore, giving it preferencesKey on each
 * call because the core is handed the key and not the variable. Standard exceptions while
 * computing become 0.
 */
#include "values/Variable.h"

#include "engine/Log.h"

namespace smokestack {

double Variable::VariableValue() const {
    try {
        return const_cast<VariableCore&>(core).compute(preferencesKey);
    } catch (const std::exception&) {
        return 0;
    }
}

double Variable::Value() const {
    return VariableValue();
}

void Variable::Reset() {
    core.deleteStored(preferencesKey);
    handlers_.raise();
}

void Variable::Advance(double deltaTime, bool /*offline*/) {
    // Offline time counts like any other. The embedded form passes false here, to count down only
    // its own multipliers.
    core.advance(preferencesKey, deltaTime, true);
}

double VariableEmbedded::VariableValue() const {
    try {
        return const_cast<VariableCore&>(core).compute(preferencesKey);
    } catch (const std::exception&) {
        // Logged on every failing read, unlike the asset form.
        eng::log::errorf("There was an error with the multipliers of the Variable {0}", ToString());
        return 0;
    }
}

double VariableEmbedded::Value() const {
    return VariableValue();
}

void VariableEmbedded::Reset() {
    core.deleteStored(preferencesKey);
    handlers_.raise();
}

}  // namespace smokestack
