#pragma once

#include <memory>
#include <string_view>

namespace smokestack {

namespace content {
class ContentRegistry;
class ObjectReader;
}  // namespace content

class MappingFunction;

// Registers "MappingFunction" and "CalculatedValue".
void registerMappingKinds(content::ContentRegistry& registry);

// Reads a field that holds a mapping function: a formula text ("value*2"), a number (a constant
// formula), a reference to a MappingFunction asset ("@Name") or an inline MappingFunction. An
// absent field is the identity. Faults are reported on the reader and give the identity.
std::shared_ptr<MappingFunction> readMappingFunction(content::ObjectReader& reader,
                                                     std::string_view field);

}  // namespace smokestack
