// The game library always has at least this file, so it links before any subsystem exists.
namespace smokestack {
const char* gameVersion() {
    return "0.1";
}
}  // namespace smokestack
