#pragma once

#include <optional>
#include <string>
#include <variant>

namespace eng {
class AdService;
}

namespace smokestack {

// The remote-configuration pass, run once a launch when the ad service is ready:
//   1. every field of the remote record, in field order, takes the remote variable of its name
//      when that text reads as an integer, else as a single-precision number, else as a flag
//      (and an analytics event named after the field reports the value); other texts, and
//      values the field cannot hold, leave it as it was;
//   2. "bucketName" is reported;
//   3. the A/B group is fixed on the first launch that gets here, and read back afterwards;
//   4. the new-features group loads its worker records; the tutorial starts; the lot arrows
//      are refreshed;
//   5. the remote record is rebuilt from the updated fields.
// Of the preferences store it writes only "ab_newfeatures2" and "ab_experiment_group".
class RemoteConfiguration {
public:
    using Parsed = std::variant<int, float, bool>;

    static constexpr const char* BUCKET_NAME = "bucketName";

    // What a remote variable's text reads as: an integer (32-bit), else a finite
    // single-precision number, else a flag ("true" or "false", any case); surrounding spaces
    // allowed. None for anything else (the empty text included).
    static std::optional<Parsed> Parse(const std::string& text);

    static void Run(const eng::AdService& service);

private:
    static void FixGroup(const eng::AdService& service);
};

}  // namespace smokestack
