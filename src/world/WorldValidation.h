#pragma once

namespace smokestack {

namespace content {
class Content;
}

// Checks the rules of the factory world that span several assets, and reports each fault
// (naming the asset) in the content's faults:
// - a catalogue needs a floor offset for every lot but the last (over all ages together);
// - every age of a catalogue lists at least one factory kind, and the ages list (when there is
//   one) covers every catalogue;
// - every factory kind has products, as many as a factory has floors (the collection counts
//   one product per floor);
// - the floor stat is an inline stat with a first secondary value, the press speed that both
//   the floor's production and its earnings read; a floor speed given as a secondary value
//   must read that same first one;
// - the zoning stat needs a first secondary value (the waiting time) and so does the collector
//   stat (boxes per second).
// Run by the content loader after every asset is read (registered by registerWorldKinds).
void validateWorld(content::Content& content);

}  // namespace smokestack
