#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
class ObjectReader;
}  // namespace content

class ScriptableValue;
class SerializableValueEmbedded;
class VariableCore;

// Registers the value kinds of the value core, variables, timed values and adapters.
void registerValueKinds(content::ContentRegistry& registry);

// Field readers shared by the value kinds.
void readScriptableValueFields(ScriptableValue& value, content::ObjectReader& reader);
void readEmbeddedValueFields(SerializableValueEmbedded& value, content::ObjectReader& reader);
void readVariableFields(VariableCore& core, content::ObjectReader& reader);

}  // namespace smokestack
