#pragma once

#include <string>
#include <vector>

namespace solvarra {

/// A sound that can be played. `Audio` loads and keeps them.
struct AudioClip {
    /// The last part of its resource path.
    std::string name;
    std::string file;
    /// In seconds.
    float length = 0;
    /// Left and right in turn. Empty if the clip is decoded from its file as it plays.
    std::vector<float> samples;
};

}  // namespace solvarra
